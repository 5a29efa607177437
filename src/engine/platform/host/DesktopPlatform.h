#pragma once

#include "engine/platform/host/GlWindow.h"
#include "engine/platform/host/Platform.h"

union SDL_Event;

namespace Engine {

/// The game's area on a surface of that many pixels: all of it for shapes from 9:21 to 3:4, else the largest such
/// shape that fits, in the middle.
Display FitPortrait(int surfaceWidth, int surfaceHeight);

/// The platform of a desktop: a resizable portrait window in which the mouse is the finger, and game controllers that
/// rumble in place of a phone. Closing the window, a signal that would end the process and the loss of the display all
/// request a quit.
class DesktopPlatform : public Platform {
public:
    /// Throws std::runtime_error when there is no display, when the data folder cannot be found or used, or when
    /// another copy is running.
    DesktopPlatform(const Product& identity, bool isEditor);
    ~DesktopPlatform() override;

    /// Takes in what has happened since the last call. While paused it sleeps until something does.
    void PollEvents();
    /// Paints the bars; the game is drawn over them.
    void BeginFrame() const;
    /// Shows the frame and sleeps until the next one is due.
    void EndFrame();
    /// Shows nothing, and waits until the next frame is due or something happens before then.
    void Rest();
    /// True once after the window system may have lost what the window showed, which must then be shown again.
    bool TakeLostPicture() { return std::exchange(m_HasLostPicture, false); }

    double Seconds() const override;
    DateTime UtcNow() const override;
    TimeSpan ZoneOffset(DateTime universal) const override;
    bool HasSpeakers() const override { return true; }
    void Vibrate(HapticPattern pattern) override;
    void StopVibration() override;
    void OpenAddress(const std::string& address) override;
    void ComposeMail(const Mail& mail) override;

private:
    void PlaceWindow() const;
    void MeasureWindow();
    void Handle(const SDL_Event& event);
    void HandleWindow(int what);
    void HandleFinger(const SDL_Event& event);
    void Press(Vec2 point, int64_t finger);
    /// Runs the pads' motors to a pattern; None stops them.
    void StartMotors(HapticPattern pattern);
    /// Moves the schedule on by a frame of that length, and returns how long is left until that frame.
    double ScheduleNextFrame(double interval);
    /// From window units, which start top-left and may each be several pixels.
    Vec2 ToScreen(float x, float y) const;

    GlWindow m_Window;
    Vec2 m_WindowSize{1, 1};
    Vec2 m_SurfaceSize{1, 1};
    double m_NextFrame = 0;
    bool m_HasLostPicture = true;
};

} // namespace Engine
