#pragma once

#include "core/Vorn.h"
#include "engine/base/NamedEnum.h"

// Stored profiles hold these as numbers or names: add members at the end only.
namespace Vorn {

NAMED_ENUM(GameMode, Normal, Escape, ChallengeHard, ChallengeCrazy, DailyChallenge, Rescue);

/// Each of the two challenge ladders has this many levels.
inline constexpr int CHALLENGE_LEVELS = 74;
/// Each banner of the Escape map opens this many levels.
inline constexpr int ESCAPE_LEVELS_PER_BANNER = 5;

/// The kind of board in play.
NAMED_ENUM(GamePlayType, DriveOut, Zoomjam, Unpuzzle);

NAMED_ENUM(LoseType, OutOfMoves, DontHitObstacle, CarCrash, CarCrashBarrierV2, DontHitPedestrian, TimeUp, Stuck,
           TrainCrash);

/// The mechanics that can be active in a road level.
NAMED_ENUM(ZoomjamElement, Barrier, Obstacle, Pedestrian, Timer, BarrierV2, Rescue, Train, Blind);

NAMED_ENUM(ThemeType, Default, Desert, Forest, Ice, Beach);

/// The mechanics that are each announced once.
NAMED_ENUM(TutorialImproveNotice, Pedestrian, BarrierV2, Obstacle, Blind, Train, TwoLaneRoad, Rescue, Zigzag);

NAMED_ENUM(EffectType, Gold, Gem);

/// What a board can hold that its player must learn: each has a house tip of its own. The roundabout is a board of its
/// own; the rest stand on road boards.
NAMED_ENUM(Mechanic, Pedestrian, TimedBarrier, SwitchingBarrier, BlindBox, TimerBox, Train, Rescue, Roadworks, UTurn,
           Zigzag, Roundabout);

} // namespace Vorn
