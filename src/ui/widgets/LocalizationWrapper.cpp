/*
 * Joins text pieces into one string, shows it, and keeps the pieces in a global list with one
 * record per text. The overload with a term wraps it into three pieces and passes them on to the
 * one that does the work.
 */
#include "ui/widgets/LocalizationWrapper.h"

#include "engine/canvas/Text.h"
#include "engine/platform/Device.h"
#include "engine/scene/Global.h"

namespace Vorn::LocalizationWrapper {

TextTransInfo::TextTransInfo(Text& text, std::vector<LocalizeContent> pieces)
    : textTrans(text), listContent(std::move(pieces)) {}

TextTransInfo::TextTransInfo(Text& text, std::string term, std::string prefix, std::string suffix)
    : TextTransInfo(text, {{std::move(prefix), false}, {std::move(term), true}, {std::move(suffix), false}}) {}

std::vector<TextTransInfo>& ListTextTransInfo() {
    return Global<std::vector<TextTransInfo>>();
}

std::string CurrentLanguage() {
    return Device::Language();
}

// The suffix comes before the prefix here, while the TextTransInfo constructor takes the prefix
// first.
void Translation(Text& text, std::string term, std::string suffix, std::string prefix) {
    Translation(text, TextTransInfo(text, std::move(term), std::move(prefix), std::move(suffix)).listContent);
}

void Translation(Text& text, std::vector<LocalizeContent> pieces) {
    std::string joined;
    for (const LocalizeContent& piece : pieces)
        joined += piece.content;
    text.SetText(joined);

    std::vector<TextTransInfo>& records = ListTextTransInfo();
    // Records are matched by the text's address, so composing a text again replaces its pieces.
    const auto record = std::ranges::find_if(records, [&](const auto& info) { return info.textTrans.Get() == &text; });
    if (record != records.end())
        record->listContent = std::move(pieces);
    else
        records.emplace_back(text, std::move(pieces));
}

} // namespace Vorn::LocalizationWrapper
