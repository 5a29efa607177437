#include "sdk/local/Journal.h"

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"

#include <fstream>

namespace Sdk::Local {

using namespace Engine;

void Journal::Write(const std::string& kind, const std::string& name, const EventParams& params) const {
    const std::filesystem::path path = Path(false);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (std::filesystem::file_size(path, error) >= MAX_BYTES && !error)
        std::filesystem::rename(path, Path(true), error);

    std::string line = EventParams{{"time", Clock::Now().ToIso()}, {"kind", kind}, {"name", name}}.ToJson();
    line.insert(line.size() - 1, ",\"params\":" + params.ToJson());
    if (!(std::ofstream(path, std::ios::app) << line << std::endl))
        Log::Error("Cannot write {}", path.string());
}

std::vector<std::string> Journal::Lines() const {
    std::vector<std::string> lines;
    for (bool isOlder : {true, false}) {
        std::ifstream file(Path(isOlder));
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
    }
    return lines;
}

void Journal::Clear() const {
    std::error_code ignored;
    for (bool isOlder : {true, false})
        std::filesystem::remove(Path(isOlder), ignored);
}

std::filesystem::path Journal::Path(bool isOlder) const {
    return Device::DataFolder() / "services" / (m_Name + (isOlder ? ".old.jsonl" : ".jsonl"));
}

} // namespace Sdk::Local
