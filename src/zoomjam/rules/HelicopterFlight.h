#pragma once

#include "core/Vorn.h"
#include "engine/base/Action.h"

namespace Vorn::Zoomjam {

class ZoomjamObject;

/// Has a helicopter swoop onto an object and carry it off towards the viewer, in three seconds. Both are hidden before
/// `finishCallback` runs. Either callback may be empty.
void ShowTweenRemoveObject(ZoomjamObject& obj, Action finishCallback, Action helicopterArriveCallback = {});

} // namespace Vorn::Zoomjam
