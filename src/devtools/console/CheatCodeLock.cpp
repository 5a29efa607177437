// How the console opens: the corner gesture, the allow-list and the access code.
#include "core/registry/GameAccess.h"
#include "devtools/console/AccessCode.h"
#include "devtools/console/CheatCode.h"
#include "devtools/sheets/EditorHelper.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Global.h"
#include "services/ServicesController.h"

using Vorn::GameAccess;

namespace VornModules {
namespace {

constexpr int TAPS_WHEN_LOCKED = 8;
constexpr int TAPS_WHEN_UNLOCKED = 3;

} // namespace

// Counts pointer releases in the active corners. On a locked device releases 1 to 7 each set the
// state to Hide, which also closes a password prompt that is showing, and the eighth opens the
// console.
void CheatCode::Update() {
    if (!Input::PointerUp())
        return;
    if (!IsInActiveCorner(Input::PointerPosition())) {
        // One release elsewhere breaks the row, so taps of normal play do not add up.
        m_TestIndex = 0;
        return;
    }
    ++m_TestIndex;
    const bool isTrusted = m_HaveInputPassword || Device::IsEditor();
    // Equality is enough because the count grows by one and Open sets it back to 0.
    if (m_TestIndex == TAPS_WHEN_LOCKED || (m_TestIndex == TAPS_WHEN_UNLOCKED && isTrusted))
        Open();
    else if (!m_HaveInputPassword)
        SetCheatCodeState(ShowCheatCodeState::Hide);
}

// Builds a mask of the corners that match the point's side and one of those that match its height,
// and keeps what is also active. With TopRight | BotLeft (6), a point at (0.9, 0.9) gives 6 & 10 &
// 3 = 2, a hit; at (0.1, 0.9) it gives 6 & 5 & 3 = 0.
bool CheatCode::IsInActiveCorner(Vec2 point) const {
    const Vec2 place = point / Screen::Size();
    const int side = place.x < CORNER ? TopLeft | BotLeft : place.x > 1 - CORNER ? TopRight | BotRight : 0;
    // The y axis runs upwards. The offset stretches the top corners down, so that they still reach
    // below the strip kept free: with 0.05 they start at 0.75.
    const int top = place.y > 1 - CORNER - topOffset ? TopLeft | TopRight : 0;
    const int bottom = place.y < CORNER ? BotLeft | BotRight : 0;
    return positionActivate & side & (top | bottom);
}

void CheatCode::Open() {
    m_TestIndex = 0;
    // Asked for early, because the allow-list check compares this id.
    if (!GameAccess::Services().IsHaveIDFA())
        GameAccess::Services().RequestUserIdfa();
    if (m_HaveInputPassword || Device::IsEditor()) {
        SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
    } else {
        // The prompt comes before the check, since a match replaces it with the list at once; the
        // other way round the prompt would cover an unlocked console.
        SetCheatCodeState(ShowCheatCodeState::ShowPasswordInput);
        GetIDFAList();
    }
}

void CheatCode::GetIDFAList() {
    // When the resource is absent or malformed, the prompt simply stays; only the malformed one is
    // logged.
    if (const auto text = Resources::FindText("PrebuildData")) {
        if (const auto advertisingIds = FromJson<std::vector<std::string>>(*text))
            CheckAllowList(*advertisingIds);
        else
            Log::Error("The resource PrebuildData is not a JSON list of texts");
    }
}

Routine CheatCode::GetIDFAListRoutine(std::string sheetUrl) {
    constexpr size_t ID_COLUMN = 3;
    HttpRequest request = EditorHelper::GetWebRequestCsvFromAuthUrl(sheetUrl);
    co_await EditorHelper::SendAndWait(request);
    Sheet rows;
    try {
        // Thrown so that a failed request and unreadable rows end in the same handler, which
        // strips the token before logging.
        if (!request.Error().empty())
            throw std::runtime_error(request.Error());
        rows = EditorHelper::ReadRows(request.Text()).value_or(Sheet{});
    } catch (const std::exception& failure) {
        // The relay may quote the request, token and all.
        Log::Error("{}", EditorHelper::WithoutToken(failure.what()));
        co_return;
    }
    // Rows with fewer than four columns or a blank first cell are skipped.
    std::vector<std::string> advertisingIds;
    for (const auto& row : rows)
        if (row.size() > ID_COLUMN && !Trim(row[0]).empty())
            advertisingIds.push_back(row[ID_COLUMN]);
    // Waits frame by frame until there is an id to compare, for as long as that takes.
    while (!GameAccess::Services().IsHaveIDFA())
        co_await Wait::NextFrame();
    CheckAllowList(advertisingIds);
}

void CheatCode::CheckAllowList(const std::vector<std::string>& advertisingIds) {
    const std::string id = GameAccess::Services().UserIDFA();
    // An empty id never matches, even if the list holds blank cells, and |= means that a miss does
    // not lock a console that is already unlocked.
    m_HaveInputPassword |= !id.empty() && std::ranges::count(advertisingIds, id) > 0;
    if (m_HaveInputPassword)
        SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
}

void CheatCode::TryAccessCode(std::string_view text) {
    // Uses UTC, so the code changes at the same moment on every device. A wrong text changes
    // nothing, and the prompt stays.
    if (ToLower(Trim(text)) == GetOTPPassword(Global<DevToolsConfig>(), Clock::UtcNow())) {
        m_HaveInputPassword = true;
        SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
    }
}

} // namespace VornModules
