/*
 * Turns SDL's window, events and game controllers into the services the engine asks of its host.
 * PollEvents passes what happened to Handle, which updates the input, the pause and focus flags
 * and the window's measurements. BeginFrame and EndFrame enclose a drawn picture, while Rest takes
 * their place when nothing is shown; both waits share the schedule in m_NextFrame. MeasureWindow
 * keeps the window size, surface size and game area in step, and ToScreen needs all three to place
 * a pointer.
 */
#include "engine/platform/host/DesktopPlatform.h"

#include "engine/base/Log.h"
#include "engine/platform/Http.h"
#include "engine/platform/host/DataFolder.h"
#include "engine/platform/host/DisplayLoss.h"
#include "engine/platform/host/OutsideQuit.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <sys/utsname.h>
#include <thread>

namespace Engine {
namespace {

// Besides the first size, these two give the 9:16 shape that PlaceWindow keeps and, divided by
// three, the smallest window of 180 by 320.
constexpr int WINDOW_WIDTH = 540;
constexpr int WINDOW_HEIGHT = 960;
/// The pace of frames that show nothing, when the game asks for none: no swap then waits for the display.
constexpr int RESTING_FRAME_RATE = 60;

// Motor strengths run from 0 to 1; StartMotors scales them to SDL's 16-bit range.
struct Rumble {
    float lowMotor;
    float highMotor;
    int milliseconds;
};

/// In the order of HapticPattern.
constexpr Rumble RUMBLES[] = {{0, 0.3f, 30},    {0.3f, 0.7f, 160}, {0.6f, 0.4f, 220}, {0.9f, 0.6f, 380},
                              {0.1f, 0.3f, 40}, {0.4f, 0.5f, 70},  {1, 0.7f, 140},    {0.3f, 1, 40},
                              {0.35f, 0, 130},  {0.5f, 0.5f, 100}, {0, 0, 0}};
// None has to stay the last pattern. A pattern added without a row fails here instead of reading
// past the table, but a wrong order goes unnoticed.
static_assert(std::size(RUMBLES) == static_cast<size_t>(HapticPattern::None) + 1);

// Looks only at the first preferred locale. With no locale at all the answer is "English", while a
// code that is not in the table gives "Unknown".
std::string SystemLanguage() {
    constexpr std::pair<std::string_view, const char*> NAMES[] = {
        {"ar", "Arabic"},  {"de", "German"},     {"en", "English"},    {"es", "Spanish"},  {"fr", "French"},
        {"hi", "Hindi"},   {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},
        {"nl", "Dutch"},   {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},  {"th", "Thai"},
        {"tr", "Turkish"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    // This view points into the locale's own memory, so the locale has to live until the search is
    // done.
    const std::string_view code = locale && locale->language ? locale->language : "en";
    const auto* found = std::ranges::find(NAMES, code, [](const auto& name) { return name.first; });
    return found == std::end(NAMES) ? "Unknown" : found->second;
}

// The position in the table is the value of the Key, so a new key needs its code at the same place
// in both. Keys that are not listed give nothing.
std::optional<Key> ToKey(SDL_Keycode code) {
    /// In the order of Key.
    constexpr SDL_Keycode CODES[] = {SDLK_LEFT,      SDLK_RIGHT,  SDLK_UP,     SDLK_DOWN,   SDLK_HOME, SDLK_END,
                                     SDLK_BACKSPACE, SDLK_DELETE, SDLK_RETURN, SDLK_ESCAPE, SDLK_TAB,  SDLK_r};
    static_assert(std::size(CODES) == static_cast<size_t>(Key::Count));
    const auto* found = std::ranges::find(CODES, code);
    return found == std::end(CODES) ? std::nullopt : std::optional(static_cast<Key>(found - CODES));
}

/// Once: the event of a pad that is plugged in may come after the pad was opened at the first vibration.
void OpenPad(int index) {
    // A second open would only raise SDL's reference count, and the single close on removal would
    // then leave the pad open.
    if (!SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)))
        SDL_JoystickOpen(index);
}

} // namespace

// Limits each side by the other, then halves what is left over for the bars. A surface of 1920 by
// 1080 gives a width of 1080 * 3 / 4 = 810 at full height, with left = 555. One of 400 by 1200
// keeps its width and gets a height of 400 * 21 / 9 = 933, with bottom = 133. The lower limit of 1
// keeps the area from being empty.
Display FitPortrait(int surfaceWidth, int surfaceHeight) {
    Display area;
    area.width = std::max(1, std::min(surfaceWidth, surfaceHeight * 3 / 4));
    area.height = std::max(1, std::min(surfaceHeight, surfaceWidth * 21 / 9));
    area.left = (surfaceWidth - area.width) / 2;
    area.bottom = (surfaceHeight - area.height) / 2;
    return area;
}

// The base class is built first, so a data folder that fails throws before any window opens. The
// body can count on SDL's video and a current context, since m_Window exists by then.
DesktopPlatform::DesktopPlatform(const Product& identity, bool isEditor)
    : Platform(identity, DataFolder::ForUser(identity.name, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))),
      m_Window(GlWindow::Kind::Desktop, identity.name.c_str(), WINDOW_WIDTH, WINDOW_HEIGHT) {
    utsname system{};
    uname(&system);
    device.isEditor = isEditor;
    device.model = fmt::format("Desktop {}", system.machine);
    device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    device.language = SystemLanguage();
    std::random_device entropy;
    // One draw yields 32 bits, so two are joined to fill the 64-bit state.
    randomState = uint64_t{entropy()} << 32 | entropy();

    // Without this SDL would also report a touch as a mouse event, and one tap would arrive as two
    // fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL keeps the screen saver off unless told otherwise.
    SDL_EnableScreenSaver();
    SDL_GL_SetSwapInterval(1);
    PlaceWindow();
    MeasureWindow();
    WatchForDisplayLoss(m_Window.Handle());
}

