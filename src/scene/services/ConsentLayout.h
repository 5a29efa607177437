/*
 * Declares the function that builds the view for a consent controller.
 */
#pragma once

#include "services/consent/ConsentController.h"

namespace Vorn {

void BuildConsent(ConsentController& consent);

} // namespace Vorn
