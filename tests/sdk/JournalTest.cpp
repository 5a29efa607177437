/*
 * Checks which lines a journal keeps when it overflows and how it writes awkward text.
 */
#include "sdk/local/Journal.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using Sdk::Local::Journal;

namespace {

using JournalTest = EngineTest;

TEST_F(JournalTest, DropsItsOldestLinesToStayWithinItsCap) {
    const Journal journal("test");
    // Each line takes over a quarter of MAX_BYTES; of the eleven, 0 to 3 are dropped and 4 to 10
    // stay, oldest first.
    for (int i = 0; i < 11; ++i)
        journal.Write("event", "number " + std::to_string(i), {{"text", std::string(Journal::MAX_BYTES / 4, 'x')}});
    const std::vector<std::string> lines = journal.Lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_NE(lines.front().find("number 4"), std::string::npos);
    EXPECT_NE(lines.back().find("number 10"), std::string::npos);
}

TEST_F(JournalTest, AnyTextStaysOnOneLine) {
    const Journal journal("test");
    // The newline is escaped, and the byte that is not UTF-8 becomes U+FFFD.
    journal.Write("event", "a\nb", {{"text", "\xff\""}});
    EXPECT_THAT(journal.Lines(), testing::ElementsAre(R"({"time":"2025-03-12T10:00:00","kind":"event","name":"a\nb",)"
                                                      "\"params\":{\"text\":\"\uFFFD\\\"\"}}"));
}

} // namespace