// Runs before m_Window is destroyed. If no vibration ever started the pads, SDL has nothing to
// stop here.
DesktopPlatform::~DesktopPlatform() {
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void DesktopPlatform::PlaceWindow() const {
    SDL_Window* window = m_Window.Handle();
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) == 0) {
        // Nine tenths of the usable height, rounded down to a multiple of 16 so that the 9:16
        // width is a whole number: 1080 gives 972, then 960, and a width of 540. If the bounds are
        // unknown, the window keeps the size it was created with.
        const int height = desktop.h * 9 / 10 / 16 * 16;
        SDL_SetWindowSize(window, height * WINDOW_WIDTH / WINDOW_HEIGHT, height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_SetWindowMinimumSize(window, WINDOW_WIDTH / 3, WINDOW_HEIGHT / 3);
    SDL_ShowWindow(window);
}

// Must run whenever the size or the monitor changes, or pointers and the game's area would follow
// the old surface. The two sizes differ on displays where a window unit covers several pixels.
void DesktopPlatform::MeasureWindow() {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_Window.Handle(), &width, &height);
    m_WindowSize = Vec2(width, height);
    SDL_GL_GetDrawableSize(m_Window.Handle(), &width, &height);
    m_SurfaceSize = Vec2(width, height);
    display = FitPortrait(width, height);
    // A display that does not know its size reports 0.
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Window.Handle()), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        display.dpi = dpi;
}

// Flips y, since SDL counts from the top and the game from the bottom, then scales to pixels and
// subtracts the area's corner. In a 540 by 960 window on a 1080 by 1920 surface, (270, 240)
// becomes (540, 1440). Points on the bars come out negative or beyond the area's size.
Vec2 DesktopPlatform::ToScreen(float x, float y) const {
    const Vec2 pixel = Vec2(x, m_WindowSize.y - y) * m_SurfaceSize / m_WindowSize;
    return pixel - Vec2(display.left, display.bottom);
}

void DesktopPlatform::PollEvents() {
    constexpr int NAP_MILLISECONDS = 250; // A signal does not always end the wait.
    // Passing no event leaves the one that ended the wait in the queue for the loop below.
    if (isPaused)
        SDL_WaitEventTimeout(nullptr, NAP_MILLISECONDS);
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    // The exchange sets quitRequested even when no signal was the cause, and its old value keeps
    // the line from being logged again on later calls.
    if (OutsideQuit::IsRequested() && !std::exchange(quitRequested, true) && OutsideQuit::Signal() != 0)
        Log::Info("Quitting on signal {}: {}", OutsideQuit::Signal(), strsignal(OutsideQuit::Signal()));
}

void DesktopPlatform::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: quitRequested = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
    case SDL_MOUSEMOTION: input.Move(ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: input.Turn(event.wheel.preciseY); break;
    case SDL_TEXTINPUT: input.Type(event.text.text); break;
    // For an added pad SDL gives a device index, but for a removed one an instance ID, hence the
    // different lookups.
    case SDL_JOYDEVICEADDED: OpenPad(event.jdevice.which); break;
    case SDL_JOYDEVICEREMOVED: SDL_JoystickClose(SDL_JoystickFromInstanceID(event.jdevice.which)); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const Vec2 point = ToScreen(event.button.x, event.button.y);
            // Only presses are checked against the bars. A release passes from anywhere, so a drag
            // that ends outside the game's area still ends.
            event.button.state == SDL_PRESSED ? Press(point, 0) : input.Release(point);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats of a held key are dropped, so one physical press is one key-down. Typed
        // characters come separately, as SDL_TEXTINPUT.
        if (const auto key = ToKey(event.key.keysym.sym); key && !event.key.repeat)
            input.SetKey(*key, event.key.state == SDL_PRESSED);
        break;
    }
}

