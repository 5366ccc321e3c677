// Digests, the device id kept in the stored settings, and the localization cipher.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/identity/AesTool.h"
#include "core/identity/BuildSecrets.h"
#include "core/identity/BundleCachePath.h"
#include "core/identity/CryptoPrimitives.h"
#include "core/identity/ToolDeviceId.h"
#include "platform/engine/Settings.h"

namespace {

using core::crypto::Direction;

// Turns each pair of digits into one byte, so "0b" becomes 11. An odd last digit is dropped, and
// std::stoi throws on a pair that does not start with a hex digit.
std::string FromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// The Vietnamese row is the one that depends on the encoding; the ASCII rows would give the same
// digest under many others.
TEST(BundleCachePath, Md5HashIsLowerCaseHexOfUtf8Bytes) {
    struct Case {
        std::string text, digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"Tiến lên miền Nam", "a0650eaff6f06fc3c3f832b2b6eab794"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::BundleCachePath::MD5Hash(c.text), c.digest) << c.text;
}

// Decoding returns an optional, so empty text, which is a success with no bytes, stays distinct
// from a failure. In "T===" the single letter carries six bits, too few for one byte, and "TW u"
// shows that spaces are not skipped.
TEST(Base64, DecodeIsStrict) {
    struct Case {
        std::string text;
        bool ok;
        std::string bytes;
    } cases[] = {
        {"", true, ""},          {"TWE=", true, "Ma"},       {"TWFu", true, "Man"},
        {"TQ==", true, "M"},     {"TWFuTQ==", true, "ManM"}, {"TWF", false, ""},  // not whole quads
        {"TW=u", false, ""},                                                      // padding inside a quad
        {"TQ==TWFu", false, ""},                                                  // padding before the end
        {"T===", false, ""},     {"not base64!", false, ""}, {"TW u", false, ""},
    };
    for (const auto& c : cases) {
        auto decoded = core::crypto::Base64Decode(c.text);
        // Fatal on a mismatch, because the row's ok flag alone guards the dereference below.
        ASSERT_EQ(decoded.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(*decoded, c.bytes) << c.text;
            // Encoding the bytes again must give the same text, so the two functions are exact
            // inverses for the accepted rows.
            EXPECT_EQ(core::crypto::Base64Encode(c.bytes), c.text);
        }
    }
}

TEST(TripleDes, TwoKeyEcbMatchesTheReferenceVectorAndRejectsBadPadding) {
    const std::string key = FromHex("000102030405060708090a0b0c0d0e0f");
    // The text has 11 bytes, so padding adds 5 and the result is two 8-byte blocks, the 32 hex
    // digits expected below.
    auto sealed = core::crypto::TripleDesEcb(Direction::Encrypt, key, "device-1234");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(core::crypto::LowerHex(*sealed), "508ae08a375d25b6ea0aeb18863bed9b");
    EXPECT_EQ(core::crypto::TripleDesEcb(Direction::Decrypt, key, *sealed), "device-1234");

    std::string damaged = *sealed;
    // Changing the last cipher byte garbles the whole last block once decrypted, and with it the
    // padding. Decrypt must then report failure and not return the garbled text.
    damaged.back() = static_cast<char>(damaged.back() ^ 0x5a);
    EXPECT_FALSE(core::crypto::TripleDesEcb(Direction::Decrypt, key, damaged));
    // Five bytes are not a whole 8-byte block.
    EXPECT_FALSE(core::crypto::TripleDesEcb(Direction::Decrypt, key, sealed->substr(0, 5)));
    // A wrong key length is refused as well: 8 bytes where two keys need 16.
    EXPECT_FALSE(core::crypto::TripleDesEcb(Direction::Encrypt, key.substr(0, 8), "x"));
}

// Raw means that no padding is added: one 16-byte block goes in and exactly one comes out. A
// padding scheme such as PKCS#7 would have made it two.
TEST(Aes, RawCbcMatchesTheStandardVector) {
    const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    auto sealed = core::crypto::Aes256CbcRaw(Direction::Encrypt, key, iv, plain);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(core::crypto::LowerHex(*sealed), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
}

// Encrypt fills the last block with zeros and Decrypt cannot tell those from data, so it hands
// them back. A caller who wants the text has to pass the result through StripTrailingZeros.
TEST(AesTool, ZeroPaddingRoundTripKeepsThePaddingOnDecrypt) {
    const std::string text = "KEY,English\nok,Yes!!";  // 20 bytes
    ASSERT_EQ(text.size(), 20u);
    auto sealed = core::AesTool::Encrypt(text);
    ASSERT_TRUE(sealed.ok()) << sealed.error;
    // 20 bytes round up to two 16-byte blocks, which leaves the 12 zeros checked below.
    ASSERT_EQ(sealed.bytes.size(), 32u);

    auto opened = core::AesTool::Decrypt(sealed.bytes);
    ASSERT_TRUE(opened.ok()) << opened.error;
    ASSERT_EQ(opened.bytes.size(), 32u);
    EXPECT_EQ(opened.bytes.substr(0, 20), text);
    EXPECT_EQ(opened.bytes.substr(20), std::string(12, '\0'));
    EXPECT_EQ(core::AesTool::StripTrailingZeros(opened.bytes), text);

    // A whole block needs no padding block of its own.
    EXPECT_EQ(core::AesTool::Encrypt(std::string(16, 'a')).bytes.size(), 16u);
}

// Rebuilds by hand what Encrypt should do, from the raw cipher and the build's values, so a change
// of mode, key, vector or padding in AesTool shows up here.
TEST(AesTool, UsesTheBuildKeyAndVector) {
    // The length is given explicitly because the vector is raw bytes, and a zero among them would
    // otherwise end the string early.
    const std::string iv(reinterpret_cast<const char*>(core::buildsecrets::AesIv().data()), 16);
    std::string block(16, '\0');
    // Overwrites the first five bytes and keeps the size at 16, giving "hello" and 11 zeros.
    block.replace(0, 5, "hello");
    auto expected = core::crypto::Aes256CbcRaw(Direction::Encrypt, core::buildsecrets::AesKey(), iv, block);
    ASSERT_TRUE(expected);
    EXPECT_EQ(core::AesTool::Encrypt("hello").bytes, *expected);
}

// Encrypt must name inputBytes in its error and Decrypt cipherBytes, so the text tells which side
// was given bad data.
TEST(AesTool, RefusesEmptyAndPartialBlocksNamingTheArgument) {
    auto noInput = core::AesTool::Encrypt("");
    EXPECT_FALSE(noInput.ok());
    EXPECT_NE(noInput.error.find("inputBytes"), std::string::npos);

    // No block at all, one byte too many and one too few. On failure bytes must stay empty, so no
    // partly decrypted text reaches a caller.
    for (const std::string& cipher : {std::string(), std::string(17, 'x'), std::string(15, 'x')}) {
        auto opened = core::AesTool::Decrypt(cipher);
        EXPECT_FALSE(opened.ok()) << cipher.size();
        EXPECT_NE(opened.error.find("cipherBytes"), std::string::npos);
        EXPECT_TRUE(opened.bytes.empty());
    }
}

// Zeros are removed from the end back to the first other byte, so text that itself ends in zeros
// loses them.
TEST(AesTool, StripTrailingZerosKeepsInnerZeros) {
    using namespace std::string_literals;
    // The s suffix keeps all five characters; a plain literal would end at its first zero.
    EXPECT_EQ(core::AesTool::StripTrailingZeros("a\0b\0\0"s), "a\0b"s);
    EXPECT_EQ(core::AesTool::StripTrailingZeros("\0\0"s), "");
    EXPECT_EQ(core::AesTool::StripTrailingZeros("abc"), "abc");
}

// The 32 hex digits of AesKey are used as they stand: the test above passes them to the cipher as
// 32 key bytes, without decoding them to 16. DeviceIdKey needs no cipher length, as the cipher
// runs under its MD5, which is 16 bytes whatever is hashed.
TEST(BuildSecrets, HaveTheShapesTheCiphersNeed) {
    EXPECT_EQ(core::buildsecrets::DeviceIdKey().size(), 25u);
    const std::string aes = core::buildsecrets::AesKey();
    ASSERT_EQ(aes.size(), 32u);
    EXPECT_EQ(aes.find_first_not_of("0123456789abcdef"), std::string::npos);
}

// Gives each test a real Settings file in a temporary directory that carries the test's name, so
// an id stored by one test is not found by another.
class ToolDeviceIdTest : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("device-id-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<engine::Settings> settings;
    void SetUp() override {
        // Clears what an interrupted run may have left, since a stored id would turn a first call
        // into a later one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        settings = std::make_unique<engine::Settings>(dir / "settings.json");
    }
    void TearDown() override {
        // The Settings object goes first, while its directory still exists.
        settings.reset();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(ToolDeviceIdTest, FirstCallStoresTheEncryptedPlatformIdAndLaterCallsReadIt) {
    const std::string id = core::ToolDeviceId::getDeviceId(*settings, "platform-abc");
    EXPECT_EQ(id, "platform-abc");
    // Read straight from the settings, bypassing ToolDeviceId, to see what was really written.
    const std::string stored = settings->GetString(core::ToolDeviceId::kSettingKey);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("platform-abc"), std::string::npos) << "the id is not kept in the clear";
    EXPECT_TRUE(core::crypto::Base64Decode(stored));

    // The platform's identifier changing later does not change the installation's id.
    EXPECT_EQ(core::ToolDeviceId::getDeviceId(*settings, "platform-xyz"), "platform-abc");
    // Reading must not write: the stored text stays the same after the second call.
    EXPECT_EQ(settings->GetString(core::ToolDeviceId::kSettingKey), stored);

    // Without the stored value the next call is a first call again, and takes the platform id of
    // that moment.
    settings->Delete(core::ToolDeviceId::kSettingKey);
    EXPECT_EQ(core::ToolDeviceId::getDeviceId(*settings, "platform-xyz"), "platform-xyz");
    EXPECT_NE(settings->GetString(core::ToolDeviceId::kSettingKey), stored);
}

// Each value fails at a different stage: the first is not Base64, "QUJD" decodes to three bytes,
// which is no whole cipher block, and the last is one whole block that does not decrypt to valid
// padding. In each case the platform id is returned and the stored value is left as it was.
TEST_F(ToolDeviceIdTest, AValueThatCannotBeOpenedFallsBackAndIsKept) {
    const std::string wrongPadding = core::crypto::Base64Encode("12345678");
    for (const std::string& bad : {std::string("not*base64"), std::string("QUJD"), wrongPadding}) {
        settings->SetString(core::ToolDeviceId::kSettingKey, bad);
        EXPECT_EQ(core::ToolDeviceId::getDeviceId(*settings, "platform-abc"), "platform-abc") << bad;
        EXPECT_EQ(settings->GetString(core::ToolDeviceId::kSettingKey), bad);
    }
}

// The stored form of the device id must stay what earlier installs wrote and the server has seen: a
// two-key Triple DES (ECB, PKCS#7 padding) under the MD5 of the build's device id key, in Base64. The
// expected values were taken once from OpenSSL's command line, in the source tree:
//   K=$(jq -j .deviceIdKey config/build.json | openssl md5 -binary | xxd -p)
//   printf linux | openssl enc -des-ede3 -K "$K${K:0:16}" -nosalt | base64
// (and the same for the 32-digit id). A build with other keys skips it.
TEST_F(ToolDeviceIdTest, CipherMatchesOpenSslForTheBuildKey) {
#ifndef HALL_DEFAULT_BUILD_KEYS
    GTEST_SKIP() << "built with another device id key";
#else
    // The first id pads from 5 bytes to 8, giving 12 Base64 characters. The second has 32 bytes,
    // already whole blocks, so PKCS#7 adds a full block and 40 bytes give 56 characters.
    const struct {
        std::string id, stored;
    } cases[] = {
        {"linux", "3KIvyKKUcPU="},
        {"0123456789abcdef0123456789abcdef", "noimaG4z9H0bZYR0cB/FH56IpmhuM/R9G2WEdHAfxR+UHFOXyiTmKg=="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(core::ToolDeviceId::Encrypt(c.id), c.stored);
        EXPECT_EQ(core::ToolDeviceId::Decrypt(c.stored), c.id);
        // Without this the second round would read the id stored by the first.
        settings->Delete(core::ToolDeviceId::kSettingKey);
        EXPECT_EQ(core::ToolDeviceId::getDeviceId(*settings, c.id), c.id);
        EXPECT_EQ(settings->GetString(core::ToolDeviceId::kSettingKey), c.stored);
    }
#endif
}

// The cipher has to work on bytes, since a letter such as ế takes several of them in UTF-8.
TEST_F(ToolDeviceIdTest, KeepsNonAsciiIdsIntact) {
    const std::string id = "thiết-bị-01";
    EXPECT_EQ(core::ToolDeviceId::Decrypt(core::ToolDeviceId::Encrypt(id)), id);
    EXPECT_EQ(core::ToolDeviceId::getDeviceId(*settings, id), id);
}

}  // namespace
