#pragma once

#include "meta/shop/EnvUnlockNewCar.h"

namespace Vorn {

/// Why a car is being revealed.
enum class UnlockCarStrategy { Regular, Shop, Gameplay };

/// How a reveal begins, and where the game goes after it.
class IUnlockCarStrategy {
public:
    virtual ~IUnlockCarStrategy() = default;
    virtual void ShowUnlockCarIn() = 0;
    virtual void ShowUnlockCarOut() = 0;
};

/// A strategy made of two steps of the showcase.
template <void (EnvUnlockNewCar::*In)(), void (EnvUnlockNewCar::*Out)()>
class ShowcaseStrategy : public IUnlockCarStrategy {
public:
    explicit ShowcaseStrategy(EnvUnlockNewCar& showcase) : m_EnvUnlockNewCar(showcase) {}

    void ShowUnlockCarIn() override { (*m_EnvUnlockNewCar.*In)(); }
    void ShowUnlockCarOut() override { (*m_EnvUnlockNewCar.*Out)(); }

private:
    Ref<EnvUnlockNewCar> m_EnvUnlockNewCar;
};

using ShopUnlockCarStrategy =
    ShowcaseStrategy<&EnvUnlockNewCar::ShopShowUnlockCarIn, &EnvUnlockNewCar::ShopShowUnlockCarOut>;
using GameplayUnlockCarStrategy =
    ShowcaseStrategy<&EnvUnlockNewCar::GameplayShowUnlockCarIn, &EnvUnlockNewCar::GameplayShowUnlockCarOut>;
using RegularUnlockCarStrategy =
    ShowcaseStrategy<&EnvUnlockNewCar::ShopShowUnlockCarIn, &EnvUnlockNewCar::RegularShowUnlockCarOut>;

} // namespace Vorn
