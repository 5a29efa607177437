/*
 * Puts off each answer by parking it in a coroutine that belongs to the service.
 */
#include "sdk/local/LocalService.h"

#include "engine/scene/Routine.h"

namespace Sdk::Local {
namespace {

Engine::Routine RunNextFrame(Engine::Action action) {
    // Real time keeps answers coming while the game's time scale is 0, as under an open ad card.
    co_await Engine::Wait::RealSeconds(0);
    action();
}

} // namespace

void LocalService::Later(Engine::Action answer) {
    Engine::Routines::Start(*this, RunNextFrame(std::move(answer)));
}

} // namespace Sdk::Local
