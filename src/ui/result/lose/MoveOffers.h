#pragma once

#include "ui/result/lose/LosePanel.h"

// The saga's two offers that pay in moves.
namespace Vorn {

/// Out of moves.
class LoseTypeOOM : public LosePanel {
public:
    Ref<Button> btnAddMoves, btnRetry;

private:
    void Awake() override;
    void AddMoves();
    void Retry();
};

/// An obstacle was hit. The revive gives the move back.
class LoseTypeDHO : public LosePanel {
public:
    Ref<Button> btnRevive, btnNoThanks;

private:
    void Awake() override;
    void Revive();
    void NoThanks();
};

} // namespace Vorn
