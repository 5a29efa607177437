/*
 * Fetches the profile and the game from Pool by type, and passes a save request on as an event.
 */
#include "core/registry/GameAccess.h"

#include "core/hub/EventController.h"
#include "core/profile/Game.h"
#include "core/profile/PlayerSecret.h"

namespace Vorn {

PlayerSecret& GameAccess::PlayerData() {
    return Pool::Get<PlayerSecret>();
}

Game& GameAccess::GetGame() {
    return Pool::Get<Game>();
}

void GameAccess::RequestSave() {
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

} // namespace Vorn
