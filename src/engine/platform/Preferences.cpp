/*
 * A thin front for the platform's preference file: each call goes straight to that one object, and
 * nothing is kept here.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/host/Platform.h"

namespace Engine {
namespace {

PreferenceFile& File() {
    return Platform::Current().preferences;
}

// Find gives null for an absent key and get_if gives null for null or for another type, so both
// cases end at the fallback. Nothing is converted: a value stored as the int 3 reads as the
// fallback through GetFloat.
template <class T>
T Get(std::string_view key, T fallback) {
    const T* value = std::get_if<T>(File().Find(key));
    return value ? *value : fallback;
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // T is deduced from the fallback, so it has to be a std::string, the type the variant holds.
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    File().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    File().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    File().Set(key, std::string(value));
}

// True whatever type the key holds, so a typed read may still give its fallback.
bool Preferences::HasKey(std::string_view key) {
    return File().Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    File().Erase(key);
}

void Preferences::DeleteAll() {
    File().Clear();
}

void Preferences::SetEntryCheck(EntryCheck check) {
    File().SetEntryCheck(std::move(check));
}

void Preferences::SetOlderFileMark(EntryCheck isMark) {
    File().SetOlderFileMark(std::move(isMark));
}

const Preferences::Recovery& Preferences::GetRecovery() {
    return File().Recovery();
}

void Preferences::Save() {
    File().Flush();
}

} // namespace Engine
