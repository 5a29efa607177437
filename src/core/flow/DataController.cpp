#include "core/flow/DataController.h"

#include "core/config/GameConfig.h"
#include "core/store/JsonTextModule.h"
#include "core/store/SecurePrefsDataModule.h"
#include "engine/platform/Device.h"

namespace Vorn {

IDataService& DataController::Store() {
    struct SecureStore {
        JsonTextModule json;
        SecurePrefsDataModule store{json};
    };
    return Global<SecureStore>().store;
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
    if (isPause)
        SaveData();
}

void DataController::BehaviourQuitApp() {
    SaveData();
}

void DataController::LoadData() {
    LoadData<PlayerSecret>(PLAYER_DATA_KEY);
    m_PlayerSecret = Pool::Share<PlayerSecret>();
    ++m_PlayerSecret->session;
    m_PlayerSecret->lastVersion = Device::Version();
    Log::Info("Version {}", Device::Version());
}

void DataController::SaveData() {
    m_IsNeedSaveData = false;
    if (!m_PlayerSecret || GetGame().isDebugReset)
        return;
    m_PlayerSecret->SaveLastPlayTime();
    Store().SetObject(PLAYER_DATA_KEY, *m_PlayerSecret);
    for (const auto& [key, save] : m_DictAutoSave)
        save();
    Store().Save();
}

} // namespace Vorn
