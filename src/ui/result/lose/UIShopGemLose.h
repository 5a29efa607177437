#pragma once

#include "ui/result/lose/GemOffer.h"

namespace Vorn {

/// Takes the place of a plain continue button while the gem shop is on.
class UIShopGemLose : public GemOffer {
public:
    LoseType loseStyle = LoseType::OutOfMoves;
    Ref<Text> txtContinueGemBanner;
    /// What its layer adds to a continue, just before play resumes. May be empty.
    Action onContinue;

    void SetGameOverType(LoseType loseType);
    /// The plain continue buttons report through this too.
    void ContinueEvent(bool isGem, bool buySuccess) override;

private:
    void Continue() override;
    void ContinueRewardEvent() override;
};

} // namespace Vorn
