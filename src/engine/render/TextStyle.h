#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

class Fields;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Where the letters of a text go.
struct TextFormat {
    float size = 48;
    /// The box, centred on the origin, that the text is aligned in. A side of 0 sets no limit.
    Vec2 box{0, 0};
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Break lines between words to stay inside the box.
    bool wrap = false;
    /// When above 0, the text shrinks until it fits the box, but no further than this size.
    float minSize = 0;
    /// From baseline to baseline, in ems.
    float lineSpacing = 1.2f;

    bool operator==(const TextFormat&) const = default;
};

/// How the letters of a text are drawn. Lengths are in ems; thickness and outline together may reach 0.19.
struct TextStyle {
    /// Added all round every stroke.
    float thickness = 0.012f;
    float outline = 0;
    Color outlineColor = Color::BLACK;
    /// The shadow is a copy of the outlined letters; there is none while its colour is clear.
    Vec2 shadowOffset{0, 0};
    Color shadowColor = Color::CLEAR;

    bool operator==(const TextStyle&) const = default;

    void Describe(Fields& fields);
};

} // namespace Engine
