#pragma once

#include "ui/widgets/UITextCountAnimation.h"

namespace Engine {
class Image;
}

namespace Vorn {

/// A number of the player's profile. It shows the amount at once when it appears, and while it shows it counts to the
/// new amount whenever the change is notified.
class ProfileCounter : public UITextCountAnimation {
public:
    virtual void Display(int amount, bool force, float duration) { SetTargetValue(amount, force, duration); }

protected:
    ProfileCounter(std::string_view changeEvent, float countTime)
        : m_ChangeEvent(changeEvent), m_CountTime(countTime) {}

    virtual int Amount() const = 0;

    void OnEnable() override;

private:
    void OnChange();

    std::string_view m_ChangeEvent;
    float m_CountTime;
};

class GemTextCountAnimation : public ProfileCounter {
public:
    GemTextCountAnimation() : ProfileCounter(EventList::GamePlay::GEM_CHANGE, 1) {}

private:
    int Amount() const override { return PlayerData().gem; }
};

class GoldTextCountAnimation : public ProfileCounter {
public:
    GoldTextCountAnimation() : ProfileCounter(EventList::GamePlay::GOLD_CHANGE, 1) {}

private:
    int Amount() const override { return PlayerData().gold; }
};

class TicketTextCountAnimation : public ProfileCounter {
public:
    TicketTextCountAnimation() : ProfileCounter(EventList::GamePlay::TICKET_CHANGE, 1) {}

    /// The most that it shows, when above 0.
    int limitDisplay = 0;

private:
    int Amount() const override;
};

/// How many of a helper are left or, with none left, the icon of the way to get more.
class UITextHelperCount : public ProfileCounter {
public:
    void Display(int amount, bool force, float duration) override;

    Ref<Node> iconAvailable;
    Ref<Image> iconAds;

protected:
    explicit UITextHelperCount(std::string_view changeEvent) : ProfileCounter(changeEvent, 0.5f) {}
};

class HelperHelicopterCount : public UITextHelperCount {
public:
    HelperHelicopterCount() : UITextHelperCount(EventList::GamePlay::HELICOPTER_CHANGE) {}

private:
    int Amount() const override { return PlayerData().helperHelicopterAmount; }
};

class HelperHintCount : public UITextHelperCount {
public:
    HelperHintCount() : UITextHelperCount(EventList::GamePlay::HINT_CHANGE) {}

private:
    int Amount() const override { return PlayerData().helperHintAmount; }
};

} // namespace Vorn
