#pragma once

#include "core/Vorn.h"
#include "engine/base/Action.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Camera;
class Canvas;
class Graphic;
} // namespace Engine

namespace Vorn {

/// For one hour, two minutes and five seconds. Whole days are dropped, and so are hours where none are written.
enum class TimeFormat {
    FullTime,             ///< 01h 02' 05''
    PlainSeconds,         ///< 3725
    MinutesSeconds,       ///< 02:05
    HoursMinutesSeconds,  ///< 01:02:05
    SpacedMinutesSeconds, ///< 02 : 05
    HoursMinutes,         ///< 01h 02'
    HoursMinutesNumber,   ///< 01:02
};

/// Holds, and owns as observers, the two callbacks that tie a node's countdown to the timer notifications.
class ObserverCountdown : public Component {
public:
    void Initialize(Action pause, Action resume);

    const Action& PauseDelegate() const { return m_Pause; }
    const Action& ResumeDelegate() const { return m_Resume; }

private:
    Action m_Pause;
    Action m_Resume;
};

/// Small services shared by the screens and the boards.
namespace Utilities {

/// Each text is made once for the whole run. Throws for a value that is no TimeFormat.
const std::string& GetCachedCountdownTime(int countdownTime, TimeFormat format);

/// From now on the tweens with that id stop while a popup shows, provided that the node is active.
void AddObserverCountdown(Node& node, std::string_view tweenID);
void RemoveObserverCountdown(Node& node);
void SetCountdownState(const Node& node, bool pause, std::string_view tweenID);

/// Where on the canvas, from its centre, a point of the scene appears through a camera.
Vec2 ConvertWorldToRectTransform(const Canvas& canvas, const Camera& cam, Vec3 worldPosition);

/// Tints a graphic that serves as a soft mask so faint that it cannot be seen, however it and its groups are faded.
/// A `smooth` of 0 undoes that. Null is ignored.
void Smoothing(Graphic* graphic, float smooth);

} // namespace Utilities
} // namespace Vorn
