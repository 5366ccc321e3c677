#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "platform/net/TempDir.h"
#include "platform/services/CredentialStore.h"

namespace {

using services::CredentialStatus;
using services::SealedCredentialStore;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

class CredentialStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path dir = testing_support::FreshTestDir("cred");
    void TearDown() override { std::filesystem::remove_all(dir); }

    static unsigned Mode(const std::filesystem::path& file) {
        struct stat st {};
        ::stat(file.c_str(), &st);
        return st.st_mode & 0777;
    }
};

TEST_F(CredentialStoreTest, SecretIsSealedOnDiskAndReadsBackAfterRestart) {
    const std::string secret = "correct horse battery staple";
    {
        SealedCredentialStore store(dir);
        EXPECT_EQ(store.Status(), CredentialStatus::Ok);
        ASSERT_TRUE(store.Set("Pass", secret));
        ASSERT_TRUE(store.Set("iap.pending", std::string("\0binary\xff", 8)));
        EXPECT_EQ(store.Get("Pass"), secret);
    }
    SealedCredentialStore store(dir);
    EXPECT_EQ(store.Status(), CredentialStatus::Ok);
    EXPECT_EQ(store.Get("Pass"), secret);
    EXPECT_EQ(store.Get("iap.pending"), std::string("\0binary\xff", 8));
    EXPECT_EQ(store.Get("absent"), std::nullopt);

    for (const auto& file : {store.SealedFile(), store.KeyFile()}) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(Mode(file), 0600u);
        const auto bytes = ReadBytes(file);
        EXPECT_EQ(bytes.find(secret), std::string::npos);
        EXPECT_EQ(bytes.find("horse"), std::string::npos);
        EXPECT_EQ(bytes.find("Pass"), std::string::npos) << "names are sealed too";
    }
    EXPECT_EQ(ReadBytes(store.SealedFile()).find("binary"), std::string::npos);
}

TEST_F(CredentialStoreTest, SameSecretSealsDifferentlyEachTime) {
    SealedCredentialStore store(dir);
    ASSERT_TRUE(store.Set("Pass", "abc"));
    const auto first = ReadBytes(store.SealedFile());
    ASSERT_TRUE(store.Set("Pass", "abc"));
    EXPECT_NE(ReadBytes(store.SealedFile()), first) << "a fresh nonce for every write";
}

TEST_F(CredentialStoreTest, DeleteAndOverwriteLast) {
    {
        SealedCredentialStore store(dir);
        ASSERT_TRUE(store.Set("Pass", "one"));
        ASSERT_TRUE(store.Set("Pass", "two"));
        ASSERT_TRUE(store.Set("Other", "x"));
        ASSERT_TRUE(store.Delete("Other"));
        EXPECT_TRUE(store.Delete("never-there"));
    }
    SealedCredentialStore store(dir);
    EXPECT_EQ(store.Get("Pass"), "two");
    EXPECT_EQ(store.Get("Other"), std::nullopt);
}

TEST_F(CredentialStoreTest, FilesReadableByOthersAreRestricted) {
    { SealedCredentialStore(dir).Set("Pass", "x"); }
    ::chmod((dir / "credentials.sealed").c_str(), 0644);
    ::chmod((dir / "credentials.key").c_str(), 0644);
    SealedCredentialStore store(dir);
    EXPECT_EQ(store.Get("Pass"), "x");
    EXPECT_EQ(Mode(store.SealedFile()), 0600u);
    EXPECT_EQ(Mode(store.KeyFile()), 0600u);
}

struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path& dir)> apply;
    friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

class CredentialDamageTest : public CredentialStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(CredentialDamageTest, StartsEmptyKeepsTheBadFileAsideAndWorksAgain) {
    { ASSERT_TRUE(SealedCredentialStore(dir).Set("Pass", "old secret")); }
    GetParam().apply(dir);
    {
        SealedCredentialStore store(dir);
        EXPECT_EQ(store.Status(), CredentialStatus::Damaged);
        EXPECT_FALSE(store.StatusMessage().empty());
        EXPECT_EQ(store.Get("Pass"), std::nullopt);
        EXPECT_TRUE(std::filesystem::exists(dir / "credentials.sealed.bad"));
        ASSERT_TRUE(store.Set("Pass", "new secret"));
    }
    SealedCredentialStore store(dir);
    EXPECT_EQ(store.Status(), CredentialStatus::Ok);
    EXPECT_EQ(store.Get("Pass"), "new secret");
}

void Edit(const std::filesystem::path& file, const std::function<void(std::string&)>& change) {
    auto bytes = ReadBytes(file);
    change(bytes);
    WriteBytes(file, bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, CredentialDamageTest,
    ::testing::Values(
        Damage{"Truncated",
               [](auto& d) { Edit(d / "credentials.sealed", [](auto& b) { b.resize(b.size() / 2); }); }},
        Damage{"OneBitFlipped",
               [](auto& d) { Edit(d / "credentials.sealed", [](auto& b) { b[b.size() - 3] ^= 1; }); }},
        Damage{"WrongMagic", [](auto& d) { Edit(d / "credentials.sealed", [](auto& b) { b[0] = 'X'; }); }},
        Damage{"Empty", [](auto& d) { WriteBytes(d / "credentials.sealed", ""); }},
        Damage{"PlainText", [](auto& d) { WriteBytes(d / "credentials.sealed", "Pass=hunter2\n"); }},
        Damage{"OtherInstallKey", [](auto& d) { WriteBytes(d / "credentials.key", std::string(32, 'k')); }},
        Damage{"KeyCutShort", [](auto& d) { Edit(d / "credentials.key", [](auto& b) { b.resize(5); }); }},
        Damage{"KeyMissing", [](auto& d) { std::filesystem::remove(d / "credentials.key"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CredentialStoreTest, UnwritableFolderIsReportedNotHidden) {
    WriteBytes(dir / "a-file", "x");
    SealedCredentialStore store(dir / "a-file" / "sub");
    EXPECT_EQ(store.Status(), CredentialStatus::Unavailable);
    EXPECT_FALSE(store.Set("Pass", "x"));
    EXPECT_EQ(store.Get("Pass"), std::nullopt);
}

}  // namespace
