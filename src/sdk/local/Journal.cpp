/*
 * Stores events as JSON lines in a current file and one older file. Write moves a full file aside
 * before appending, Lines reads both and Clear removes both. All three first check that the folder
 * is not a link.
 */
#include "sdk/local/Journal.h"

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

#include <algorithm>

namespace Sdk::Local {

using namespace Engine;

void Journal::Write(const std::string& kind, const std::string& name, const EventParams& params) const {
    const std::filesystem::path path = Path(false);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // Files do not follow a link, and neither does the folder they are in.
    if (std::filesystem::is_symlink(path.parent_path(), error))
        return Log::Error("Cannot write {}: its folder is a link", path.string());
    // On failure, such as a missing file, file_size returns the largest value, so the error check
    // is what prevents a pointless rename. The size is tested before appending, so the last line
    // may pass the cap.
    if (std::filesystem::file_size(path, error) >= MAX_BYTES && !error)
        std::filesystem::rename(path, Path(true), error);

    std::string line = EventParams{{"time", Clock::Now().ToIso()}, {"kind", kind}, {"name", name}}.ToJson();
    // Inserted before the closing brace, so {"name":"a"} becomes {"name":"a","params":{}}.
    line.insert(line.size() - 1, ",\"params\":" + params.ToJson());
    try {
        Files::Append(path, line + '\n');
    } catch (const std::system_error& error) {
        Log::Error("Cannot write {}", error.what());
    }
}

std::vector<std::string> Journal::Lines() const {
    std::vector<std::string> lines;
    std::error_code error;
    if (std::filesystem::is_symlink(Path(false).parent_path(), error))
        return lines;
    for (bool isOlder : {true, false}) {
        const std::string text = Files::Read(Path(isOlder), MAX_READ_BYTES).value_or("");
        for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
            // Text without a final newline still yields its last line, and a final newline adds no
            // empty one.
            end = std::min(text.find('\n', start), text.size());
            lines.push_back(text.substr(start, end - start));
        }
    }
    return lines;
}

void Journal::Clear() const {
    std::error_code ignored;
    if (std::filesystem::is_symlink(Path(false).parent_path(), ignored))
        return;
    for (bool isOlder : {true, false})
        std::filesystem::remove(Path(isOlder), ignored);
}

std::filesystem::path Journal::Path(bool isOlder) const {
    return Device::DataFolder() / "services" / (m_Name + (isOlder ? ".old.jsonl" : ".jsonl"));
}

} // namespace Sdk::Local
