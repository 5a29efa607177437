#pragma once

#include "engine/scene/Component.h"
#include "services/ResultCallback.h"

#include <map>
#include <string>
#include <vector>

namespace Vorn {

class IJsonService;

/// The lookup service's answer.
struct CountryInfoIP {
    std::string ipAddress;
    std::string countryCode;
    std::string countryName;
    std::string region;

    void Describe(Fields& fields);
};

/// Where the device is. The texts are those of the last good answer, and empty before it.
class IUserLocation {
public:
    virtual ~IUserLocation() = default;

    virtual void RequestInfo(ResultCallback callback) = 0;
    virtual std::string GetAddressInfo() const = 0;
    virtual std::string GetCountryName() const = 0;
    virtual std::string GetCountryCode() const = 0;
    /// The first region of the table that lists the country; empty when none does.
    virtual std::string GetRegion() const = 0;
    virtual bool IsRegionGDPR() const = 0;
    virtual bool IsHasInfo() const = 0;
};

/// The regions of the world. A country may be in several.
struct RegionTable {
    struct Region {
        std::string region;
        /// Lower-case code to name.
        std::map<std::string, std::string> countries;

        void Describe(Fields& fields);
    };

    std::vector<Region> regions;

    void Describe(Fields& fields);
};

/// Looks the country up by the device's IP address.
class UserLocationIP : public IUserLocation {
public:
    /// The path of the lookup service, whose host is a setting.
    static constexpr char REQUEST_INFO_URL[] = "/json/";
    /// The configuration file of the region table.
    static constexpr char COUNTRY_REGION_DB[] = "country_regions";

    /// The request runs on `routiner`, which must own this module.
    UserLocationIP(Component& routiner, const IJsonService& json, std::string host, RegionTable regions)
        : m_Routiner(routiner), m_Jsoner(json), m_Host(std::move(host)), m_RegionDB(std::move(regions)) {}

    void RequestInfo(ResultCallback callback) override;
    std::string GetAddressInfo() const override { return m_Info.ipAddress; }
    std::string GetCountryName() const override { return m_Info.countryName; }
    std::string GetCountryCode() const override { return m_Info.countryCode; }
    std::string GetRegion() const override;
    bool IsRegionGDPR() const override;
    bool IsHasInfo() const override { return m_IsHasInfo; }

private:
    bool TakeAnswer(const std::string& error, const std::string& body);

    Component& m_Routiner;
    const IJsonService& m_Jsoner;
    std::string m_Host;
    RegionTable m_RegionDB;
    CountryInfoIP m_Info;
    bool m_IsHasInfo = false;
};

} // namespace Vorn
