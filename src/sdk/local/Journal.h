#pragma once

#include "sdk/EventParams.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Sdk::Local {

/// A JSON-lines file in the data folder that takes the place of a service's server. When it is full it replaces the
/// one older file, so the two together never hold much more than twice the cap. A failed write is logged; a file that
/// is not a regular one is neither written nor read.
class Journal {
public:
    static constexpr std::uintmax_t MAX_BYTES = 512 * 1024;
    /// A file larger than this was not written here, and is not read.
    static constexpr size_t MAX_READ_BYTES = 4 * MAX_BYTES;

    /// The file is "services/NAME.jsonl".
    explicit Journal(std::string name) : m_Name(std::move(name)) {}

    /// Writes {"time": ..., "kind": ..., "name": ..., "params": {...}}.
    void Write(const std::string& kind, const std::string& name, const EventParams& params = {}) const;
    /// Every line that is still kept, oldest first.
    std::vector<std::string> Lines() const;
    void Clear() const;

private:
    std::filesystem::path Path(bool isOlder) const;

    std::string m_Name;
};

} // namespace Sdk::Local
