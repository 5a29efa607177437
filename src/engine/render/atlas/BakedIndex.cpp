/*
 * Loads a whole index file at construction and hands it out word by word. The position only moves
 * forward, so callers must ask for values in the order in which the file has them.
 */
#include "engine/render/atlas/BakedIndex.h"

#include <charconv>

namespace Engine {

BakedIndex::BakedIndex(std::string_view name)
    : m_Path(fmt::format("{}/{}", Baked::FOLDER, name)), m_Text(Resources::Load(m_Path)) {}

bool BakedIndex::IsAtEnd() {
    // At the end the search gives npos, which is clamped to the text's size.
    m_Position = std::min(m_Text.find_first_not_of(" \n", m_Position), m_Text.size());
    return m_Position == m_Text.size();
}

std::string_view BakedIndex::Word() {
    if (IsAtEnd())
        throw AssetError(m_Path, "ends in the middle of a line");
    const size_t start = m_Position;
    m_Position = std::min(m_Text.find_first_of(" \n", start), m_Text.size());
    // The view points into m_Text, so it is good only while this reader lives.
    return std::string_view(m_Text).substr(start, m_Position - start);
}

template <class T>
T BakedIndex::Parse() {
    const std::string_view word = Word();
    T value = 0;
    // The number must take up the whole word: "12x" is refused.
    if (std::from_chars(word.data(), word.data() + word.size(), value).ptr != word.data() + word.size())
        throw AssetError(m_Path, fmt::format("has \"{}\" in place of a number", word));
    return value;
}

float BakedIndex::Number() {
    return Parse<float>();
}

uint32_t BakedIndex::Count() {
    return Parse<uint32_t>();
}

Rect BakedIndex::Area() {
    // Braces evaluate from left to right, which keeps the four reads in file order.
    return {Number(), Number(), Number(), Number()};
}

Rect BakedIndex::Uv() {
    const Rect area = Area();
    // An area with y 0.25 and height 0.5 becomes y 0.75 and height -0.5.
    return {area.x, area.y + area.height, area.width, -area.height};
}

} // namespace Engine
