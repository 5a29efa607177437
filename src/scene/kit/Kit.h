#pragma once

// Everything that a layout needs: the kit, and the engine's components that its elements convert to.
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Shine.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/Button.h"
#include "engine/canvas/input/Toggle.h"
#include "scene/kit/Dialog.h"
#include "scene/kit/Element.h"
