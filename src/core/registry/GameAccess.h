#pragma once

#include "core/registry/Controllers.h"
#include "core/registry/Pool.h"

namespace Vorn {

class EffectGroup;
class Game;
class GameConfig;
class GamePlayGroup;
class PlayerSecret;
class ServicesController;
class UIGroup;

namespace Zoomjam {
class ZoomjamGroup;
}
namespace Unpuzzle {
class UnpuzzleGroup;
}
namespace DriveOut {
class DriveOutGroup;
}
namespace Settings {
class AudioController;
class HapticController;
} // namespace Settings

/// The way to the game's shared objects, for whatever derives from it. Each accessor reads the registries anew, and
/// throws when a scene object or the configuration is not registered.
///
/// The templates take no arguments. They are templates so that this header need include none of the classes: only a
/// file that calls an accessor needs the header of the class named in its default.
struct GameAccess {
    static PlayerSecret& PlayerData();
    static Game& GetGame();

    static ServicesController& Services() { return Controllers::Require<ServicesController>(); }
    static Settings::AudioController& GetAudioController() { return Controllers::Require<Settings::AudioController>(); }
    static Settings::HapticController& GetHapticController() {
        return Controllers::Require<Settings::HapticController>();
    }

    template <class T = GameConfig>
    static T& Config() {
        return Pool::Get<T>();
    }

    template <class T = UIGroup>
    static T& UI() {
        return Pool::Get<T>();
    }

    template <class T = EffectGroup>
    static T& Effect() {
        return Pool::Get<T>();
    }

    template <class T = GamePlayGroup>
    static T& GamePlay() {
        return Pool::Get<T>();
    }

    template <class T = GamePlayGroup>
    static auto& GetGamePlayData() {
        return *Pool::Get<T>().gamePlayData;
    }

    template <class T = Zoomjam::ZoomjamGroup>
    static T& GetZoomjam() {
        return Pool::Get<T>();
    }

    template <class T = Zoomjam::ZoomjamGroup>
    static auto& GetZoomjamLevel() {
        return *Pool::Get<T>().zoomjamLevel;
    }

    template <class T = Zoomjam::ZoomjamGroup>
    static auto& GetZoomjamData() {
        return *Pool::Get<T>().zoomjamData;
    }

    template <class T = Zoomjam::ZoomjamGroup>
    static auto& ZoomjamElements() {
        return Pool::Get<T>().zoomjamElements;
    }

    template <class T = GameConfig>
    static auto& GetZoomjamLevelConfig() {
        return *Pool::Get<T>().zoomjamLevelConfig;
    }

    template <class T = GameConfig>
    static auto& GetZoomjamGroupConfig() {
        return *Pool::Get<T>().zoomjamGroupConfig;
    }

    template <class T = Unpuzzle::UnpuzzleGroup>
    static T& GetUnpuzzle() {
        return Pool::Get<T>();
    }

    template <class T = Unpuzzle::UnpuzzleGroup>
    static auto& GetUnpuzzleLevel() {
        return *Pool::Get<T>().unpuzzleLevel;
    }

    template <class T = GameConfig>
    static auto& GetUnpuzzleConfig() {
        return *Pool::Get<T>().unpuzzleConfig;
    }

    template <class T = DriveOut::DriveOutGroup>
    static T& GetDriveOut() {
        return Pool::Get<T>();
    }

    template <class T = DriveOut::DriveOutGroup>
    static auto& GetDriveOutLevel() {
        return *Pool::Get<T>().driveOutLevel;
    }

    template <class T = GameConfig>
    static auto& GetDriveOutConfig() {
        return *Pool::Get<T>().driveOutConfig;
    }

    /// Has the profile written at the end of this frame.
    static void RequestSave();
};

} // namespace Vorn
