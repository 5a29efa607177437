/*
 * Loads the stored profile on awake, repairs what the game relies on, and writes it back with the
 * other records. The member m_PlayerSecret shares the object registered in the Pool, so changes
 * made through the Pool are what gets saved. A SAVE_DATA event only sets a flag, which LateUpdate
 * turns into a single write; pausing and quitting write at once.
 */
#include "core/flow/DataController.h"

#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "core/flow/GamePlayGroup.h"
#include "core/store/SecurePrefsDataModule.h"
#include "engine/platform/Device.h"
#include "services/ServicesController.h"
#include "services/abtest/UserVersionData.h"

namespace Vorn {

IDataService& DataController::Store() {
    return Services().DataSecure();
}

void DataController::LocateController() {
    Controller::LocateController();
    Pool::Set(m_GameConfig);
}

void DataController::BehaviourAwake() {
    LoadData();
}

void DataController::BehaviourStart() {
    EventController::RaiseEvent(EventList::NONE);
}

void DataController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventList::SAVE_DATA)
        m_IsNeedSaveData = true;
}

void DataController::LateUpdate() {
    if (m_IsNeedSaveData)
        SaveData();
}

void DataController::BehaviourPauseApp(bool isPause) {
    GetGamePlayData().OnPauseApp(isPause);
    if (isPause)
        SaveData();
}

void DataController::BehaviourQuitApp() {
    GetGamePlayData().OnQuitApp();
    SaveData();
}

void DataController::ExpectStoredRecords() {
    ExpectStoredRecord<PlayerSecret>(PLAYER_DATA_KEY);
    // An older file without the profile has no progress to lose by being set aside; taking a damaged one for such a
    // file would put a new profile in place of the last good one.
    SecurityPrefs::ExpectInOlderFiles(PLAYER_DATA_KEY);
    ExpectStoredRecord<UserVersionData>(UserVersionData::KEY);
}

void DataController::LoadData() {
    LoadData<PlayerSecret>(PLAYER_DATA_KEY);
    LoadData<UserVersionData>(UserVersionData::KEY);
    // Taken only after the load, because loading a stored record registers a new object in place
    // of the old one.
    m_PlayerSecret = Pool::Share<PlayerSecret>();
    ShopConfig::OwnFirstItems(*m_PlayerSecret);
    // Follows OwnFirstItems, so the item 0 that it may fall back to is already owned.
    m_GameConfig->shopConfig->KeepItemsInUse(*m_PlayerSecret);
    ++m_PlayerSecret->session;
    m_PlayerSecret->lastVersion = Device::Version();
    Log::Info("Version {}", Device::Version());
}

void DataController::SaveData() {
    // Cleared first, so a request raised during the write is kept for a later one.
    m_IsNeedSaveData = false;
    if (!m_PlayerSecret || GetGame().isDebugReset)
        return;
    // Stamped before the profile is handed to the store, so that the time is part of it.
    m_PlayerSecret->SaveLastPlayTime();
    Store().SetObject(PLAYER_DATA_KEY, *m_PlayerSecret);
    Store().SetObject(UserVersionData::KEY, Pool::Get<UserVersionData>());
    for (const auto& [key, save] : m_DictAutoSave)
        save();
    Services().SaveData();
}

void DataController::InitUserVersionData() {
    // Only an empty history gets the entry, so calling this again adds nothing.
    if (auto& history = Pool::Get<UserVersionData>(); history.IsEmpty())
        history.AddUserVersion({"0.9.0", "AB_20231130_v1"}, false);
}

} // namespace Vorn
