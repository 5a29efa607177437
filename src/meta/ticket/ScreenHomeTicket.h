#pragma once

#include "core/GameBehaviour.h"
#include "engine/animation/Skeleton.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace Vorn {

class UIButtonDisable;

/// The home's clock for the free ticket. The profile holds the moment when the next one is due; it is offered only
/// while the home shows, and however long it has been due, only one.
class ScreenHomeTicket : public GameBehaviour {
public:
    /// Between two tickets.
    static constexpr double WAIT_HOURS = 20;

    Ref<Skeleton> clockSkeleton;
    Ref<UIButtonDisable> ticketCooldown;
    Ref<Text> txtTicketCooldown;
    /// The bubble that counts the seconds.
    Ref<Image> imgPopUpTicket;
    Ref<Text> txtPopUpTicket;
    /// Flies to the wheel after the popup.
    Ref<RectTransform> imgTicket, imgTicketDestination;

    void OnShow();
    /// The first ticket is due in 5 minutes, and any other in 20 hours.
    static void SetCooldownShowTicket();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    static bool IsUnlocked();
    void UpdateTicketCooldownText();
    void ShowPopUp();
    void OnHomeShowDone();
    void TweenImageTicket();
    void TicketCooldownFunction();
    void CountDownInBubble();

    std::string TweenImageTicketID() const { return "TweenImageTicketID" + GetNode().Name(); }
    std::string TweenTextTicketCooldown() const { return "TweenTextTicketCooldown" + GetNode().Name(); }
    std::string TweenPopUpUnlockID() const { return "TweenPopUpUnlockID" + GetNode().Name(); }
    std::string TweenTextPopUpID() const { return "TweenTextPopUpUnlockID" + GetNode().Name(); }

    bool m_IsPopUpPutOff = false;
};

} // namespace Vorn
