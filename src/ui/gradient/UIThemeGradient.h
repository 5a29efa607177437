#pragma once

#include "core/GameBehaviour.h"

namespace Engine {
class Image;
}

namespace Vorn {

class UIFullGradient;
struct ThemeData;

/// Gives an image, whenever it appears, the top or the bottom gradient of the theme that the player is in.
class UIThemeGradient : public GameBehaviour {
public:
    enum class GradientPosition { Top, Bottom };

    void SetThemeGradient(int level);
    void SetThemeGradientChallenge(int level);
    void SetThemeGradient(const ThemeData& theme);

    GradientPosition m_GradientPosition = GradientPosition::Top;
    /// The node's own when it is empty.
    Ref<UIFullGradient> m_UIFullGradient;
    Ref<Image> m_Image;

protected:
    void OnEnable() override;
};

} // namespace Vorn
