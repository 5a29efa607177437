#pragma once

/// The saga level from which each entry of the home is open.
namespace Vorn::UnlockLevel {

inline constexpr int LUCKY_WHEEL = 4;
inline constexpr int GEM_SHOP = 4;
inline constexpr int FREE_TICKET = 4;
inline constexpr int LIVES_TO_PLAY = 5;
inline constexpr int CHALLENGE = 6;
inline constexpr int DAILY_CHALLENGE = 9;

} // namespace Vorn::UnlockLevel
