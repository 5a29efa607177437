#pragma once

#include "engine/scene/Component.h"

#include <limits>

namespace Engine {

/// Keeps taps off everything on and below its node while it comes into view, so that a tap meant for what lay there
/// before never lands on it. From `BeginShow` on, a control below takes a press only once the show is done
/// (`EndShow`) and SEEN_SECONDS of real time have passed since it began; a press that began before then never clicks,
/// wherever it is released. Nor does a press of a run of taps that began before then, or before REACTION_SECONDS after
/// the show was done, however long the run goes on, unless the control answers an insistent finger. Presses less than
/// RUN_GAP_SECONDS apart, wherever they land, make one run, and a press that clicks a control it was aimed at ends it:
/// what follows such a click is aimed at what the click brought. Guards nest: a press counts only when every guard on
/// and above the control lets it through. A node that has never begun to show is not held back.
class TapGuard final : public Component {
public:
    /// Long enough for a player to see what has opened, and short enough that a deliberate tap never waits for it.
    static constexpr double SEEN_SECONDS = 0.4;
    /// A player who has seen a popup pauses longer than this before aiming at one of its buttons, while taps aimed at
    /// one vehicle after another come faster, even at a slow and steady pace of one a second: a finger that has not
    /// paused since before the node showed was not aimed at it.
    static constexpr double RUN_GAP_SECONDS = 1.5;
    /// No finger aims at a button sooner than this after the node can be seen whole, and the picture on the screen may
    /// trail the game by a frame or two: a run that began before then was not aimed at the node.
    static constexpr double REACTION_SECONDS = 0.3;
    /// What spends gems or the player's time on an ad is read before it is tapped: a run that began sooner than this
    /// after its screen could be seen whole was not meant for it.
    static constexpr double LOOK_SECONDS = 1;
    /// A finger that goes on tapping this long after the node could be seen whole is tapping at it, whenever its run
    /// began: a player who keeps tapping a way on that does not answer waits no longer.
    static constexpr double HEEDED_SECONDS = 3;
    /// Sooner than a player turns from the board to a control beside it and decides to use it: a press that follows
    /// the one before it this soon has strayed there from the board.
    static constexpr double PAUSE_SECONDS = 0.6;

    /// A press of the pointer, in real time: when it began, when the run of taps that it belongs to began, and when
    /// the press before it in that run began (never, for the first press of a run).
    struct Press {
        double time = 0;
        double runTime = 0;
        double previousTime = -std::numeric_limits<double>::infinity();
    };

    /// Starts again at every call, even in the middle of a show.
    void BeginShow();
    /// Does nothing unless a show is under way.
    void EndShow();
    /// For a node that comes back into view when what covered it goes away: presses wait SEEN_SECONDS again, so that
    /// the second tap of a double one on what has gone lands on nothing here. A run of taps is judged as before, since
    /// the player knows what lay below.
    void Uncover();
    /// On a control that spends what the player holds: every guard on and above it judges its runs of taps by
    /// LOOK_SECONDS rather than by REACTION_SECONDS.
    void AskForALook() { m_IsForALook = true; }
    /// On a control that spends nothing, and that a player taps again and again until it answers, such as a result
    /// screen's way on: every guard on and above it takes a press HEEDED_SECONDS after its show was done, whenever the
    /// run began. A control that asks for a look never does.
    void AnswerAnInsistentFinger() { m_IsForAnInsistentFinger = true; }
    /// On a control that spends and stands beside the board, where a finger busy on the board may stray: as
    /// `AskForALook`, and it takes no press that follows the one before it sooner than PAUSE_SECONDS.
    void AskForAPause() { m_IsForALook = m_IsForAPause = true; }

    /// Whether the press may click a control on or below the node.
    static bool Admits(const Node& node, const Press& press);
    /// Whether it may because it was aimed there, and not only because the finger went on until it was heard: a click
    /// of the second kind does not end the run, so that what it brings is judged as the rest of the run was.
    static bool AdmitsAsAimed(const Node& node, const Press& press);
    /// For a press made now, in the run that the event system counts it in.
    static bool AdmitsPressNow(const Node& node);

private:
    static constexpr double NEVER = std::numeric_limits<double>::infinity();

    /// The real time from which presses count.
    double ReadyTime() const;
    static bool Admits(const Node& node, const Press& press, bool mayBeHeeded);
    bool AdmitsHere(const Press& press, bool isForALook, bool mayBeHeeded) const;

    double m_BeganAt = -NEVER;
    double m_EndedAt = -NEVER;
    double m_UncoveredAt = -NEVER;
    bool m_IsShowing = false;
    bool m_IsForALook = false;
    bool m_IsForAPause = false;
    bool m_IsForAnInsistentFinger = false;
};

} // namespace Engine
