#include "engine/platform/host/PreferenceFile.h"

#include "engine/base/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Named so that no key of the game can take its place: the digest of the compact text of every other member.
constexpr char DIGEST_KEY[] = "#digest";

nlohmann::json ToObject(const PreferenceFile::Values& values) {
    auto object = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit(
            [&](const auto& value) {
                // JSON has no word for them, and a value that could not be read back would break the digest.
                if constexpr (std::is_same_v<decltype(value), const float&>)
                    if (!std::isfinite(value))
                        return;
                object[entry.first] = value;
            },
            entry.second);
    return object;
}

std::string Digest(const nlohmann::json& object) {
    return Crypto::Md5Hex(object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string ToText(const PreferenceFile::Values& values) {
    auto object = ToObject(values);
    object[DIGEST_KEY] = Digest(object);
    return object.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

struct Parsed {
    PreferenceFile::Values values;
    /// None in a file from before the digest.
    std::optional<std::string> digest;
};

std::optional<Parsed> ToValues(std::string_view text) {
    auto object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    Parsed parsed;
    if (const auto found = object.find(DIGEST_KEY); found != object.end()) {
        if (!found->is_string())
            return std::nullopt;
        parsed.digest = found->get<std::string>();
        object.erase(found);
    }
    PreferenceFile::Values& values = parsed.values;
    for (const auto& [key, value] : object.items())
        if (value.is_number_integer())
            values[key] = value.get<int>();
        else if (value.is_number())
            values[key] = value.get<float>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_null()) // How a float that is not finite was written before the digest.
            values[key] = std::numeric_limits<float>::quiet_NaN();
        else
            return std::nullopt;
    return parsed;
}

/// Whether anything stands at the path. When that cannot be told, as in a folder that cannot be searched or at a path
/// that is too long, the error says why.
bool IsThere(const fs::path& path, std::error_code& error) {
    const fs::file_type type = fs::symlink_status(path, error).type();
    if (type == fs::file_type::not_found)
        error.clear();
    return type != fs::file_type::not_found && !error;
}

} // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : m_Path(folder / "preferences.json"), m_LastGoodPath(folder / "preferences.last-good.json") {}

void PreferenceFile::SetEntryCheck(Preferences::EntryCheck check) {
    if (m_IsOpen)
        Log::Error("The preferences were read before their entries could be checked");
    m_Check = std::move(check);
}

void PreferenceFile::SetOlderFileMark(Preferences::EntryCheck isMark) {
    if (m_IsOpen)
        Log::Error("The preferences were read before files of older versions could be told");
    m_OlderFileMark = std::move(isMark);
}

const Preferences::Recovery& PreferenceFile::Recovery() {
    Opened();
    return m_Recovery;
}

const PreferenceFile::Value* PreferenceFile::Find(std::string_view key) {
    const auto found = Opened().find(key);
    return found == m_Values.end() ? nullptr : &found->second;
}

void PreferenceFile::Set(std::string_view key, Value value) {
    if (const Value* old = Find(key); !old || *old != value) {
        m_Values.insert_or_assign(std::string(key), std::move(value));
        m_Changed = true;
    }
}

void PreferenceFile::Erase(std::string_view key) {
    m_Changed |= Opened().erase(std::string(key)) > 0;
}

void PreferenceFile::Clear() {
    m_Changed |= !Opened().empty();
    m_Values.clear();
}

std::optional<PreferenceFile::Reading> PreferenceFile::Read(const fs::path& path) const {
    auto start = Files::ReadStart(path, SIZE_CAP + 1);
    if (!start)
        return std::nullopt;
    if (start->second > SIZE_CAP) {
        Log::Error("{} holds {} bytes, more than the {} that preferences may: it is not read", path.string(),
                   start->second, SIZE_CAP);
        return std::nullopt;
    }
    auto parsed = ToValues(start->first);
    if (!parsed)
        return std::nullopt;
    for (const auto& [key, value] : parsed->values)
        if (m_Check && !m_Check(key, value)) {
            Log::Error("{} holds an entry that cannot be read: {}", path.string(), key);
            return std::nullopt;
        }
    // Without the mark, a file emptied or cut down to a few entries would pass for an older version's whole file.
    if (!parsed->digest && m_OlderFileMark && std::ranges::none_of(parsed->values, [this](const auto& entry) {
            return m_OlderFileMark(entry.first, entry.second);
        })) {
        Log::Error("{} has no digest, and lacks what the files of older versions held", path.string());
        return std::nullopt;
    }
    const bool matchesDigest = !parsed->digest || *parsed->digest == Digest(ToObject(parsed->values));
    if (!matchesDigest)
        Log::Error("{} does not match its digest", path.string());
    return Reading{std::move(parsed->values), std::move(start->first), matchesDigest};
}

PreferenceFile::Values& PreferenceFile::Opened() {
    if (std::exchange(m_IsOpen, true))
        return m_Values;
    std::error_code error;
    const bool hasFile = IsThere(m_Path, error);
    if (error)
        return Unreachable(m_Path, error);
    // A copy whose entries all read though its digest is off: damage the digest did not show elsewhere, or an older
    // version that kept the digest as a value of its own. Better than nothing when no copy is whole.
    std::optional<Reading> lastResort;
    if (hasFile) {
        std::optional<Reading> reading = Read(m_Path);
        if (reading && reading->matchesDigest) {
            m_Values = std::move(reading->values);
            m_OnDisk = std::move(reading->text);
            return m_Values;
        }
        Log::Error("{} cannot be read: setting it aside", m_Path.string());
        m_ToSetAside.push_back(m_Path);
        lastResort = std::move(reading);
    }
    const bool hasLastGood = IsThere(m_LastGoodPath, error);
    if (error)
        return Unreachable(m_LastGoodPath, error);
    if (hasLastGood) {
        std::optional<Reading> reading = Read(m_LastGoodPath);
        if (reading && reading->matchesDigest) {
            Log::Warning("Using the last good preferences, {}", m_LastGoodPath.string());
            m_Values = std::move(reading->values);
            lastResort.reset();
        } else {
            Log::Error("{} cannot be read either: setting it aside", m_LastGoodPath.string());
            m_ToSetAside.push_back(m_LastGoodPath);
            if (!lastResort)
                lastResort = std::move(reading);
            m_Recovery.startedAfresh = !lastResort;
        }
    } else if (hasFile) {
        m_Recovery.startedAfresh = !lastResort;
    }
    if (lastResort) {
        Log::Warning("No copy of the preferences matches its digest: using one whose entries all read");
        m_Values = std::move(lastResort->values);
    } else if (m_Recovery.startedAfresh) {
        Log::Error("No readable preferences are left: starting anew");
    }
    // Writing the values at once puts a readable file in place of the unreadable one.
    m_Changed = hasFile || !m_Values.empty();
    Flush();
    return m_Values;
}

PreferenceFile::Values& PreferenceFile::Unreachable(const fs::path& path, const std::error_code& error) {
    Log::Error("Cannot tell whether {} is there ({}): the preferences are neither read nor saved", path.string(),
               error.message());
    m_IsReachable = false;
    m_ToSetAside.clear();
    m_Values.clear();
    return m_Values;
}

void PreferenceFile::Flush() {
    // Values that started empty would take the place of those that could not be read.
    if (!m_Changed || !m_IsReachable)
        return;
    try {
        for (; !m_ToSetAside.empty(); m_ToSetAside.erase(m_ToSetAside.begin()))
            m_Recovery.setAside.push_back(SetAside(m_ToSetAside.front()));
        KeepAsLastGood();
        const std::string text = ToText(m_Values);
        Files::Replace(m_Path, text);
        m_OnDisk = text;
        m_Changed = false;
    } catch (const std::system_error& error) {
        Log::Error("Cannot save the preferences: {}", error.what());
    }
}

fs::path PreferenceFile::FreeAsideName() const {
    for (int number = 1; number <= ASIDE_CAP; ++number) {
        const fs::path name = m_Path.parent_path() / fmt::format("preferences.unreadable-{}.json", number);
        std::error_code error;
        const bool isTaken = IsThere(name, error);
        // Only a name at which something stands is taken; where that cannot be told, no name will be free.
        if (error)
            throw fs::filesystem_error("Cannot find a name for the unreadable preferences", name, error);
        if (!isTaken)
            return name;
    }
    throw std::system_error(std::make_error_code(std::errc::file_exists),
                            fmt::format("{} unreadable preferences are kept already", ASIDE_CAP));
}

fs::path PreferenceFile::SetAside(const fs::path& path) {
    const fs::path aside = FreeAsideName();
    std::error_code error;
    // A second name is better than a move: were the process killed with the file gone, the next start would take
    // that for a new install and never look at the last good one.
    fs::create_hard_link(path, aside, error);
    if (error)
        fs::rename(path, aside);
    // The last good name is free once the copy is aside; the next good file takes it.
    else if (path == m_LastGoodPath)
        fs::remove(path);
    Log::Error("The unreadable {} is kept as {}", path.filename().string(), aside.string());
    return aside;
}

void PreferenceFile::KeepAsLastGood() {
    if (!m_OnDisk)
        return;
    const auto now = Files::ReadStart(m_Path, SIZE_CAP + 1);
    if (!now || now->first != *m_OnDisk) {
        Log::Warning("{} is not as it was written, so it is not kept as the last good one", m_Path.string());
        return;
    }
    // Linked under a draft name and renamed, the last good one is never missing.
    const fs::path draft = m_LastGoodPath.string() + ".new";
    std::error_code error;
    fs::remove(draft, error);
    fs::create_hard_link(m_Path, draft, error);
    if (!error)
        fs::rename(draft, m_LastGoodPath, error);
    if (!error)
        return;
    fs::remove(draft, error);
    // Where no link can be made, a copy written whole and renamed into place serves as well, at the cost of a write.
    try {
        Files::Replace(m_LastGoodPath, now->first);
    } catch (const std::system_error& failure) {
        // The new file is still worth saving: the last good one stays a save older.
        Log::Error("Cannot keep {} as the last good one: {}", m_Path.string(), failure.what());
    }
}

} // namespace Engine
