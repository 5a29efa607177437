#include "engine/platform/host/PreferenceFile.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::optional<PreferenceFile::Values> ReadValues(const fs::path& path) {
    const auto object = nlohmann::json::parse(Files::Read(path).value_or(""), nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    PreferenceFile::Values values;
    for (const auto& [key, value] : object.items())
        if (value.is_number_integer())
            values[key] = value.get<int>();
        else if (value.is_number())
            values[key] = value.get<float>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else if (!value.is_null()) // Null is how a float that is not finite was written.
            return std::nullopt;
    return values;
}

std::string ToText(const PreferenceFile::Values& values) {
    auto object = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    return object.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

} // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : m_Path(folder / "preferences.json"), m_LastGoodPath(folder / "preferences.last-good.json") {
    std::error_code error;
    if (fs::status(m_Path, error).type() == fs::file_type::not_found)
        return;
    if (auto values = ReadValues(m_Path)) {
        m_Values = std::move(*values);
        return;
    }
    Log::Error("{} cannot be read: setting it aside and using the last good preferences", m_Path.string());
    m_Values = ReadValues(m_LastGoodPath).value_or(Values{});
    m_Changed = m_Unreadable = m_MustSetAside = true;
    Flush();
}

const PreferenceFile::Value* PreferenceFile::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? nullptr : &found->second;
}

void PreferenceFile::Set(std::string_view key, Value value) {
    if (const Value* old = Find(key); !old || *old != value) {
        m_Values.insert_or_assign(std::string(key), std::move(value));
        m_Changed = true;
    }
}

void PreferenceFile::Erase(std::string_view key) {
    m_Changed |= m_Values.erase(std::string(key)) > 0;
}

void PreferenceFile::Clear() {
    m_Changed |= !m_Values.empty();
    m_Values.clear();
}

void PreferenceFile::Flush() {
    if (!m_Changed)
        return;
    try {
        if (m_MustSetAside)
            SetAside();
        if (!m_Unreadable)
            KeepAsLastGood();
        Files::Replace(m_Path, ToText(m_Values));
        m_Changed = m_Unreadable = false;
    } catch (const std::system_error& error) {
        Log::Error("Cannot save the preferences: {}", error.what());
    }
}

void PreferenceFile::SetAside() {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = m_Path.parent_path() / fmt::format("preferences.unreadable-{}.json", number);
    // A second name is better than a move: were the process killed with the file gone, the next start would take
    // that for a new install and never look at the last good one.
    std::error_code error;
    fs::create_hard_link(m_Path, aside, error);
    if (error)
        fs::rename(m_Path, aside);
    m_MustSetAside = false;
}

void PreferenceFile::KeepAsLastGood() const {
    if (!fs::exists(m_Path))
        return;
    std::error_code error;
    fs::remove(m_LastGoodPath, error);
    fs::create_hard_link(m_Path, m_LastGoodPath, error);
    if (error)
        fs::copy_file(m_Path, m_LastGoodPath, error);
}

} // namespace Engine
