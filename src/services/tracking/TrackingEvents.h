#pragma once

// The whole catalogue. Event names, parameter names and their order are a contract with the analytics services.
#include "services/tracking/AdEvents.h"
#include "services/tracking/HomeEvents.h"
#include "services/tracking/LevelEvents.h"
#include "services/tracking/ModeEvents.h"
