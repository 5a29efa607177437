/*
 * Encrypts values on their way into Preferences and checks them on the way out. A key is hashed
 * with a derived salt to give the entry's name; the value gets its digest appended, is encrypted
 * and becomes Base64, and ReadEntry undoes these steps in reverse. The derived keys and the
 * registered record readers are global state. LoadSecrets and ExpectInOlderFiles also hand
 * Preferences the callbacks that judge the entries of a file, and these use the same keys and
 * readers.
 */
#include "core/store/SecurityPrefs.h"

#include "core/config/ConfigFile.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Global.h"

#include <algorithm>
#include <future>
#include <map>
#include <optional>
#include <set>

namespace Vorn::SecurityPrefs {
namespace {

constexpr int KEY_BYTES = 32;
constexpr int BLOCK_BYTES = 16;
constexpr int KEY_SALT_BYTES = 16;
constexpr int ITERATIONS = 1000;
// An MD5 digest is 16 bytes, written as two hexadecimal characters each.
constexpr size_t HASH_LENGTH = 32;

bool IsHex(std::string_view text, size_t length) {
    return text.size() == length && text.find_first_not_of("0123456789abcdef") == text.npos;
}

struct Secrets {
    std::string keySaltPassword;
    std::string cipherPassword;
    std::string salt;

    void Describe(Fields& fields) {
        FIELDS(fields, keySaltPassword, cipherPassword, salt);
        fields.Require(IsHex(keySaltPassword, 32), "keySaltPassword", "expected 32 lowercase hexadecimal characters");
        fields.Require(IsHex(cipherPassword, 32), "cipherPassword", "expected 32 lowercase hexadecimal characters");
        // DerivedKeys takes the result of FromHex without testing it, and relies on this check for
        // that.
        fields.Require(IsHex(salt, 16), "salt", "expected 16 lowercase hexadecimal characters");
    }
};

Secrets ReadSecrets() {
    Secrets secrets;
    LoadConfig("secure_prefs", secrets);
    return secrets;
}

struct DerivedKeys {
    std::string saltForKey;
    std::string key;
    std::string iv;

    explicit DerivedKeys(const Secrets& secrets) {
        const std::string salt = Crypto::FromHex(secrets.salt).value();
        saltForKey =
            Crypto::ToBase64(Crypto::Pbkdf2HmacSha1(secrets.keySaltPassword, salt, ITERATIONS, KEY_SALT_BYTES));
        // One stream of 48 bytes serves both: bytes 0 to 31 become the key and bytes 32 to 47 the
        // initialisation vector. The same secrets have to give the same bytes on every run, or
        // stored values no longer decrypt.
        const std::string stream =
            Crypto::Pbkdf2HmacSha1(secrets.cipherPassword, salt, ITERATIONS, KEY_BYTES + BLOCK_BYTES);
        key = stream.substr(0, KEY_BYTES);
        iv = stream.substr(KEY_BYTES);
    }
};

/// Deriving the keys takes milliseconds, so LoadSecrets has it done on another thread while the scene is built; the
/// first value read or written waits for them. Without LoadSecrets, that value derives them.
struct Keys {
    std::future<DerivedKeys> pending;
    std::optional<DerivedKeys> derived;

