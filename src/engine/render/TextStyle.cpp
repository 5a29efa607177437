/*
 * Hands every member of TextStyle to the given Fields as optional.
 */
#include "engine/render/TextStyle.h"

#include "engine/base/Record.h"

namespace Engine {

void TextStyle::Describe(Fields& fields) {
    OPTIONAL_FIELDS(fields, thickness, outline, outlineColor, shadowOffset, shadowColor);
}

} // namespace Engine
