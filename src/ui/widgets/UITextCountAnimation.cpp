/*
 * Counts a displayed integer towards a target with a tween, or sets it at once when forced. Every
 * shown number passes through SetText, which records it as the start of the next count and takes
 * its string from a global cache.
 */
#include "ui/widgets/UITextCountAnimation.h"

#include "engine/canvas/Text.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <map>

namespace Vorn {
namespace {

struct CachedTexts : std::map<std::pair<int, UITextCountAnimation::TextFormat>, std::string> {};

void GroupThousands(std::string& digits) {
    const size_t sign = digits.starts_with('-');
    // Commas go in from the right: "1234567" becomes "1234,567", then "1,234,567". The sign is
    // skipped, so "-123" gets none.
    for (size_t end = digits.size(); end > sign + 3; end -= 3)
        digits.insert(end - 3, 1, ',');
}

} // namespace

void UITextCountAnimation::SetTargetValue(int newTarget, bool force, float duration) {
    m_Tween.Kill();
    if (force) {
        SetText(newTarget);
        return;
    }
    // The start is copied because SetText overwrites m_CurrentValue on each step of the count.
    const double from = m_CurrentValue;
    auto show = [this, from, newTarget](double progress) {
        SetText(static_cast<int>(std::nearbyint(std::lerp(from, newTarget, progress))));
    };
    m_Tween = Tweens::Drive(*this, duration, show).OnComplete([this] { OnTweenComplete(); });
}

void UITextCountAnimation::SetText(int number) {
    if (!m_Text)
        m_Text = GetNode().GetInChildren<Text>(true);
    m_CurrentValue = number;
    m_Text->SetText(GetCachedText(number, textFormat));
}

const std::string& UITextCountAnimation::GetCachedText(int number, TextFormat format) {
    // An empty string marks an entry that was just created, as no number has an empty text.
    std::string& text = Global<CachedTexts>()[{number, format}];
    if (text.empty()) {
        text = std::to_string(number);
        if (format == TextFormat::UseSeparator)
            GroupThousands(text);
    }
    return text;
}

} // namespace Vorn