    const DerivedKeys& Get() {
        // A future gives its result only once, so the keys move into derived and later calls skip
        // this branch. If the other thread has not finished, get() waits for it; an exception
        // thrown there comes out here.
        if (!derived)
            derived.emplace(pending.valid() ? pending.get() : DerivedKeys(ReadSecrets()));
        return *derived;
    }
};

const DerivedKeys& TheKeys() {
    return Global<Keys>().Get();
}

std::string EntryName(std::string_view key) {
    return MakeHash(std::string(key) + TheKeys().saltForKey);
}

/// The text in an entry, when it decrypts and matches its digest.
std::optional<std::string> ReadEntry(std::string_view entry) {
    const std::optional<std::string> text = Decrypt(entry);
    // The size is unsigned, so without this test a text shorter than the digest would make the
    // subtraction below wrap round.
    if (!text || text->size() < HASH_LENGTH)
        return std::nullopt;
    std::string value = text->substr(0, text->size() - HASH_LENGTH);
    if (!text->ends_with(MakeHash(value)))
        return std::nullopt;
    return value;
}

/// The readers of the stored records, by key and, once the keys are derived, by entry name.
struct Records {
    // The readers are registered under plain keys because computing an entry name needs the
    // derived keys, which may not be ready yet. IsWholeEntry fills byEntryName when it first needs
    // it.
    std::map<std::string, std::function<bool(std::string_view)>, std::less<>> byKey;
    std::map<std::string, std::function<bool(std::string_view)>, std::less<>> byEntryName;
    /// Those that every file from before the digest held.
    std::set<std::string, std::less<>> inOlderFiles;
};

/// Any entry whose name is a hash belongs to this store.
bool IsWholeEntry(std::string_view name, const Preferences::Value& value) {
    // Plain preferences share the file and pass unchecked; they are told apart by their names
    // alone. A plain key of 32 lowercase hexadecimal characters would be taken for an encrypted
    // entry and fail.
    if (!IsHex(name, HASH_LENGTH))
        return true;
    const auto* entry = std::get_if<std::string>(&value);
    const std::optional<std::string> text = entry ? ReadEntry(*entry) : std::nullopt;
    if (!text)
        return false;
    Records& records = Global<Records>();
    if (records.byEntryName.size() != records.byKey.size())
        for (const auto& [key, canRead] : records.byKey)
            records.byEntryName.emplace(EntryName(key), canRead);
    // An empty text is how a value is cleared.
    const auto reader = records.byEntryName.find(name);
    // An entry without a registered reader only has to decrypt and match its digest.
    return reader == records.byEntryName.end() || text->empty() || reader->second(*text);
}

// True when the entry belongs to one of the inOlderFiles keys and decrypts to a text that is not
// empty. An entry cleared to the empty text is therefore no mark.
bool IsOlderFileMark(std::string_view name, const Preferences::Value& value) {
    const auto& keys = Global<Records>().inOlderFiles;
    const auto* entry = std::get_if<std::string>(&value);
    return entry && std::ranges::any_of(keys, [&](const std::string& key) { return name == EntryName(key); }) &&
           !ReadEntry(*entry).value_or("").empty();
}

// The parameter is both the default and the target: Parse writes into it through Value, and what
// it holds afterwards is returned.
template <class Number>
Number GetNumber(std::string_view key, Number number) {
    Value(number).Parse(GetSecurityValue(key));
    return number;
}

} // namespace

void LoadSecrets() {
    // The capture runs ReadSecrets on the calling thread, so missing or malformed secrets throw
    // here and not at the first read. The other thread works on its own copy and touches no global
    // state.
    Global<Keys>().pending = std::async(std::launch::async, [secrets = ReadSecrets()] { return DerivedKeys(secrets); });
    Preferences::SetEntryCheck(IsWholeEntry);
}

void ExpectRecord(std::string_view key, std::function<bool(std::string_view value)> canRead) {
    Records& records = Global<Records>();
    records.byKey.insert_or_assign(std::string(key), std::move(canRead));
    // Clearing also covers a reader that replaces another under the same key. The size of byKey
    // then stays the same, and the size test in IsWholeEntry would keep the old reader.
    records.byEntryName.clear();
}

void ExpectInOlderFiles(std::string_view key) {
    Global<Records>().inOlderFiles.emplace(key);
    Preferences::SetOlderFileMark(IsOlderFileMark);
}

void SetSecurityValue(std::string_view key, std::string_view value) {
    // The digest goes inside the cipher, behind the value: for "5" the encrypted text is 1 + 32 =
    // 33 characters long.
    Preferences::SetString(EntryName(key), Encrypt(std::string(value) + MakeHash(value)));
}

std::string GetSecurityValue(std::string_view key) {
    return ReadEntry(Preferences::GetString(EntryName(key))).value_or("");
}

void SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

void SetInt(std::string_view key, int value) {
    SetSecurityValue(key, Value(value).ToString());
}

void SetLong(std::string_view key, int64_t value) {
    SetSecurityValue(key, Value(value).ToString());
}

void SetFloat(std::string_view key, float value) {
    SetSecurityValue(key, Value(value).ToString());
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::string value = GetSecurityValue(key);
    // A stored empty text can't be told from a missing or damaged one, so it gives the default as
    // well.
    return value.empty() ? std::string(defaultValue) : value;
}

int GetInt(std::string_view key, int defaultValue) {
    return GetNumber(key, defaultValue);
}

int64_t GetLong(std::string_view key, int64_t defaultValue) {
    return GetNumber(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return GetNumber(key, defaultValue);
}

bool HasKey(std::string_view key) {
    // Reads and verifies the entry, so a damaged or empty value counts as absent even though
    // Preferences holds something under its name.
    return !GetSecurityValue(key).empty();
}

void DeleteKey(std::string_view key) {
    Preferences::DeleteKey(EntryName(key));
}

void DeleteAll() {
    Preferences::DeleteAll();
}

void Save() {
    Preferences::Save();
}

std::string EncryptBytes(std::string_view plain) {
    const DerivedKeys& keys = TheKeys();
    return Crypto::AesCbcEncrypt(plain, keys.key, keys.iv);
}

std::optional<std::string> DecryptBytes(std::string_view cipher) {
    const DerivedKeys& keys = TheKeys();
    return Crypto::AesCbcDecrypt(cipher, keys.key, keys.iv);
}

std::string Encrypt(std::string_view text) {
    return Crypto::ToBase64(EncryptBytes(text));
}

std::optional<std::string> Decrypt(std::string_view base64) {
    const std::optional<std::string> cipher = Crypto::FromBase64(base64);
    return cipher ? DecryptBytes(*cipher) : std::nullopt;
}

std::string MakeHash(std::string_view text) {
    // The form matters in two places: ReadEntry cuts the digest off by its length, and
    // IsWholeEntry knows this store's entries by their lowercase hexadecimal names.
    return Crypto::Md5Hex(text);
}

} // namespace Vorn::SecurityPrefs
