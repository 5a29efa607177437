/*
 * Builds requests to the sheet relay, waits for them, reads and masks its replies, and writes
 * assets back to their JSON sources. Address, token and source folder come from DevToolsConfig.
 */
#include "devtools/sheets/EditorHelper.h"

#include "devtools/DevToolsConfig.h"
#include "engine/base/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Global.h"

#include <nlohmann/json.hpp>

namespace VornModules {

HttpRequest EditorHelper::GetWebRequestCsvFromAuthUrl(const std::string& sheetUrl) {
    const auto& config = Global<DevToolsConfig>();
    const Json body{{"token", config.relayToken}, {"sheetUrl", sheetUrl}, {"format", "jsonarray"}};
    HttpRequest request = HttpRequest::Post(config.relayHost + "/google-middle-man", body.dump(), "application/json");
    request.timeoutSeconds = config.relayTimeoutSeconds;
    return request;
}

// Keeps a reference, so the request has to outlive the routine. Being done does not mean that it
// succeeded.
Routine EditorHelper::SendAndWait(HttpRequest& request) {
    request.Send();
    while (!request.IsDone())
        co_await Wait::NextFrame();
}

std::optional<Sheet> EditorHelper::ReadRows(std::string_view reply) {
    const Json tree = ParseJson(reply);
    return tree.is_null() ? std::nullopt : std::optional(tree.get<Sheet>());
}

std::string EditorHelper::WithoutToken(std::string text) {
    const std::string& token = Global<DevToolsConfig>().relayToken;
    // An empty token would be found at the same place for ever, hence the check. The mask is as
    // long as the token, so the search goes on right behind it.
    for (size_t at = 0; !token.empty() && (at = text.find(token, at)) != std::string::npos; at += token.size())
        text.replace(at, token.size(), token.size(), '*');
    return text;
}

void EditorHelper::SetDirtyAndSave(const Vorn::ConfigAsset& asset) {
    if (!Device::IsEditor())
        return;
    // The source folder is looked for beside the resource folder, not inside it.
    const auto sources = Resources::Folder().parent_path() / Global<DevToolsConfig>().assetSourceFolder;
    Files::Replace(sources / "config" / (asset.name + ".json"), ToJsonTree(asset.record).dump(2) + '\n');
}

} // namespace VornModules
