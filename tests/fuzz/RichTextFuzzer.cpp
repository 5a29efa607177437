// A text with tags, as a translator or a remote value may write it.
#include "engine/render/text/RichText.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<RichChar> characters;
    ParseRichText(text, 40, characters);
    for (const RichChar& character : characters)
        if (!character.sprite.empty() &&
            (character.sprite.data() < text.data() || character.sprite.end() > text.data() + text.size()))
            __builtin_trap();
    // A text without tags has nothing more to lose.
    const std::string stripped = StripRichText(text);
    if (stripped.size() > text.size())
        __builtin_trap();
    return 0;
}
