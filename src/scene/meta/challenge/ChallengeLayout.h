/*
 * Offers the building of the challenge screen without pulling in the kit.
 */
#pragma once

namespace Vorn {

class ScreenChallenge;

void BuildChallengeScreen(ScreenChallenge& screen);

} // namespace Vorn
