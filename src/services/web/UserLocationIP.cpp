/*
 * Asks a web service for the country behind the device's address and maps it to a region.
 * RequestInfo starts a routine whose answer goes through TakeAnswer, which stores it before the
 * caller's callback hears whether it worked. GetRegion and IsRegionGDPR start no request and work
 * from what is stored.
 */
#include "services/web/UserLocationIP.h"

#include "core/store/IJsonService.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "services/web/WebRequest.h"

namespace Vorn {

void CountryInfoIP::Describe(Fields& fields) {
    FIELDS(fields, ipAddress, countryCode, countryName, region);
}

void RegionTable::Region::Describe(Fields& fields) {
    FIELDS(fields, region, countries);
}

void RegionTable::Describe(Fields& fields) {
    FIELDS(fields, regions);
}

void UserLocationIP::RequestInfo(ResultCallback callback) {
    const auto onAnswer = [this, callback](const std::string& error, const std::string& body) {
        Reply(callback, TakeAnswer(error, body));
    };
    m_Routiner.StartRoutine(SendWebRequest(HttpRequest::Get(ServiceUrl(m_Host, REQUEST_INFO_URL)), onAnswer));
}

// A failed request or an unreadable body leaves the last good answer in place.
bool UserLocationIP::TakeAnswer(const std::string& error, const std::string& body) {
    if (!error.empty()) {
        Log::Info("Error get location info: {}", error);
        return false;
    }
    Log::Info("{}", body);
    const auto info = m_Jsoner.FromJson<CountryInfoIP>(body);
    if (!info)
        return false;
    m_Info = *info;
    m_IsHasInfo = true;
    return true;
}

std::string UserLocationIP::GetRegion() const {
    // The table's codes are lower case, so an answer of "DE" must become "de" to match.
    const std::string code = ToLower(m_Info.countryCode);
    for (const auto& [region, countries] : m_RegionDB.regions) {
        if (countries.contains(code))
            return region;
    }
    return {};
}

bool UserLocationIP::IsRegionGDPR() const {
    // GetRegion stops at the first match, so the gdpr entry must stand before other regions that
    // share its countries.
    return Device::IsEditor() || GetRegion() == "gdpr";
}

} // namespace Vorn
