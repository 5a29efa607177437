/*
 * Holds the digests, ciphers and text codings to fixed results, then checks that unreadable data
 * yields nothing while a key of the wrong length throws.
 */
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

namespace Engine::Crypto {
namespace {

// The expected values were worked out with other tools.
TEST(Crypto, MatchesKnownAnswers) {
    const std::string key(32, 'k');
    const std::string iv(16, 'v');
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Pbkdf2HmacSha1("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
    EXPECT_EQ(ToBase64(AesCbcEncrypt("traffic", key, iv)), "VeYcrJJ0XHPzoki0j3YQKA==");
    EXPECT_EQ(ToBase64(AesEcbEncrypt("traffic", key)), "zwdOZtDVLeq+J61fgLoBew==");
    EXPECT_EQ(AesCbcDecrypt(AesCbcEncrypt("", key, iv), key, iv), "");
    EXPECT_EQ(FromBase64("YQ=="), "a");
    EXPECT_EQ(FromHex("41fF"), "A\xff");
}

TEST(Crypto, DamagedDataGivesNothing) {
    const std::string key(32, 'k');
    EXPECT_FALSE(AesEcbDecrypt("too short", key));
    EXPECT_FALSE(AesEcbDecrypt(AesEcbEncrypt("traffic", key), std::string(32, 'x')));
    EXPECT_THROW(AesEcbEncrypt("traffic", "short key"), std::invalid_argument);
    // In order: an incomplete group, leftover bits that are not zero (R ends in 0001 where Q ends
    // in 0000), a single symbol, padding alone, a foreign character, a leading space, and padding
    // before the end.
    for (const char* text : {"YQ=", "YR==", "Y===", "====", "Y!==", " YQ=", "YQ==YQ=="})
        EXPECT_FALSE(FromBase64(text)) << text;
    // An odd number of digits, a letter past f, and a sign.
    for (const char* text : {"4", "4g", "-1"})
        EXPECT_FALSE(FromHex(text)) << text;
}

} // namespace
} // namespace Engine::Crypto
