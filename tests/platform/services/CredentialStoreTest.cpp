/*
 * Exercises the sealed credential store against real files in a fresh folder per test: one file
 * holds the sealed secrets, the other the key that opens them. A restart is imitated by destroying
 * one store and opening a second on the same folder. The tests separate two kinds of trouble.
 * Damaged contents are moved aside under a ".bad." name and the store starts empty but usable,
 * while files that cannot be read are left in place and writes are refused until they can be read
 * again. Status, log lines and the bytes on disk are checked together.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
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

    // Returns the permission bits alone; the mask drops the file type bits that st_mode also
    // carries.
    static unsigned Mode(const std::filesystem::path& file) {
        struct stat st {};
        ::stat(file.c_str(), &st);
        return st.st_mode & 0777;
    }
    // The contents of every copy of `name` kept aside in the folder.
    std::multiset<std::string> Aside(const std::string& name) const {
        // A multiset, so two copies with equal contents count as two and the unpredictable rest of
        // the file names does not matter.
        std::multiset<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().filename().string().starts_with(name + ".bad."))
                found.insert(ReadBytes(entry.path()));
        }
        return found;
    }
};

// Collects error-level log lines for as long as it lives. Create it before the store under test,
// since the store logs while it is being constructed.
struct ErrorLines {
    std::vector<std::string> lines;
    // The sink captures this, so the object must stay at one address. The field is declared after
    // lines so that the vector exists before a line can arrive.
    int id = engine::log::AddSink([this](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error) lines.emplace_back(text);
    });
    // The sink is removed in the destructor body, which runs before lines is destroyed.
    ~ErrorLines() { engine::log::RemoveSink(id); }
    // Counts matching lines, not matches: a line that holds the text twice counts once.
    size_t Count(const std::string& part) const {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

TEST_F(CredentialStoreTest, SecretIsSealedOnDiskAndReadsBackAfterRestart) {
    const std::string secret = "correct horse battery staple";
    {
        SealedCredentialStore store(dir);
        EXPECT_EQ(store.Status(), CredentialStatus::Ok);
        ASSERT_TRUE(store.Set("Pass", secret));
        // The length 8 is given because the value starts with a NUL, where a plain C string would
        // end: one NUL, six letters and one 0xFF byte.
        ASSERT_TRUE(store.Set("iap.pending", std::string("\0binary\xff", 8)));
        EXPECT_EQ(store.Get("Pass"), secret);
    }
    // The first store is gone by now, so these values can come only from disk.
    SealedCredentialStore store(dir);
    EXPECT_EQ(store.Status(), CredentialStatus::Ok);
    EXPECT_EQ(store.Get("Pass"), secret);
    EXPECT_EQ(store.Get("iap.pending"), std::string("\0binary\xff", 8));
    EXPECT_EQ(store.Get("absent"), std::nullopt);

    // Both files are searched, for the whole secret, for a part of it and for the entry's name, so
    // a partly readable copy is caught too.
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
        // Deleting a name that was never stored counts as success.
        EXPECT_TRUE(store.Delete("never-there"));
    }
    SealedCredentialStore store(dir);
    EXPECT_EQ(store.Get("Pass"), "two");
    EXPECT_EQ(store.Get("Other"), std::nullopt);
}

// Files loosened to 0644 must still open, and be back at 0600 once the store has been opened and
// read.
TEST_F(CredentialStoreTest, FilesReadableByOthersAreRestricted) {
    { SealedCredentialStore(dir).Set("Pass", "x"); }
    ::chmod((dir / "credentials.sealed").c_str(), 0644);
    ::chmod((dir / "credentials.key").c_str(), 0644);
    SealedCredentialStore store(dir);
    EXPECT_EQ(store.Get("Pass"), "x");
    EXPECT_EQ(Mode(store.SealedFile()), 0600u);
    EXPECT_EQ(Mode(store.KeyFile()), 0600u);
}

// One way to spoil a folder that already holds a saved secret. The name becomes part of the test's
// name.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path& dir)> apply;
    // GoogleTest finds this through the argument's type and prints the name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

class CredentialDamageTest : public CredentialStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(CredentialDamageTest, StartsEmptyKeepsTheBadFileAsideAndWorksAgain) {
    { ASSERT_TRUE(SealedCredentialStore(dir).Set("Pass", "old secret")); }
    GetParam().apply(dir);
    // Read after the damage but before a store opens, because opening moves the file away. In the
    // cases that damage just the key, these are the intact sealed bytes.
    const std::string damaged = ReadBytes(dir / "credentials.sealed");
    {
        SealedCredentialStore store(dir);
        EXPECT_EQ(store.Status(), CredentialStatus::Damaged);
        EXPECT_FALSE(store.StatusMessage().empty());
        EXPECT_EQ(store.Get("Pass"), std::nullopt);
        // The sealed file is set aside even when the key is at fault, since it can no longer be
        // opened but may still be wanted. The copy must match byte for byte.
        EXPECT_EQ(Aside("credentials.sealed"), std::multiset<std::string>{damaged});
        ASSERT_TRUE(store.Set("Pass", "new secret"));
    }
    SealedCredentialStore store(dir);
    EXPECT_EQ(store.Status(), CredentialStatus::Ok);
    EXPECT_EQ(store.Get("Pass"), "new secret");
}

// Reads the whole file, lets the callback change the bytes in memory, then writes the result back.
void Edit(const std::filesystem::path& file, const std::function<void(std::string&)>& change) {
    auto bytes = ReadBytes(file);
    change(bytes);
    WriteBytes(file, bytes);
}

// Five cases spoil the sealed file and three spoil, replace or remove the key; both kinds must end
// in the same Damaged state. The names build test names, so they must be unique and hold just
// letters, digits or underscores.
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

// The rounds run without a pause, so several copies may be set aside within one second. If a later
// copy replaced an earlier one, the multiset would come up short.
TEST_F(CredentialStoreTest, EveryDamagedGenerationIsKeptAside) {
    std::multiset<std::string> expected;
    for (const char* bytes : {"first damage", "second damage, the same second", "third"}) {
        WriteBytes(dir / "credentials.sealed", bytes);
        expected.insert(bytes);
        SealedCredentialStore store(dir);
        EXPECT_EQ(store.Status(), CredentialStatus::Damaged);
        EXPECT_EQ(Aside("credentials.sealed"), expected);
    }
}

TEST_F(CredentialStoreTest, DamagedKeyIsReportedOnceAndKeptAside) {
    for (bool withSecrets : {false, true}) {
        SCOPED_TRACE(withSecrets ? "with sealed secrets" : "nothing sealed yet");
        // Both rounds share the fixture's folder, so it is emptied to keep the first round's files
        // and ".bad." copies out of the second.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            SealedCredentialStore store(dir);
            if (withSecrets) {
                ASSERT_TRUE(store.Set("Pass", "x"));
            }
        }
        WriteBytes(dir / "credentials.key", "short");
        ErrorLines log;
        SealedCredentialStore store(dir);
        EXPECT_EQ(log.Count("key file is damaged"), 1u) << "one line for the key";
        EXPECT_EQ(log.Count("credentials.key.bad."), 1u) << "naming where it went";
        EXPECT_EQ(Aside("credentials.key"), std::multiset<std::string>{"short"});
        // Without secrets the damaged key is the sole error. With a sealed secret there is a
        // second line, because that file is set aside as well.
        EXPECT_EQ(log.lines.size(), withSecrets ? 2u : 1u) << "and one for the secrets kept aside with it";
        EXPECT_TRUE(store.Set("Pass", "y")) << "a new key works";
    }
}

// Tests run as root, who reads a file of mode 0000, so the unreadable files here are made otherwise: a
// folder in the file's place (reading fails with EISDIR) and a link to /proc/self/mem, whose first page is
// never mapped (reading fails with EIO).
TEST_F(CredentialStoreTest, UnreadableFileIsLeftAsItIsAndNothingIsLost) {
    struct Form {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    // The folder is given a child so that it is not empty, and the child later proves that the
    // same folder is still there.
    const Form forms[] = {
        {"folder in its place", [](const auto& f) { std::filesystem::create_directories(f / "inside"); }},
        {"read error", [](const auto& f) { std::filesystem::create_symlink("/proc/self/mem", f); }},
    };
    { ASSERT_TRUE(SealedCredentialStore(dir).Set("Pass", "old secret")); }
    for (const char* file : {"credentials.key", "credentials.sealed"}) {
        for (const Form& form : forms) {
            SCOPED_TRACE(std::string(file) + ", " + form.name);
            const auto path = dir / file;
            const auto kept = dir / "kept-by-the-test";
            // The test spoils one file at a time and remembers the other's bytes, to show that
            // trouble with one does not lead to a rewrite of the other.
            const std::string other =
                file == std::string("credentials.key") ? "credentials.sealed" : "credentials.key";
            const std::string otherBytes = ReadBytes(dir / other);
            // The real file is moved, not deleted, so the end of the round can put it back and
            // look for the old secret.
            std::filesystem::rename(path, kept);
            form.make(path);
            {
                ErrorLines log;
                SealedCredentialStore store(dir);
                // Unavailable, not Damaged: a failed read says nothing about the contents, so
                // nothing may be set aside or replaced with a new key.
                EXPECT_EQ(store.Status(), CredentialStatus::Unavailable);
                EXPECT_EQ(log.Count("cannot be read"), 1u);
                EXPECT_EQ(store.Get("Pass"), std::nullopt) << "the run goes on without the secrets";
                EXPECT_FALSE(store.Set("Pass", "new secret")) << "nothing is written over them";
            }
            EXPECT_TRUE(std::filesystem::is_symlink(path) || std::filesystem::is_directory(path / "inside"))
                << "left where it is, not replaced";
            EXPECT_EQ(ReadBytes(dir / other), otherBytes) << "the other file is untouched";
            EXPECT_TRUE(Aside("credentials.key").empty());
            EXPECT_TRUE(Aside("credentials.sealed").empty());

            // For the link, remove_all deletes the link itself and not its target. The path must
            // be free before the real file is renamed back.
            std::filesystem::remove_all(path);
            std::filesystem::rename(kept, path);
            SealedCredentialStore again(dir);
            EXPECT_EQ(again.Status(), CredentialStatus::Ok);
            EXPECT_EQ(again.Get("Pass"), "old secret") << "once readable again, nothing was lost";
        }
    }
}

TEST_F(CredentialStoreTest, UnwritableFolderIsReportedNotHidden) {
    // A regular file stands where a parent folder is needed, so creating "sub" fails even for
    // root, whom permission bits would not stop.
    WriteBytes(dir / "a-file", "x");
    SealedCredentialStore store(dir / "a-file" / "sub");
    EXPECT_EQ(store.Status(), CredentialStatus::Unavailable);
    EXPECT_FALSE(store.Set("Pass", "x"));
    EXPECT_EQ(store.Get("Pass"), std::nullopt);
}

}  // namespace
