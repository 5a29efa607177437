#pragma once

#include "core/hub/Controller.h"
#include "core/store/IDataService.h"
#include "engine/scene/Template.h"
#include "sdk/EventParams.h"
#include "services/ads/IAdsService.h"

#include <memory>
#include <vector>

namespace Engine {
class CanvasScaler;
}

namespace Vorn {

class BannerAds;
class IAnalyticABTestService;
class ILeaderBoardService;
class ILoginService;
class IScoreService;
class ITimeServer;
class ITimeService;
class IUserLocation;
enum class RevAdType;
struct ABTestConfig;
struct ServiceModules;
struct ServicesConfig;

namespace TrackingEvent {
class AnalyticEvent;
}

/// The services hub: the owner of every service module, and the game's one way to stores, analytics and ads.
///
/// The stores and small modules are built by the first call that needs them, so any controller may read stored data
/// in its awake step. The rest comes with this hub's own awake step, which starts the outside services one after
/// another; until then the accessors that return pointers give null. Callbacks may be empty.
class ServicesController : public Controller<ServicesController>,
                           public IEventListener,
                           public IEventAwake,
                           public IEventStart,
                           public IEventUpdate,
                           public IEventPauseApp,
                           public IEventQuitApp {
public:
    static constexpr char SERVICE_DATA_KEY[] = "ServiceData";
    static constexpr char SERVICE_FIRST_TIME[] = "ServiceFirstTime";
    static constexpr char SERVER_URL_KEY[] = "ServerUrl";
    /// A preference: the hashed id that makes this a test device of the consent service.
    static constexpr char CMP_DEVICE_HASHED_ID[] = "CMP_DEVICE_HASHED_ID";
    static constexpr char SHOW_FULL_AD[] = "show_full_ad";
    static constexpr char SHOW_REWARD_AD[] = "show_reward_ad";

    std::shared_ptr<ServicesConfig> config;
    AdsEnum bannerPos = AdsEnum::BANNER_BOTTOM;
    Template<BannerAds> canvasBanner;
    /// Hears the name of every event, last in its push. While empty, the report of every tenth ad takes its place.
    std::function<void(const std::string& eventName)> onPushEvent;

    ServicesController();
    ~ServicesController() override;

    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;
    void BehaviourPauseApp(bool isPaused) override;
    void BehaviourQuitApp() override;

    // Modules.
    void Init() { Modules(); }
    IDataService& DataNormal();
    IDataService& DataSecure();
    IJsonService& Json();
    ITimeService& Time();
    ITimeServer& TimeServer();
    IUserLocation& Location();
    IDataService* DataRemote();
    IAdsService* Ads();
    IAnalyticABTestService* ABTest();
    ILeaderBoardService* LeaderBoard();
    IScoreService* Score();
    ILoginService* Login();

    bool IsNewInstall() const { return m_IsNewInstall; }
    /// Writes the services' records and flushes both stores.
    void SaveData();
    /// Raises a start-up event, or keeps it for the start step when that has not come yet.
    void RaiseInitEvent(const std::string& gameEvent);
    void RequestTimeServer();
    void SetUpAbTest(const ABTestConfig* test) { SetUpAbTest(test, m_IsNewInstall); }
    void SetUpAbTest(const ABTestConfig* test, bool isNewInstall);

    // Analytics. Every push adds "count", "Dx", "Dy" and "cumulative_revenue".
    void PushEvent(const TrackingEvent::AnalyticEvent& event);
    void PushEvent(const std::string& eventName, float value = 1, Sdk::EventParams params = {});
    void PushEvent(const std::string& eventName, const std::string& position, float value,
                   Sdk::EventParams params = {});
    void PushCachedEvents();
    void SetUserProperty(const std::string& name, const std::string& property);
    /// How often the event was pushed on this install.
    int GetEventCount(const std::string& eventName);
    void SendATTAnalytic(const std::string& eventName);

    // Ad revenue, in US dollars.
    void InitMilestoneAd();
    /// Does nothing: the event table alone names the milestones.
    void AddListMilestoneAd(RevAdType, const std::vector<int>&) {}
    void PushEventMilestoneAd(RevAdType type, int count);
    void PushFBLogPurchase();
    /// Takes the revenue since the last purchase report.
    float GetValueToSum();
    void SetRevAllAd(float value);
    float GetRevAllAd();
    /// The power of ten that groups a count: 10 up to 99, 100 up to 999, and so on.
    static int GetMilestone(int number);
    /// Has the records that the hub loads checked as the preferences are read.
    static void ExpectStoredRecords();

    // Ads.
    /// The reward is granted in `closeCallback`. With no ad ready a toast shows and neither callback runs; neither
    /// does when the player closes the ad early.
    void ShowRewardAds(Action closeCallback, Action skipCallback = {}, bool isResetInterCD = false);
    bool IsRewardLoaded();
    /// In every form of the interstitial `closeCallback` runs exactly once, and last, whether an ad showed or not.
    void ShowFullAds(Action closeCallback, Action canShowCallback = {}, Action cantShowCallback = {},
                     const std::string& position = {});
    void ShowFullAds(const std::string& position, Action closeCallback);
    /// True when an interstitial was asked for: ads are on, and the last one is `timeCondition` real seconds ago.
    bool ShowFullAdsWithTime(float timeCondition, Action closeCallback, Action canShowCallback = {},
                             const std::string& position = {});
    void ShowFullAdsWithTime(float timeCondition, const std::string& position, Action closeCallback);
    bool ShowFullAdsWithTimeAndCondition(bool condition, float timeCondition, Action closeCallback,
                                         Action canShowCallback = {}, const std::string& position = {});
    /// The interstitial in front of a navigation: gated by the feature flags, and reported under `placement`. `onShown`
    /// runs just before `navigate` when one was shown.
    void ShowFullAdsBefore(const std::string& placement, Action navigate, Action onShown = {});
    bool IsCanShowFullAds();
    bool IsCanShowFullAdsWithTime(float timeCondition);
    void ResetTimeShowFullAds();
    bool IsConfigNoAds() const;
    void ActiveNoAds(bool isActive);
    void SetActiveBanner(AdsEnum bannerType, bool isActive);
    /// In the units of the scaler's canvas.
    float GetBannerHeight(const CanvasScaler& canvasScaler);
    void ShowWhiteBanner();

    // Support.
    void SaveLogToFile();
    void SendEmail();
    void RateUs();
    void OpenPrivacyPolicyURL();
    /// These two do nothing: only iOS has a tracking prompt, and a settings page on which to change the answer.
    void RequestATT() {}
    void OpenAppSetingIos() {}
    void RequestUserIdfa();
    const std::string& UserIDFA() const { return m_UserIDFA; }
    bool IsHaveIDFA() const { return !m_UserIDFA.empty(); }
    /// "12.5.3" gives 12005. Throws unless the text starts with two numbers.
    static int GetIntDeviceVerion(const std::string& version);
    static std::string MyEscapeURL(const std::string& url);
    static void SafeInvoke(const Action& action) { Invoke(action); }
    static void DoActionIfNotNull(const void* object, const Action& action) { Invoke(object ? action : nullptr); }

private:
    /// Binds them on the first call.
    ServiceModules& Modules();
    void InitBindingInjection();
    Routine CountSeconds();
    void OnTimeAnswer(bool isSuccess);

    // The start-up chain, in order.
    void InitServices();
    void InitSinks();
    void SetPushCustomEventFirebase();
    void RequestCMP();
    void OnConsentInfoUpdated(const std::string& error);
    void LoadForm();
    void EndConsentWait(const std::string& error);
    Routine CheckConsentStatus();
    void InitAnalyticAndSetupAbTest();
    void InitSDKAfterATT(bool isHaveIDFA);
    void InitAdsAfterGDPR();
    void RequestReviewInfo();

    void PushAdCountMilestones(const std::string& eventName);
    int FullScreenAdCount();
    bool IsInterstitialOff();
    bool IsCoolDownOver(float timeCondition) const;
    void ShowFullScreen(AdsEnum adsType, AdsCallback onResult);
    void CountRewardAd();
    void CountFullAd(const std::string& position);
    Routine PreloadAds();

    std::unique_ptr<ServiceModules> m_Modules;
    bool m_IsInitAwake = false;
    bool m_IsNewInstall = true;
    bool m_IsInitializing = true;
    std::vector<std::string> m_InitEvents;
    /// No consent form will be shown.
    bool m_IsCMPDontShow = false;
    /// Real time; negative before the first interstitial.
    double m_LastFullAdsTime = -1;
    std::string m_UserIDFA;
};

} // namespace Vorn
