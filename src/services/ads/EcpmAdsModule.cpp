/*
 * Sends each load to the default service and, for formats in eCPM mode, also to the others, spaced
 * out by a routine. Best chooses afresh on each call, so its answer can change as loads finish.
 */
#include "services/ads/EcpmAdsModule.h"

#include "engine/scene/Routine.h"

namespace Vorn {
namespace {

constexpr double SECONDS_BETWEEN_LOADS = 2.5;

} // namespace

void EcpmAdsModule::Load(AdsEnum adsType, AdsCallback loadCallback) {
    m_Default->Load(adsType, std::move(loadCallback));
    if (m_EcpmFormats.contains(adsType))
        Routines::Start(*this, LoadInTurn(adsType));
}

Routine EcpmAdsModule::LoadInTurn(AdsEnum adsType) {
    for (const Service& service : m_Others) {
        if (service->GetInfo(adsType).empty())
            continue;
        service->Load(adsType, nullptr);
        co_await Wait::RealSeconds(SECONDS_BETWEEN_LOADS);
    }
}

IAdsService& EcpmAdsModule::Best(AdsEnum adsType) const {
    IAdsService* best = m_Default.get();
    if (!m_EcpmFormats.contains(adsType))
        return *best;
    // A ready service beats an unready best whatever its eCPM, and a tie keeps the earlier one.
    // With the default ready at 2.0 and two others at 3.0, the first of those wins; with none
    // ready, the default stays.
    for (const Service& service : m_Others) {
        if (service->IsLoaded(adsType) &&
            (!best->IsLoaded(adsType) || service->GetEcpm(adsType) > best->GetEcpm(adsType)))
            best = service.get();
    }
    return *best;
}

} // namespace Vorn
