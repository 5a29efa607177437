#pragma once

#include "core/Vorn.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Vorn {

/// One piece of a composed text.
struct LocalizeContent {
    std::string content;
    /// Whether it is a term to translate.
    bool isLocalize = false;
};

/// Composes texts from pieces and remembers how, in the place where a translation service would sit. The game has one
/// language, so every term is its own translation and there is never anything to redo.
namespace LocalizationWrapper {

struct TextTransInfo {
    TextTransInfo() = default;
    TextTransInfo(Text& text, std::vector<LocalizeContent> pieces);
    TextTransInfo(Text& text, std::string term, std::string prefix, std::string suffix);

    Ref<Text> textTrans;
    std::vector<LocalizeContent> listContent;
};

/// One record for each text that was ever composed.
std::vector<TextTransInfo>& ListTextTransInfo();

/// The device's language, such as "English".
std::string CurrentLanguage();
inline void ChangeLanguage(std::string_view /*language*/) {}
inline void LocalizeAll(bool /*isForce*/) {}
inline std::string GetTranslation(std::string_view term) {
    return std::string(term);
}

/// Shows prefix, term and suffix, in that order.
void Translation(Text& text, std::string term, std::string suffix = {}, std::string prefix = {});
void Translation(Text& text, std::vector<LocalizeContent> pieces);

} // namespace LocalizationWrapper
} // namespace Vorn
