/*
 * Declares the function that fills the saga home screen with its elements.
 */
#pragma once

namespace Vorn {

class ScreenHomeSaga;

void BuildHomeSaga(ScreenHomeSaga& screen);

} // namespace Vorn
