#pragma once

#include "engine/base/Object.h"
#include "services/ads/IAdsService.h"

#include <memory>
#include <set>
#include <vector>

namespace Engine {
class Routine;
}

namespace Vorn {

/// A waterfall. For the formats in eCPM mode it loads all its other services and shows the ready one that pays most;
/// everything else goes to the default service.
class EcpmAdsModule : public IAdsService, public Object {
public:
    using Service = std::shared_ptr<IAdsService>;

    EcpmAdsModule(Service defaultService, std::vector<Service> others, std::set<AdsEnum> ecpmFormats)
        : m_Default(std::move(defaultService)), m_Others(std::move(others)), m_EcpmFormats(std::move(ecpmFormats)) {}

    std::string GetInfo(AdsEnum adsType) const override { return Best(adsType).GetInfo(adsType); }
    bool IsAcceptGDPR() const override { return m_Default->IsAcceptGDPR(); }
    /// The callback gets the default service's result.
    void Load(AdsEnum adsType, AdsCallback loadCallback) override;
    void Show(AdsEnum adsType, AdsCallback showCallback) override { Best(adsType).Show(adsType, showCallback); }
    void SetOnClick(AdsEnum adsType, Action clickCallback) override { m_Default->SetOnClick(adsType, clickCallback); }
    bool IsLoaded(AdsEnum adsType) const override { return Best(adsType).IsLoaded(adsType); }
    void Hide(AdsEnum adsType) override { Best(adsType).Hide(adsType); }
    double GetEcpm(AdsEnum adsType) const override { return Best(adsType).GetEcpm(adsType); }
    float GetBannerHeight() const override { return m_Default->GetBannerHeight(); }

private:
    IAdsService& Best(AdsEnum adsType) const;
    Routine LoadInTurn(AdsEnum adsType);

    Service m_Default;
    std::vector<Service> m_Others;
    std::set<AdsEnum> m_EcpmFormats;
};

} // namespace Vorn
