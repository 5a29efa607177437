// What the hub does outside the game: the support log and mail, the review prompt and the advertising id.

#include "services/ServicesController.h"

#include "engine/base/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "sdk/IAdvertisingIdSdk.h"
#include "sdk/Suite.h"
#include "services/ServiceModules.h"
#include "services/support/SaveLog.h"

namespace Vorn {
namespace {

std::filesystem::path LogFile() {
    return Device::DataFolder() / "log.txt";
}

/// The leading digit tells the support team which cipher was used.
std::string Encrypt(const std::string& json, const std::string& key) {
    return "2" + Crypto::ToBase64(Crypto::AesEcbEncrypt(json, key));
}

} // namespace

// Writes the advertising id and the log in plain text, and the player and service data encrypted
// with one shared key.
void ServicesController::SaveLogToFile() {
    try {
        // Taken before the two Info calls below, so the encrypted dumps they log are not repeated
        // in this file's log section.
        const std::string logs = Json().ToJson(SaveLog::GetLog());
        const std::string player = Encrypt(Json().ToJson(PlayerData()), config->supportLogKey);
        const std::string services = Encrypt(Json().ToJson(Pool::Get<ServiceData>()), config->supportLogKey);
        Log::Info("serviceDataEncrypt:\n{}", services);
        Log::Info("playerDataEncrypt:\n{}", player);
        Files::Write(LogFile(), fmt::format("IDFA:{}\n\nLog:\n{}\n\nPlayerData:\n{}\n\nServiceData:\n{}", m_UserIDFA,
                                            logs, player, services));
    } catch (const std::exception&) {
        // Any standard exception from the block ends here, whether it came from the JSON, the
        // cipher or the write, so callers go on as usual.
        Log::Warning("Log file is in use");
    }
}

void ServicesController::SendEmail() {
    // Comes first so that the attachment holds the newest log. A failed save does not throw, so
    // the mail is still composed.
    SaveLogToFile();
    const bool isAndroid = Device::GetPlatform() == DevicePlatform::Android;
    const std::string body = fmt::format("{} version: {}\n\nHello, \n", Device::ProductName(), Device::Version());
    Log::Info("message SendEmail: {}", body);
    Device::ComposeMail({.recipient = config->emailSupport,
                         .subject = Device::ProductName() + (isAndroid ? " Android Support" : " IOS Support"),
                         .body = body,
                         .attachment = LogFile(),
                         .chooserTitle = "Support"});
}

// Keeps the answer in the modules for a later RateUs. The callback holds `this`, so the hub must
// still exist when it runs. After an error the stored info stays as it was.
void ServicesController::RequestReviewInfo() {
    Sdk::Installed().Review().RequestReviewInfo([this](const std::string& error, const Sdk::ReviewInfo& info) {
        if (error.empty())
            Modules().playReviewInfo = info;
        else
            Log::Error("request review info error:{}", error);
    });
}

void ServicesController::RateUs() {
    Log::Warning("rate us");
    // Without info from an earlier RequestReviewInfo there is nothing to launch, and the call ends
    // after its log line.
    if (!Modules().playReviewInfo)
        return;
    Sdk::Installed().Review().LaunchReview(*Modules().playReviewInfo, [](const std::string& error) {
        if (!error.empty())
            Log::Error("launch review error:{}", error);
    });
}

void ServicesController::OpenPrivacyPolicyURL() {
    config->OpenPrivacyPolicy();
}

void ServicesController::RequestUserIdfa() {
    // One successful read is enough: later calls just log the id they find.
    if (!IsBlank(m_UserIDFA))
        return Log::Warning("advertisingId {}", m_UserIDFA);
    try {
        m_UserIDFA = Sdk::Installed().AdvertisingId().ReadId();
    } catch (const std::exception& failure) {
        // The id stays blank after a failure, so the next call tries again.
        Log::Warning("{}", failure.what());
    }
}

// Packs the first two parts of a dotted version into one comparable number. For "14.5.1", stoi
// stops at the first dot and gives 14, the rest "5.1" gives 5, and the result is 14005.
int ServicesController::GetIntDeviceVerion(const std::string& version) {
    const std::string rest = version.substr(version.find('.') + 1);
    return static_cast<int>(std::int64_t{std::stoi(version)} * 1000 + std::stoi(rest == version ? "" : rest));
}

std::string ServicesController::MyEscapeURL(const std::string& url) {
    return UrlEncode(url);
}

} // namespace Vorn
