/*
 * Wraps OpenSSL's digest, key derivation and AES-256 functions, and converts bytes to and from
 * Base64 and hexadecimal. The four AES functions differ only in the mode and direction they hand
 * to RunCipher, which checks the sizes and runs the cipher. Decoders and decryption return nothing
 * for malformed data, while a wrong key or vector size throws.
 */
#include "engine/platform/Crypto.h"

#include <charconv>
#include <fmt/format.h>
#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <stdexcept>

namespace Engine {
namespace {

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> RunCipher(const EVP_CIPHER* cipher, Direction direction, std::string_view input,
                                     std::string_view key, std::string_view iv) {
    // OpenSSL takes both as bare pointers and reads as many bytes as the cipher needs, so a short
    // view would be read past its end. ECB has a vector length of 0, which the empty view matches.
    if (std::ssize(key) != EVP_CIPHER_get_key_length(cipher) || std::ssize(iv) != EVP_CIPHER_get_iv_length(cipher))
        throw std::invalid_argument("AES-256 needs a key of 32 bytes and, in CBC mode, a vector of 16");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding makes the output longer than the input, by a whole block when the input already
    // fills its last one: 16 bytes encrypt to 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail)) {
        // OpenSSL queues errors per thread; left there, this one could be mistaken for the failure
        // of a later call.
        ERR_clear_error();
        return std::nullopt;
    }
    // Update writes the whole blocks and Final the padded rest: 20 bytes of plain text give a body
    // of 16 and a tail of 16.
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Crypto::Md5Hex(std::string_view bytes) {
    std::string digest(16, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Buffer(digest), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return ToHex(digest);
}

std::string Crypto::Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, int length) {
    std::string derived(length, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), Bytes(salt),
                                static_cast<int>(salt.size()), iterations, length, Buffer(derived)))
        throw std::runtime_error("PBKDF2 failed");
    return derived;
}

std::string Crypto::AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    // Encryption has no malformed input to report, so a failure inside OpenSSL surfaces as
    // std::bad_optional_access.
    return RunCipher(EVP_aes_256_cbc(), Direction::Encrypt, plain, key, iv).value();
}

std::optional<std::string> Crypto::AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunCipher(EVP_aes_256_cbc(), Direction::Decrypt, cipher, key, iv);
}

std::string Crypto::AesEcbEncrypt(std::string_view plain, std::string_view key) {
    return RunCipher(EVP_aes_256_ecb(), Direction::Encrypt, plain, key, {}).value();
}

std::optional<std::string> Crypto::AesEcbDecrypt(std::string_view cipher, std::string_view key) {
    return RunCipher(EVP_aes_256_ecb(), Direction::Decrypt, cipher, key, {});
}

std::string Crypto::ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus one for the terminating zero that
    // EVP_EncodeBlock writes: 4 bytes reserve 9 characters, and the resize keeps 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Crypto::FromBase64(std::string_view text) {
    // For text that is empty or all '=', the search gives npos, and adding 1 wraps it to 0,
    // leaving no digits.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const size_t padding = text.size() - digits.size();
    // The decoder counts padding as zero bytes, so the full size is expected first and the padding
    // cut off afterwards: "TWE=" decodes to 3 bytes, of which 2 remain.
    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.size() % 4 != 0 || padding > 2 || digits.find('=') != std::string_view::npos ||
        EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size())) != std::ssize(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    // Only the one way to write these bytes counts: the decoder ignores the spare bits of the last digit, which would
    // let a changed text pass for the original.
    return ToBase64(bytes) == text ? std::optional(std::move(bytes)) : std::nullopt;
}

std::string Crypto::ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::optional<std::string> Crypto::FromHex(std::string_view text) {
    std::string bytes;
    for (; text.size() >= 2; text.remove_prefix(2)) {
        unsigned char byte = 0;
        // Parsing must consume both characters: "4g" stops after the first and is refused. A
        // single character left at the end is refused below.
        if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2)
            return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return text.empty() ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace Engine
