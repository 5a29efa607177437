#pragma once

namespace Vorn {

/// What a gift box of the daily challenge or of the escape map held.
struct Gift {
    /// Also the order of the pictures that show them.
    enum Type { Gold, Trail, Helicopter, Hint };

    static constexpr int GOLD_AMOUNT = 50;

    Type type = Gold;
    int trailIndex = 0;
};

/// Gives the player what the box of that number holds, and saves. From box 1 they go round: a trail, gold, the scarcer
/// helper, gold. Gold stands in when every trail is owned or both helpers are plentiful, and the seed settles a tie
/// between the helpers. No change is notified, so the counters do not give the gift away.
Gift GrantGift(int boxNumber, int seed);

} // namespace Vorn
