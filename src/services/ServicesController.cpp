/*
 * Builds the service modules on first demand, starts them in the awake step and saves their
 * records on pause, on quit and on request. The accessors go through Modules(), so whichever is
 * called first binds the modules and loads the stored records. Events given to RaiseInitEvent
 * before the start step wait in a queue that BehaviourStart empties. OnEventRaise carries the
 * start-up on from there, sending cached pushes, loading remote settings and loading ads as each
 * service reports in.
 */
#include "services/ServicesController.h"

#include "core/store/SecurePrefsDataModule.h"
#include "engine/scene/MainThreadQueue.h"
#include "engine/scene/Routine.h"
#include "services/ServiceModules.h"
#include "services/support/SaveLog.h"

namespace Vorn {
namespace {

constexpr float TIME_POLL_SECONDS = 60;

template <class Record>
std::shared_ptr<Record> LoadRecord(IDataService& store, const char* key) {
    auto record = std::make_shared<Record>(store.GetObject(key, Record()));
    // Checked at compile time, so a record type without KeepInRange loads as it is. The repair
    // comes before the Pool gets the record, so its users share the corrected object.
    if constexpr (requires { record->KeepInRange(); })
        record->KeepInRange();
    Pool::Set(record);
    return record;
}

} // namespace

// Defined here, where ServiceModules is complete: the header only declares it, and unique_ptr
// needs the whole type to delete it.
ServicesController::ServicesController() = default;
ServicesController::~ServicesController() = default;

void ServicesController::ExpectStoredRecords() {
    // Keys and types must match those in InitBindingInjection and SaveData; a record added there
    // needs a line here too.
    ExpectStoredRecord<ServiceData>(SERVICE_DATA_KEY);
    ExpectStoredRecord<AnalyticSaveData>(BaseAnalyticModule::ANALYTIC_DATA_KEY);
}

ServiceModules& ServicesController::Modules() {
    if (!m_Modules)
        InitBindingInjection();
    return *m_Modules;
}

void ServicesController::InitBindingInjection() {
    // Must be assigned before the lines below: DataSecure() calls Modules(), which would start
    // binding again while the pointer is null. The config has to be set by now, as it is
    // dereferenced.
    m_Modules = std::make_unique<ServiceModules>(*this, *config);
    const AdjustAnalyticEventConfig* table = config->adjustEventConfig.get();
    m_Modules->serviceData = LoadRecord<ServiceData>(DataSecure(), SERVICE_DATA_KEY);
    m_Modules->serviceData->Init(
        table, [this](const auto& name, float value, auto params) { PushEvent(name, value, params); });
    m_Modules->analyticSaveData = LoadRecord<AnalyticSaveData>(DataSecure(), BaseAnalyticModule::ANALYTIC_DATA_KEY);
    InitMilestoneAd();
}

void ServicesController::BehaviourAwake() {
    if (std::exchange(m_IsInitAwake, true))
        return;
    SaveLog::Capture(*this);
    // The queue takes the thread that makes it for the main one.
    Global<MainThreadQueue>();
    InitServices();

    TimeServer().SetServerURL(DataSecure().GetString(SERVER_URL_KEY, TimeServerModule::RequestUrl(config->hosts.time)));
    TimeServer().SetCheckType(Modules().serviceData->timeCheckType);
    // Comes after the address and the check type, so both are set before polling begins.
    TimeServer().RequestTimeAuto(TIME_POLL_SECONDS, [this](bool isSuccess) { OnTimeAnswer(isSuccess); });
    StartRoutine(CountSeconds());
    RequestReviewInfo();
}

void ServicesController::BehaviourStart() {
    // Cleared first, or RaiseInitEvent would queue each event again instead of raising it.
    m_IsInitializing = false;
    // The exchange gives the loop its own list, in the order the events came, and leaves the
    // member empty.
    for (const std::string& gameEvent : std::exchange(m_InitEvents, {}))
        RaiseInitEvent(gameEvent);
}

void ServicesController::BehaviourUpdate(float) {
    Global<MainThreadQueue>().Drain();
}

void ServicesController::BehaviourPauseApp(bool isPaused) {
    if (isPaused)
        SaveData();
}

void ServicesController::BehaviourQuitApp() {
    SaveData();
}

void ServicesController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventList::Service::FACEBOOK_LOADED) {
        PushCachedEvents();
    } else if (gameEvent == EventList::Service::FIREBASE_LOADED) {
        PushCachedEvents();
        // The start-up chain has to make the remote store before this event. The callback's event
        // is only queued if the start step has not come, so SetPushCustomEventFirebase can run
        // before its listeners do.
        DataRemote()->Load([this] {
            RaiseInitEvent(EventList::Service::REMOTE_CONFIG_LOADED);
            SetPushCustomEventFirebase();
        });
    } else if (gameEvent == EventList::Service::INIT_AD_DONE) {
        Ads()->Load(bannerPos, nullptr);
        SetActiveBanner(bannerPos, true);
        StartRoutine(PreloadAds());
    } else if (gameEvent == EventList::Service::ON_ADD_ANALYTIC_SAVE_DATA) {
        SaveData();
    }
}

void ServicesController::RaiseInitEvent(const std::string& gameEvent) {
    if (m_IsInitializing)
        m_InitEvents.push_back(gameEvent);
    else
        EventController::RaiseEvent(gameEvent, {.sender = this});
}

void ServicesController::SaveData() {
    // Both records go into the secure store before it is saved, so that save covers their current
    // values.
    DataSecure().SetObject(SERVICE_DATA_KEY, *Modules().serviceData);
    DataSecure().SetObject(BaseAnalyticModule::ANALYTIC_DATA_KEY, *Modules().analyticSaveData);
    DataNormal().Save();
    DataSecure().Save();
}

Routine ServicesController::CountSeconds() {
    for (;;) {
        co_await Wait::RealSeconds(1);
        EventController::RaiseEvent(EventList::Service::COUNT_ONE_SEC, {.sender = this});
    }
}

void ServicesController::RequestTimeServer() {
    TimeServer().RequestTimeNow([this](bool isSuccess) { OnTimeAnswer(isSuccess); });
}

void ServicesController::OnTimeAnswer(bool isSuccess) {
    if (!isSuccess)
        return;
    // Retention is updated before the event, so listeners find it current. Polling and
    // RequestTimeServer both end here, and a failed answer leaves things as they were.
    Modules().retention.UpdateTimeNow();
    EventController::RaiseEvent(EventList::Service::UPDATE_TIME_SERVER);
}

IDataService& ServicesController::DataNormal() {
    return Modules().dataNormal;
}

IDataService& ServicesController::DataSecure() {
    return Modules().dataSecure;
}

IJsonService& ServicesController::Json() {
    return Modules().json;
}

ITimeService& ServicesController::Time() {
    return Modules().time;
}

ITimeServer& ServicesController::TimeServer() {
    return Modules().timeServer;
}

IUserLocation& ServicesController::Location() {
    return Modules().location;
}

IDataService* ServicesController::DataRemote() {
    // Like the pointer accessors below, this lends the module and the hub keeps ownership. Ask
    // again later instead of holding on to an early null.
    return Modules().dataRemote.get();
}

IAdsService* ServicesController::Ads() {
    return Modules().ads.get();
}

IAnalyticABTestService* ServicesController::ABTest() {
    return Modules().abTest.get();
}

ILeaderBoardService* ServicesController::LeaderBoard() {
    return Modules().leaderBoard.get();
}

IScoreService* ServicesController::Score() {
    return Modules().score.get();
}

ILoginService* ServicesController::Login() {
    return Modules().login.get();
}

} // namespace Vorn
