// A preferences file and the encrypted values in it: the file is read as a start would read it, and every entry and
// the input itself go through the decryption.
#include "core/store/SecurityPrefs.h"
#include "engine/base/Log.h"
#include "engine/platform/host/Application.h"
#include "engine/platform/host/ScriptedPlatform.h"
#include "engine/scene/Global.h"

using namespace Engine;
using namespace Vorn;

namespace {

// Any valid secrets serve; these are not the game's.
constexpr char SECRETS[] = R"({"keySaltPassword": "00112233445566778899aabbccddeeff",
                               "cipherPassword": "ffeeddccbbaa99887766554433221100", "salt": "0123456789abcdef"})";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScriptedPlatform platform;
    static Application world(nullptr);
    static const bool isSetUp = [] {
        Log::SetFilter(LogLevel::Exception);
        platform.assetOverrides["config/secure_prefs.json"] = SECRETS;
        return true;
    }();
    (void)isSetUp;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // An unreadable file is set aside under a new name, which would fill the folder.
    for (const auto& entry : std::filesystem::directory_iterator(platform.dataFolder))
        std::filesystem::remove(entry.path());
    Files::Write(platform.dataFolder / "preferences.json", text);
    platform.Relaunch();

    SecurityPrefs::GetString("PlayerData", "");
    SecurityPrefs::GetInt("ForceSetAB", 0);
    SecurityPrefs::GetLong("lastTickPlayTime", 0);
    SecurityPrefs::GetFloat("volume", 0);
    SecurityPrefs::Decrypt(text);
    SecurityPrefs::DecryptBytes(text);
    if (SecurityPrefs::Decrypt(SecurityPrefs::Encrypt(text)) != text)
        __builtin_trap();
    SecurityPrefs::SetString("PlayerData", text);
    if (SecurityPrefs::GetString("PlayerData", "") != text && !text.empty())
        __builtin_trap();
    // Saving is left out: it syncs the disk, which would slow the search a hundredfold.
    return 0;
}