void DesktopPlatform::HandleWindow(int what) {
    switch (what) {
    case SDL_WINDOWEVENT_EXPOSED: m_HasLostPicture = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // Another monitor may have a different density even if the size stays the same.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        MeasureWindow();
        m_HasLostPicture = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: isPaused = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        isPaused = false;
        m_HasLostPicture = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus = false; break;
    }
}

void DesktopPlatform::HandleFinger(const SDL_Event& event) {
    // SDL gives touches as fractions of the window from 0 to 1, while ToScreen expects window
    // units.
    const Vec2 point = ToScreen(event.tfinger.x * m_WindowSize.x, event.tfinger.y * m_WindowSize.y);
    const int64_t finger = event.tfinger.fingerId + 1; // The mouse is finger 0.
    if (event.type == SDL_FINGERDOWN)
        Press(point, finger);
    else if (event.type == SDL_FINGERUP)
        input.Release(point, finger);
    else
        input.Move(point, finger);
}

void DesktopPlatform::Press(Vec2 point, int64_t finger) {
    // Clamping changes a point only if it lies outside the area; the edges themselves count as
    // inside.
    const bool isOnBars = point != glm::clamp(point, Vec2(0), Vec2(display.width, display.height));
    if (!isOnBars)
        input.Press(point, finger);
}

void DesktopPlatform::BeginFrame() const {
    // When the game fills the surface there are no bars, and the clear is skipped.
    if (Vec2(display.width, display.height) != m_SurfaceSize) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // A scissor left on by earlier drawing would confine the clear to its rectangle.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.137f, 0.188f, 0.290f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void DesktopPlatform::EndFrame() {
    SDL_GL_SwapWindow(m_Window.Handle());
    // Without a target rate the interval is 0, and the swap's wait for the display sets the pace.
    const double seconds = ScheduleNextFrame(targetFrameRate > 0 ? 1.0 / targetFrameRate : 0);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Input ends the wait at once, so that what it changes is shown without delay.
void DesktopPlatform::Rest() {
    const double seconds = ScheduleNextFrame(1.0 / (targetFrameRate > 0 ? targetFrameRate : RESTING_FRAME_RATE));
    // Rounded up, since 16.67 ms cut to 16 would wake before the frame is due. The event that ends
    // the wait stays queued for PollEvents.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

// A frame that ran late moves the schedule instead of being made up for with a burst.
double DesktopPlatform::ScheduleNextFrame(double interval) {
    const double now = Seconds();
    // With m_NextFrame at 10.00 and an interval of 0.02, a call at 10.005 returns 0.015, and one
    // at 10.05 returns 0 and restarts the schedule from there.
    m_NextFrame = std::max(now, m_NextFrame + interval);
    return m_NextFrame - now;
}

double DesktopPlatform::Seconds() const {
    // A steady clock does not jump when the system time is set. Only differences between two
    // readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime DesktopPlatform::UtcNow() const {
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // TimeSpan counts in units of 100 nanoseconds, hence the division.
    return DateTime::FromUnixSeconds(0) + TimeSpan{sinceEpoch.count() / 100};
}

TimeSpan DesktopPlatform::ZoneOffset(DateTime universal) const {
    const std::time_t moment = universal.UnixSeconds();
    std::tm local{};
    localtime_r(&moment, &local);
    // The offset is in seconds east of UTC and includes any daylight saving in force at that
    // moment, so it has to be asked for each date anew.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

// Starting the pads takes milliseconds at every launch, and most players have none, so they start at the first
// vibration.
void DesktopPlatform::Vibrate(HapticPattern pattern) {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) {
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        // Opens the pads already connected; those plugged in later are opened by Handle.
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            OpenPad(index);
    }
    StartMotors(pattern);
}

void DesktopPlatform::StopVibration() {
    // Pads that were never started cannot be vibrating, so a stop does not start them.
    if (SDL_WasInit(SDL_INIT_JOYSTICK))
        StartMotors(HapticPattern::None);
}

// A new rumble replaces the one a pad is playing, which is why the all-zero row of None stops it.
// Pads that are not open are skipped.
void DesktopPlatform::StartMotors(HapticPattern pattern) {
    const Rumble& rumble = RUMBLES[static_cast<size_t>(pattern)];
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index))) {
            SDL_JoystickRumble(pad, static_cast<Uint16>(rumble.lowMotor * SDL_MAX_UINT16),
                               static_cast<Uint16>(rumble.highMotor * SDL_MAX_UINT16), rumble.milliseconds);
        }
    }
}

void DesktopPlatform::OpenAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Error("Cannot open {}: {}", address, SDL_GetError());
}

void DesktopPlatform::ComposeMail(const Mail& mail) {
    // Each part is encoded, or an "&" in the subject would begin a new field of the address.
    std::string address = fmt::format("mailto:{}?subject={}&body={}", UrlEncode(mail.recipient),
                                      UrlEncode(mail.subject), UrlEncode(mail.body));
    if (!mail.attachment.empty())
        address += "&attach=" + UrlEncode(mail.attachment.string());
    OpenAddress(address);
}

} // namespace Engine
