#include "scene/devtools/DevToolsLayout.h"

#include "devtools/DevToolsConfig.h"
#include "devtools/ModuleController.h"
#include "devtools/console/CheatCode.h"
#include "devtools/overlays/LogViewer.h"
#include "devtools/overlays/ShowFPS.h"
#include "devtools/sheets/SheetDownload.h"
#include "engine/scene/Global.h"
#include "scene/AddNamed.h"
#include "services/notifications/NotificationBehaviour.h"

using namespace VornModules;

namespace Vorn {

void BuildDevTools(Node& root) {
    // Read now, so that a slip in the file stops the start like one in any other.
    Global<DevToolsConfig>();
    Node& host = AddNamed<ModuleController>(root).GetNode();
    Node& console = AddNamed<CheatCode>(host).GetNode();
    AddNamed<LogViewer>(console).GetNode().SetActive(false);
    AddNamed<ShowFPS>(console).GetNode().SetActive(false);
    host.AddChild("GoogleSheetToCSV").Add<GoogleSheetToCSV::Module>();
    AddNamed<NotificationBehaviour>(host);
}

} // namespace Vorn
