#pragma once

#include "core/Vorn.h"
#include "engine/scene/Component.h"

namespace VornModules {

class CheatCode;
class NotificationBehaviour;
namespace GoogleSheetToCSV {
class Module;
}

/// The host of the developer modules. On waking it publishes those that are below it, so that any code can reach them,
/// and sets the frame rate and the log filter. A second host destroys itself.
class ModuleController : public Component {
public:
    /// In the plain store: 1 lets every log message through.
    static constexpr const char* LOG_ENABLED_KEY = "LOG_ENABLED";

    // Empty until the host has woken.
    static Ref<ModuleController> Instance();
    static Ref<CheatCode> GetCheatCode();
    static Ref<GoogleSheetToCSV::Module> GetGoogleSheetToCsv();
    static Ref<NotificationBehaviour> GetNotificationBehaviour();

private:
    void Awake() override;
    static void InitConstParam();
};

} // namespace VornModules
