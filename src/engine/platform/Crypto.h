#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Ciphers, digests and the encodings that go with them. Bytes travel in strings. AES is AES-256 with PKCS#7 padding;
/// a key that is not 32 bytes or a vector that is not 16 throws std::invalid_argument, while data that does not decode
/// or decrypt gives nothing.
namespace Engine::Crypto {

/// 32 lowercase hexadecimal characters.
std::string Md5Hex(std::string_view bytes);
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, int length);

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);
std::string AesEcbEncrypt(std::string_view plain, std::string_view key);
std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

} // namespace Engine::Crypto
