#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Preferences that cannot be read or edited by hand. An entry's name is a salted hash of its key; its value is the
/// Base64 of the AES-256-CBC cipher of the text followed by that text's digest. A value that fails any check reads as
/// empty. The secrets are in assets/config/secure_prefs.json; changing one makes every stored value unreadable.
namespace Vorn::SecurityPrefs {

/// Reads the secrets now instead of on first use, and throws when they are missing or malformed. The keys made from
/// them are ready by the first value read or written. From then on an entry of the file that does not decrypt or
/// verify makes the whole file unreadable, so that the last good one is used instead.
void LoadSecrets();
/// Makes a stored value under the key that the reader refuses count as damage of the whole file too. Has to come
/// before the first value is read or written.
void ExpectRecord(std::string_view key, std::function<bool(std::string_view value)> canRead);
/// Makes a file without a digest, as versions before it wrote, count as theirs only where it holds a value under the
/// key; any other such file is damage too. Has to come before the first value is read or written.
void ExpectInOlderFiles(std::string_view key);

void SetSecurityValue(std::string_view key, std::string_view value);
std::string GetSecurityValue(std::string_view key);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, int64_t value);
void SetFloat(std::string_view key, float value);

std::string GetString(std::string_view key, std::string_view defaultValue);
int GetInt(std::string_view key, int defaultValue);
int64_t GetLong(std::string_view key, int64_t defaultValue);
float GetFloat(std::string_view key, float defaultValue);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
/// Deletes the plain preferences too.
void DeleteAll();
void Save();

std::string EncryptBytes(std::string_view plain);
std::optional<std::string> DecryptBytes(std::string_view cipher);
/// Text to Base64 and back.
std::string Encrypt(std::string_view text);
std::optional<std::string> Decrypt(std::string_view base64);
std::string MakeHash(std::string_view text);

} // namespace Vorn::SecurityPrefs
