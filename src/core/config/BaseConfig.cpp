/*
 * Saves a configuration through the asset registered under its file name; an unregistered name
 * does nothing.
 */
#include "core/config/BaseConfig.h"

#include "devtools/sheets/EditorHelper.h"

namespace Vorn {

void BaseConfig::SetDirtyAndSave() {
    if (const auto asset = FindConfigAsset(fileName))
        VornModules::EditorHelper::SetDirtyAndSave(*asset);
}

} // namespace Vorn
