/*
 * Checks that the plain and the secure store keep typed values behind one interface, that a
 * damaged secure entry reads as if it were absent, and that pictures are found by the right
 * loader. Damage is made by writing straight to the preferences under the stored name, past the
 * secure store.
 */
#include "core/profile/PlayerSecret.h"
#include "core/store/JsonTextModule.h"
#include "core/store/LoadResource.h"
#include "core/store/PrefsDataModule.h"
#include "core/store/SecurePrefsDataModule.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Vorn {
namespace {

class StoreTest : public EngineTest {
protected:
    /// The name and the value of the only preference.
    std::pair<std::string, std::string> OnlyEntry() {
        // The entry is read from the file, so it has to be saved first. The file's own digest is
        // taken out to leave the one preference.
        secure.Save();
        Json file = ParseJson(Files::Read(Device::DataFolder() / "preferences.json").value());
        file.erase("#digest");
        EXPECT_EQ(file.size(), 1u);
        return {file.begin().key(), file.begin().value()};
    }

    // Declared first because both stores are built with it.
    JsonTextModule json;
    PrefsDataModule plain{json};
    SecurePrefsDataModule secure{json};
};

TEST_F(StoreTest, BothStoresKeepTypedValuesAndFallBack) {
    // Both stores use the same names. The secure one must still give the fallback for "flag" after
    // the plain one has set it, so they do not read each other's entries.
    for (IDataService* store : std::initializer_list<IDataService*>{&plain, &secure}) {
        EXPECT_TRUE(store->GetBool("flag", true));
        store->SetBool("flag", false);
        EXPECT_FALSE(store->GetBool("flag", true));
        store->SetInt("number", -7);
        EXPECT_EQ(store->GetInt("number", 0), -7);
        store->SetFloat("fraction", 0.1f);
        EXPECT_EQ(store->GetFloat("fraction", 0), 0.1f);
        store->SetObject("list", std::vector{1, 2});
        EXPECT_EQ(store->GetObject("list", std::vector{9}), (std::vector{1, 2}));

        // Text of the wrong shape gives the fallback or nothing and does not throw: an object is
        // no int, and "high" is no level number.
        store->SetString("text", R"({"level":"high"})");
        EXPECT_EQ(store->GetInt("text", 3), 3);
        EXPECT_FALSE(store->TryGetObject<PlayerSecret>("text"));
    }
    // Setting an empty text removes the key from the secure store and leaves the others.
    secure.SetString("text", "");
    EXPECT_FALSE(secure.HasKey("text"));
    EXPECT_TRUE(secure.HasKey("number"));
}

TEST_F(StoreTest, ADamagedEntryReadsAsAbsent) {
    secure.SetString("key", "a value that fills more than one block");
    const auto [name, value] = OnlyEntry();
    // No base64, a text cut short, one too short to end in a hash, and one whose hash belongs to
    // other text.
    std::vector<std::string> damaged = {"not base64!", value.substr(0, 24), SecurityPrefs::Encrypt("short"),
                                        SecurityPrefs::Encrypt("edited" + SecurityPrefs::MakeHash("original"))};
    // Changes one character at a time. The last four are left out, since bits beside the padding
    // can change there without changing the decoded bytes.
    for (size_t index = 0; index + 4 < value.size(); ++index)
        damaged.emplace_back(value)[index] = value[index] == 'A' ? 'B' : 'A';
    for (const std::string& entry : damaged) {
        Preferences::SetString(name, entry);
        EXPECT_EQ(secure.GetString("key", "absent"), "absent") << entry;
    }
}

// Each loader looks only for its own ending, so the binary one does not find "a", which exists as
// a png. An empty name gives no picture.
TEST_F(StoreTest, PicturesLoadFromTheirOwnKindOfResource) {
    const std::string onePixel =
        Crypto::FromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGNgZGIGAAAOAAfXb+R4AAAAAElFTkSuQmCC")
            .value();
    platform.assetOverrides["resources/a.png"] = onePixel;
    platform.assetOverrides["resources/b.bytes"] = onePixel;
    EXPECT_EQ(EngineLoadResource().LoadTexture2D("a").value().pixels, (std::vector<uint8_t>{1, 2, 3, 255}));
    EXPECT_TRUE(BinaryLoadResource().LoadTexture2D("b"));
    EXPECT_FALSE(BinaryLoadResource().LoadTexture2D("a"));
    EXPECT_FALSE(EngineLoadResource().LoadTexture2D(""));
}

} // namespace
} // namespace Vorn
