/*
 * Declares the builder that fills the daily challenge screen with its nodes.
 */
#pragma once

namespace Vorn {

class ScreenDailyChallenge;

void BuildDailyChallengeScreen(ScreenDailyChallenge& screen);

} // namespace Vorn
