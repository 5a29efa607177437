/*
 * Builds the ticket clock of the home and the popup that offers a free ticket. AddTicketClock
 * spreads one widget over two places: its flying ticket belongs to the stage, while its clock and
 * bubble belong to the entry column. The widget's fields hold the two together.
 */
#include "scene/meta/home/TicketLayout.h"

#include "meta/ticket/PopUpHomeTicket.h"
#include "meta/ticket/ScreenHomeTicket.h"
#include "scene/kit/Popup.h"
#include "ui/widgets/UIButtonDisable.h"

namespace Vorn {

ScreenHomeTicket& AddTicketClock(const EntryColumn& column, Kit::Element stage, Kit::Element wheel) {
    const auto root = stage.Group("screenHomeTicket");
    auto& widget = root.Add<ScreenHomeTicket>();
    // Hidden until the ticket has to fly. Its parent is the stage and not the column, so it can
    // travel to the wheel.
    widget.imgTicket = root.Picture("imgTicket", "icons/ticket").Size(300).Hidden();
    widget.imgTicketDestination = wheel;

    const auto clock = column.Entry("ticketCooldown", "icons/clock", Kit::Go, "Ticket");
    clock.Picture("icons/ticket").Size(78).At(Kit::TopRight, -14, -14);
    widget.ticketCooldown = MakeLockable(clock);
    widget.clockSkeleton = clock.Add<Skeleton>("home_button");
    // The entry's own caption serves as the countdown, so it is renamed and no second label is
    // added. The text "Ticket" is only what it shows at first.
    widget.txtTicketCooldown = clock.Part("caption").Named("txtTicketCooldown");
    // One element fills both fields: as imgPopUpTicket it is the bubble, as txtPopUpTicket the
    // text in it, which starts empty.
    const auto bubble = column.Bubble(clock, "imgPopUpTicket", "");
    widget.imgPopUpTicket = bubble;
    widget.txtPopUpTicket = bubble;
    return widget;
}

void BuildTicketPopup(PopUpHomeTicket& popup) {
    auto panel = Kit::Popup(popup, "Free ticket!", Kit::Violet);
    popup.btnClose = panel.Close();
    panel.Picture("popups/free_ticket").Pulse(0.03f, 2);
    panel.Paragraph("txtBody", "Here is a spin of the lucky wheel, on the house.");
    popup.btnClaimAds = panel.Button("btnClaimAds", "Claim x2", Kit::Sun).Ad();
    popup.btnClaim = panel.Button("btnClaim", "Claim").Icon("icons/ticket");
}

} // namespace Vorn
