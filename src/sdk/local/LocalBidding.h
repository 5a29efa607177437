/*
 * Numbers each bid request and answers it in a later frame, unless it was destroyed in the
 * meantime. The set of open numbers decides which answers are still wanted.
 */
#pragma once

#include "sdk/IBiddingSdk.h"
#include "sdk/local/LocalService.h"

#include <set>

namespace Sdk::Local {

/// Bids on every slot once it is initialised.
class LocalBidding : public IBiddingSdk, public LocalService {
public:
    using LocalService::LocalService;

    void Initialize(const BiddingOptions& options) override { m_AppId = options.appId; }
    void DestroyRequest(RequestId request) override { m_Open.erase(request); }

    RequestId RequestBid(const BidRequest& request, std::function<void(const BidResult&)> onResult) override {
        m_Open.insert(++m_RequestCount);
        // The number is copied, since further requests may raise the counter before this answer
        // runs.
        Later([this, id = m_RequestCount, slot = request.slotId, onResult] {
            const bool canBid = !m_AppId.empty() && !m_Settings.isBiddingDown;
            // Erasing yields 1 only for a request that is still open, and closes it before its
            // callback runs.
            if (m_Open.erase(id))
                onResult({canBid, canBid ? m_AppId + "/" + slot : "NO_FILL"});
        });
        return m_RequestCount;
    }

    int RequestCount() const { return m_RequestCount; }

private:
    std::string m_AppId;
    std::set<RequestId> m_Open;
    int m_RequestCount = 0;
};

} // namespace Sdk::Local
