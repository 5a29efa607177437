/*
 * Declares the builder that fills the escape screen with its nodes.
 */
#pragma once

#include "meta/escape/ScreenEscape.h"

namespace Vorn {

void BuildEscapeScreen(ScreenEscape& screen);

} // namespace Vorn
