#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Sdk {

struct BiddingOptions {
    std::string appId;
    bool isTesting = false;
    bool isLogging = false;
    bool isGeolocation = false;
    std::string mraidPolicy;
    std::vector<std::string> mraidVersions;
    std::string adNetwork;
};

struct BidRequest {
    std::string slotId;
    int width = 0;
    int height = 0;
    bool isVideo = false;
};

struct BidResult {
    bool isSuccess = false;
    std::string text; ///< The bid, or the error.
};

/// The header-bidding service, whose bid is handed to the mediation service before an ad is loaded.
class IBiddingSdk {
public:
    using RequestId = int;

    virtual ~IBiddingSdk() = default;

    virtual void Initialize(const BiddingOptions& options) = 0;
    virtual RequestId RequestBid(const BidRequest& request, std::function<void(const BidResult&)> onResult) = 0;
    /// Stops a request from fetching: it gives no further result.
    virtual void DestroyRequest(RequestId request) = 0;
};

} // namespace Sdk
