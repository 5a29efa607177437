#include "scene/ui/ScreenPlacement.h"

namespace Vorn {

Node& AddFillingNode(Node& parent, std::string name, bool isActive) {
    Node& node = parent.AddChild(std::move(name), isActive);
    RectTransform& rect = RectTransform::Of(node);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({0, 0}, {0, 0});
    return node;
}

void SetUpPopup(ScreenUI& popup) {
    popup.onShow.Add(popup, [&popup] { popup.GetNode().SetAsLastSibling(); });
    // Showing and switching a popup then act on the same node, and take the backdrop along.
    if (auto* panelled = dynamic_cast<BasePopup*>(&popup))
        panelled->activeObject = RectTransform::Of(popup.GetNode());
}

} // namespace Vorn
