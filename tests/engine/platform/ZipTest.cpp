/*
 * Checks ZipArchive against archives that libzip writes during the test. MakeArchive returns a
 * whole archive as a string of bytes, the tests hand it to ZipArchive intact or damaged, and
 * Chunks collects what Read passes to its callback. The entries are listed in the order in which
 * MakeArchive adds them, so the tests pick them by index.
 */
#include "engine/platform/Zip.h"
#include "engine/platform/Files.h"

#include <gmock/gmock.h>
#include <zip.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Field;

/// An archive written by the library itself, with one compressed file, one stored empty file and a folder.
std::string MakeArchive(const std::string& text) {
    const TemporaryFolder folder;
    const std::string path = (folder.Path() / "made.zip").string();
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_dir_add(archive, "levels/", ZIP_FL_ENC_UTF_8);
    // The last argument of 0 leaves the buffer with the caller, and libzip reads it no later than
    // zip_close, so the text has to stay alive until then.
    zip_file_add(archive, "levels/L1.csv", zip_source_buffer(archive, text.data(), text.size(), 0), ZIP_FL_ENC_UTF_8);
    const zip_int64_t empty = zip_file_add(archive, "empty", zip_source_buffer(archive, "", 0, 0), ZIP_FL_ENC_UTF_8);
    zip_set_file_compression(archive, empty, ZIP_CM_STORE, 0);
    // Closing is what writes the file, so reading it back has to come after this call.
    zip_close(archive);
    return Files::Read(path).value();
}

std::vector<std::string> Chunks(const ZipArchive& archive, size_t index, size_t chunkSize) {
    std::vector<std::string> chunks;
    archive.Read(archive.Entries().at(index), chunkSize, [&](std::string_view chunk) { chunks.emplace_back(chunk); });
    return chunks;
}

TEST(Zip, ListsItsEntriesAndUnpacksThemInPieces) {
    const std::string text(2500, 'x');
    const ZipArchive archive(MakeArchive(text));
    ASSERT_THAT(archive.Entries(), ElementsAre(Field(&ZipArchive::Entry::name, "levels/"),
                                               Field(&ZipArchive::Entry::name, "levels/L1.csv"),
                                               Field(&ZipArchive::Entry::name, "empty")));
    EXPECT_TRUE(archive.Entries()[0].IsFolder());
    EXPECT_FALSE(archive.Entries()[1].IsFolder());
    EXPECT_THAT(Chunks(archive, 1, 1000),
                ElementsAre(text.substr(0, 1000), text.substr(1000, 1000), text.substr(2000)));
    // An empty file leads to no call at all, rather than to one call with an empty chunk.
    EXPECT_THAT(Chunks(archive, 2, 1000), ElementsAre());
    // A chunk size of 0 still moves on.
    EXPECT_EQ(Chunks(archive, 1, 0).size(), text.size());
}

TEST(Zip, ADamagedArchiveOrEntryThrows) {
    const std::string whole = MakeArchive("a line of level text, long enough to be compressed, compressed, compressed");
    for (const std::string& damaged :
         {std::string(), std::string("PK\3\4 not really"), whole.substr(0, whole.size() / 2)})
        EXPECT_THROW(ZipArchive{damaged}, std::runtime_error);

    // The directory at the end still reads, but the compressed bytes of the entry are garbled.
    std::string garbled = whole;
    // The first match is the name in the entry's own header, ahead of the directory. The name is
    // 13 characters long, so the garbling starts right behind it.
    const size_t data = garbled.find("levels/L1.csv") + 13;
    for (size_t i = data; i < data + 20; ++i)
        garbled[i] = static_cast<char>(~garbled[i]);
    const ZipArchive archive(garbled);
    EXPECT_THROW(Chunks(archive, 1, 64), std::runtime_error);
}

} // namespace
} // namespace Engine
