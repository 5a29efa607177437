/*
 * Answers a review in two steps, both through `Later`: the request hands out a token, and the
 * launch writes that token to the journal.
 */
#pragma once

#include "sdk/IReviewSdk.h"
#include "sdk/local/Journal.h"
#include "sdk/local/LocalService.h"

namespace Sdk::Local {

/// There is no store to review in: each prompt is written to the journal.
class LocalReview : public IReviewSdk, public LocalService {
public:
    const Journal journal{"review"};

    using LocalService::LocalService;

    void RequestReviewInfo(std::function<void(const std::string& error, const ReviewInfo&)> onAnswer) override {
        // The info is filled in even on failure, so callers must go by the error, which is empty
        // on success.
        Later([this, onAnswer] { onAnswer(Error(), {"local"}); });
    }

    void LaunchReview(const ReviewInfo& info, std::function<void(const std::string& error)> onFinished) override {
        Later([this, info, onFinished] {
            // The setting is read again here, as the service may have gone down since the request;
            // then nothing is written and the callback gets the error.
            if (!m_Settings.isReviewDown)
                journal.Write("prompt", info.token);
            onFinished(Error());
        });
    }

private:
    std::string Error() const { return m_Settings.isReviewDown ? "StoreNotFound" : ""; }
};

} // namespace Sdk::Local
