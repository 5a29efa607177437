#pragma once

#include "engine/scene/Component.h"

#include <limits>

namespace Engine {

/// Keeps taps off everything on and below its node while it comes into view, so that a tap meant for what lay there
/// before never lands on it. Each press is judged by itself, and by the press before it at most:
/// 1. From `BeginShow` on, nothing below takes a press until the show is done (`EndShow`) and SEEN_SECONDS have passed
///    since it began. A press that began before then never clicks, wherever it is released. A node that comes back
///    into view when what covered it goes away (`Uncover`) waits until SEEN_SECONDS have passed since that began to go.
/// 2. A control that spends, on a screen that opens by itself over play (`AskForALook`), also waits LOOK_SECONDS after
///    the show was done.
/// 3. A control beside the board (`AskForAPause`) takes no press that comes within PAUSE_SECONDS of a press on the
///    board.
/// Nothing else holds a press back: a refused press never makes the next one wait, and a player who keeps tapping is
/// answered as soon as the control is ready. Guards nest: a press counts only when every guard on and above the
/// control lets it through. A node that has never begun to show is not held back.
class TapGuard final : public Component {
public:
    /// Long enough for a player to see what has opened, and short enough that a deliberate tap never waits for it.
    static constexpr double SEEN_SECONDS = 0.4;
    /// What spends gems or the player's time on an ad, on a screen that came up under a finger busy on the board, is
    /// read before it is tapped.
    static constexpr double LOOK_SECONDS = 1;
    /// Sooner than a player turns from the board to a control beside it and decides to use it: a press that follows
    /// one on the board this soon has strayed there.
    static constexpr double PAUSE_SECONDS = 0.6;

    /// A press of the pointer, in real time: when it began, and when the press before it did if that one landed on
    /// the board rather than on the interface (never, otherwise).
    struct Press {
        double time = 0;
        double boardTime = -std::numeric_limits<double>::infinity();
    };

    /// Starts again at every call, even in the middle of a show.
    void BeginShow();
    /// Does nothing unless a show is under way.
    void EndShow();
    /// For a node that comes back into view when what covered it goes away, so that the second tap of a double one on
    /// what has gone lands on nothing here. `since` is when that began to go: a player who has watched it go taps the
    /// node as soon as it is seen.
    void Uncover(double since);
    /// On a control that spends what the player holds, on a screen that opens by itself over play.
    void AskForALook() { m_IsForALook = true; }
    /// On a control that stands beside the board, where a finger busy on the board may stray.
    void AskForAPause() { m_IsForAPause = true; }

    /// Whether the press may click a control on or below the node.
    static bool Admits(const Node& node, const Press& press);
    /// For a press made now.
    static bool AdmitsPressNow(const Node& node);
    /// The real time from which a press like this one is taken on or below the node: infinity while a show is under
    /// way.
    static double ReadyTime(const Node& node, const Press& press);

private:
    double ReadyTimeHere(bool isForALook) const;

    double m_BeganAt = -std::numeric_limits<double>::infinity();
    double m_EndedAt = -std::numeric_limits<double>::infinity();
    double m_UncoveredAt = -std::numeric_limits<double>::infinity();
    bool m_IsShowing = false;
    bool m_IsForALook = false;
    bool m_IsForAPause = false;
};

} // namespace Engine
