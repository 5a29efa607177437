#pragma once

#include <string>

// Analytics that the HUDs and their popups share.
namespace Vorn::LevelTracking {

/// Adds one to a lifetime count, and sends "PREFIX_n" when the event table has a row for the new count n.
void CountUse(int& count, const std::string& prefix);

/// Reports a button of a challenge or a daily challenge; the other modes have no such event.
void PushChallengeClick(const std::string& button);

} // namespace Vorn::LevelTracking
