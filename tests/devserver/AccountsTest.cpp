// The accounts file: secrets only as hashes, kept across restarts, never written over when damaged.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "DevServerFixture.h"
#include "devserver/Accounts.h"
#include "devserver/Tokens.h"

using devserver::Accounts;
using devserver::HashCost;
using devserver::RegisterResult;

namespace {

// Covers what the development server keeps on disk and hands out: accounts, one-time login tokens
// and the signing key. A restart is played by building a second object over the same folder, so
// whatever it knows must have been read from the files. Tokens age on a clock the test moves by
// hand, so no real waiting is needed. The lowest hash cost keeps password hashing quick.
class AccountsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = testing_support::FreshTestDir("accounts");
        file = dir / "accounts.json";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir, file;
};

}  // namespace

TEST_F(AccountsFile, PasswordIsStoredHashedAndChecksAfterARestart) {
    {
        Accounts accounts(file, HashCost::Minimum());
        // There is no file yet in the fresh folder; that counts as an empty start and not as
        // damage.
        ASSERT_TRUE(accounts.Load());
        ASSERT_EQ(accounts.Register("keeper", "pa55word-xyz", "dev-1"), RegisterResult::Ok);
        ASSERT_TRUE(accounts.Social("fb-1", "token-abc").has_value());
        ASSERT_TRUE(accounts.SaveIfChanged());
    }
    // The raw bytes are searched, so a secret would be found wherever in the file it stood. The
    // tag looked for last is how an encoded Argon2id hash begins.
    const std::string stored = testing_support::ReadBytes(file);
    EXPECT_EQ(stored.find("pa55word-xyz"), std::string::npos);
    EXPECT_EQ(stored.find("token-abc"), std::string::npos);
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);

    Accounts again(file, HashCost::Minimum());
    ASSERT_TRUE(again.Load());
    const auto who = again.CheckPassword("keeper", "pa55word-xyz");
    ASSERT_TRUE(who.has_value());
    // Ids count up from 1001: the registered account took 1001 and the social one 1002, which is
    // why the guest made after the reload gets 1003.
    EXPECT_EQ(who->userId, 1001);
    EXPECT_FALSE(again.CheckPassword("keeper", "pa55word-xyZ").has_value());
    // The first social login ties the id to its token, and after the reload the same id with
    // another token is refused.
    EXPECT_TRUE(again.Social("fb-1", "token-abc").has_value());
    EXPECT_FALSE(again.Social("fb-1", "token-abd").has_value());
    // New accounts after a restart take new ids.
    EXPECT_EQ(again.Guest("dev-9")->userId, 1003);
}

TEST_F(AccountsFile, GuestOfADeviceIsTheSameAccountEachTime) {
    Accounts accounts(file, HashCost::Minimum());
    const auto a = accounts.Guest("dev-1");
    const auto b = accounts.Guest("dev-1");
    const auto c = accounts.Guest("dev-2");
    // All three must hold a value before their ids are read through the arrow.
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->userId, b->userId);
    EXPECT_NE(a->userId, c->userId);
    // An empty device id and ones with white space are refused, and so is one of 129 characters.
    for (const char* bad : {"", "has space", "tab\there"})
        EXPECT_FALSE(accounts.Guest(bad).has_value()) << bad;
    EXPECT_FALSE(accounts.Guest(std::string(129, 'd')).has_value());
}

TEST_F(AccountsFile, DamagedFileIsLeftAsItIsAndRefused) {
    testing_support::WriteBytes(file, "{\"accounts\": [ broken");
    Accounts accounts(file, HashCost::Minimum());
    EXPECT_FALSE(accounts.Load());
    // Compared byte for byte after the failed load, so the damaged file is still there for someone
    // to repair by hand.
    EXPECT_EQ(testing_support::ReadBytes(file), "{\"accounts\": [ broken");
}

TEST(OneTimeTokens, TokenIsRedeemedOnceAndOnlyWhileYoung) {
    engine::ManualTimeSource clock;
    // Tokens live for 120 seconds of the manual clock, which stands still until the test advances
    // it.
    devserver::OneTimeTokens tokens(clock, 120);
    const std::string a = tokens.Issue(1001, 2);
    const std::string b = tokens.Issue(1002, 0);
    EXPECT_NE(a, b);
    const auto grant = tokens.Redeem(a);
    ASSERT_TRUE(grant.has_value());
    EXPECT_EQ(grant->userId, 1001);
    EXPECT_EQ(grant->loginKind, 2);
    // The first redeeming uses the token up, even though its time has not run out.
    EXPECT_FALSE(tokens.Redeem(a).has_value());
    // Half a second past the lifetime. The unused token is now refused for its age, and it no
    // longer counts as outstanding either.
    clock.Advance(120.5);
    EXPECT_FALSE(tokens.Redeem(b).has_value());
    EXPECT_EQ(tokens.Outstanding(), 0u);
}

TEST(SigningKey, MadeAtTheFirstStartKeptAfterAndPublishedWithTheEndpoints) {
    const auto dir = testing_support::FreshTestDir("signing");
    engine::ManualTimeSource clock;
    devserver::DevServerOptions options;
    // Port 0 asks the system for any free port, so the expected server.env below is built from the
    // ports the running server reports.
    options.port = 0;
    options.httpPort = 0;
    options.dataDir = dir;
    options.hashCost = HashCost::Minimum();
    std::string key;
    // Each pass destroys its server at the end, so the second start has to take the key from the
    // folder; the first pass records the key to compare with.
    for (int run = 0; run < 2; ++run) {
        devserver::DevServer server(clock, options);
        std::string why;
        ASSERT_TRUE(server.Start(why)) << why;
        EXPECT_EQ(server.PublicKey().size(), 44u);
        if (run == 0) key = server.PublicKey();
        EXPECT_EQ(server.PublicKey(), key) << "a restart keeps the key";
        EXPECT_EQ(testing_support::ReadBytes(dir / "signing.pub"), key + "\n");
        EXPECT_EQ(testing_support::ReadBytes(dir / "server.env"),
                  "LINK_PORT=" + std::to_string(server.LinkPort()) +
                      "\nHTTP_PORT=" + std::to_string(server.HttpPort()) + "\nTRUST_KEY=" + key + "\n");
    }
    struct stat info {};
    ASSERT_EQ(::stat((dir / "signing.key").c_str(), &info), 0);
    // The mask drops the file type bits; what remains must let the owner read and write the
    // private key and nobody else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::filesystem::remove_all(dir);
}
