#pragma once

#include <string>
#include <string_view>

/// Ints, floats and texts that outlive the run. A key that is absent, or holds another type, reads as the fallback.
/// Changes reach the disk at `Save` and when the application pauses or quits.
namespace Engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

} // namespace Engine::Preferences
