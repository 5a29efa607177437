#pragma once

#include "core/GameBehaviour.h"
#include "engine/base/Signal.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Text;
}

namespace Vorn {

/// A number that counts from the value shown to a new one.
class UITextCountAnimation : public GameBehaviour {
public:
    enum class TextFormat { Default, UseSeparator };

    /// A count that is under way gives way to this one. `force` shows the target at once.
    void SetTargetValue(int newTarget, bool force, float duration);
    /// Shows a number at once; the next count starts from it.
    void SetText(int number);

    /// Each text is made once for the whole run.
    static const std::string& GetCachedText(int number, TextFormat format);

    /// When a count reaches its target; not for a forced value.
    Signal<> OnTweenComplete;
    TextFormat textFormat = TextFormat::Default;
    /// The first text on or below the node when it is empty.
    Ref<Text> m_Text;

private:
    Tween m_Tween;
    int m_CurrentValue = 0;
};

} // namespace Vorn
