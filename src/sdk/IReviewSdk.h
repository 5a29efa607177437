#pragma once

#include <functional>
#include <string>

namespace Sdk {

/// The ticket that lets the game ask for a review.
struct ReviewInfo {
    std::string token;
};

/// The store's in-app review prompt. Both requests are answered later; an empty error means success.
class IReviewSdk {
public:
    virtual ~IReviewSdk() = default;

    virtual void RequestReviewInfo(std::function<void(const std::string& error, const ReviewInfo&)> onAnswer) = 0;
    virtual void LaunchReview(const ReviewInfo& info, std::function<void(const std::string& error)> onFinished) = 0;
};

} // namespace Sdk
