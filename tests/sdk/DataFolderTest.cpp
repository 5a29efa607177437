#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "sdk/local/Journal.h"
#include "sdk/local/LocalAdvertisingId.h"
#include "support/EngineTest.h"

#include <fcntl.h>
#include <sys/stat.h>

using namespace Engine;
using namespace Sdk::Local;

namespace {

namespace fs = std::filesystem;

/// The local services' files, with a pipe or a link where the file should be.
class DataFolder : public EngineTest {
protected:
    ~DataFolder() override {
        if (m_Pipe >= 0)
            close(m_Pipe);
    }

    /// A pipe that is read and written by the test, so that a write that waits for a reader goes into it instead of
    /// hanging the test.
    void PutPipe(const fs::path& path) {
        fs::create_directories(path.parent_path());
        mkfifo(path.c_str(), 0644);
        m_Pipe = open(path.c_str(), O_RDWR | O_NONBLOCK);
    }
    std::string Piped() const {
        char bytes[256];
        const ssize_t count = read(m_Pipe, bytes, sizeof bytes);
        return count > 0 ? std::string(bytes, count) : "";
    }

    /// A link to a file outside the data folder that holds the text.
    void PutLink(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        Files::Write(m_Outside.Path() / "target", text);
        fs::create_symlink(m_Outside.Path() / "target", path);
    }
    std::optional<std::string> Target() const { return Files::Read(m_Outside.Path() / "target"); }

private:
    int m_Pipe = -1;
    TemporaryFolder m_Outside;
};

TEST_F(DataFolder, AJournalWritesNoPipeAndReadsNoLink) {
    const Journal journal("analytics");
    const fs::path path = Device::DataFolder() / "services" / "analytics.jsonl";
    PutPipe(path);
    journal.Write("event", "piped");
    EXPECT_EQ(Piped(), "");
    EXPECT_TRUE(Logged("Cannot write"));
    fs::remove(path);

    const std::string line = R"({"kind":"event","name":"outside"})";
    PutLink(path, line + '\n');
    EXPECT_THAT(journal.Lines(), testing::IsEmpty());
    journal.Write("event", "linked");
    EXPECT_EQ(Target(), line + '\n');

    // The same where their folder is a link.
    const fs::path elsewhere = Device::DataFolder() / "elsewhere";
    fs::remove_all(path.parent_path());
    fs::create_directory(elsewhere);
    fs::create_directory_symlink(elsewhere, path.parent_path());
    Files::Write(elsewhere / "analytics.jsonl", line + '\n');
    EXPECT_THAT(journal.Lines(), testing::IsEmpty());
    journal.Write("event", "linked");
    EXPECT_EQ(Files::Read(elsewhere / "analytics.jsonl"), line + '\n');
}

TEST_F(DataFolder, AnAdvertisingIdThatCannotBeKeptStillServesTheRun) {
    const LocalSettings settings;
    LocalAdvertisingId ids(settings);
    const fs::path path = Device::DataFolder() / LocalAdvertisingId::FILE_NAME;
    PutLink(path, "00000000-0000-4000-8000-000000000000\n");
    const std::string id = ids.ReadId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_NE(id, "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(Target(), "00000000-0000-4000-8000-000000000000\n");
    fs::remove(path);

    PutPipe(path);
    EXPECT_EQ(ids.ReadId().size(), 36u);
    EXPECT_EQ(Piped(), "");
    EXPECT_TRUE(Logged("Cannot keep the advertising id"));
}

} // namespace
