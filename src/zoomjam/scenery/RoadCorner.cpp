/*
 * Init swaps the listed borders for the link if this corner and linkQuarter are both active, so
 * their states must be settled first.
 */
#include "zoomjam/scenery/RoadCorner.h"

#include "engine/scene/Node.h"

namespace Vorn {

void RoadCorner::Init() {
    if (!GetNode().IsActiveSelf() || !linkQuarter->IsActiveSelf())
        return;
    linkBorder->SetActive(true);
    for (Node* border : disableBorders)
        SetActive(border, false);
}

void RoadCorner::Reset() {
    linkBorder->SetActive(false);
    for (Node* border : disableBorders)
        SetActive(border, true);
}

} // namespace Vorn
