#pragma once

#include "core/hub/Controller.h"
#include "core/store/IDataService.h"

#include <map>

namespace Vorn {

/// Loads the profile when the game starts. Writes it on pause, on quit, and at the end of any frame in which SAVE_DATA
/// was raised, however often that was.
class DataController : public Controller<DataController>,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart,
                       public IEventPauseApp,
                       public IEventQuitApp {
public:
    static constexpr char PLAYER_DATA_KEY[] = "PlayerData";

    explicit DataController(std::shared_ptr<GameConfig> gameConfig) : m_GameConfig(std::move(gameConfig)) {}

    /// Registers the configuration too, because screens start without waiting for consent.
    void LocateController() override;
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override;

    /// Has the records that it loads checked as the preferences are read.
    static void ExpectStoredRecords();
    void LoadData();
    /// Writes nothing before the load, or while Game::isDebugReset is set.
    void SaveData();
    /// Gives an install from before the version history its first entry.
    static void InitUserVersionData();

    /// Registers the record stored under the key, with its values in range. Without a readable one, the registered
    /// record stays.
    template <class T>
    T& LoadData(std::string_view key) {
        if (std::optional<T> stored = Store().TryGetObject<T>(key)) {
            if constexpr (requires { stored->KeepInRange(); })
                stored->KeepInRange();
            Pool::Set(std::make_shared<T>(std::move(*stored)));
        }
        return Pool::Get<T>();
    }

    /// Has the record written under the key whenever the profile is.
    template <class T>
    void SetAutoSaveObject(const std::string& key, std::shared_ptr<T> record) {
        m_DictAutoSave[key] = [key, record] { Store().SetObject(key, *record); };
    }

protected:
    void LateUpdate() override;

private:
    static IDataService& Store();

    std::shared_ptr<GameConfig> m_GameConfig;
    std::shared_ptr<PlayerSecret> m_PlayerSecret;
    bool m_IsNeedSaveData = false;
    std::map<std::string, Action> m_DictAutoSave;
};

} // namespace Vorn
