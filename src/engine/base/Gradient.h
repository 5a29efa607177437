#pragma once

#include "engine/base/Color.h"

#include <vector>

namespace Engine {

class Fields;

/// Colour and alpha along the times 0 to 1, each from its own keys in ascending order. It is flat before the first
/// key and after the last, and white or opaque where there is no key.
struct Gradient {
    struct ColorKey {
        Color color;
        float time = 0;

        void Describe(Fields& fields);
    };

    struct AlphaKey {
        float alpha = 1;
        float time = 0;

        void Describe(Fields& fields);
    };

    static Gradient Between(Color start, Color end);

    Color Evaluate(float time) const;
    void Describe(Fields& fields);

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

} // namespace Engine
