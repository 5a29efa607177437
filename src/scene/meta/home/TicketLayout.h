#pragma once

#include "scene/meta/home/HomeEntry.h"

namespace Vorn {

class PopUpHomeTicket;
class ScreenHomeTicket;

/// The clock goes into the column; the ticket flies over the stage to the wheel.
ScreenHomeTicket& AddTicketClock(const EntryColumn& column, Kit::Element stage, Kit::Element wheel);
void BuildTicketPopup(PopUpHomeTicket& popup);

} // namespace Vorn
