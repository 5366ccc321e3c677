// Game packages: the archive and its manifest, and what makes a stored package count as whole.
#include "platform/net/Package.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using net::PackageFile;

// The second file contains a zero byte, so its length of 7 is given explicitly; a plain literal
// would stop after "PNG". The empty file checks that an entry without bytes survives the round
// trip.
const std::vector<PackageFile> kFiles{{"scene.json", R"({"name": "GameTayDuKy"})"},
                                      {"sprites/reel.png", std::string("\x89PNG\0\1\2", 7)},
                                      {"empty.txt", ""}};

TEST(PackageTest, APackageReadsBackAndMatchesItsManifest) {
    const std::string archive = net::WritePackage(kFiles);
    const auto files = net::ReadPackage(archive);
    ASSERT_TRUE(files);
    ASSERT_EQ(files->size(), 3u);
    EXPECT_EQ((*files)[1].path, "sprites/reel.png");
    EXPECT_EQ((*files)[1].bytes, kFiles[1].bytes);
    EXPECT_TRUE(net::VerifyPackage(archive, net::WriteManifest(kFiles)));
    // The digest of a known text, written out.
    EXPECT_EQ(net::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(PackageTest, ACutOrAlteredPackageOrAManifestOfOtherFilesDoesNotCount) {
    const std::string archive = net::WritePackage(kFiles);
    const std::string manifest = net::WriteManifest(kFiles);
    std::string altered = archive;
    // One flipped bit leaves the length as it was, so a check of sizes alone would not notice it.
    altered[altered.size() - 30] ^= 1;
    auto fewer = kFiles;
    fewer.pop_back();
    struct Case {
        const char* what;
        std::string archive, manifest;
    };
    // Each case spoils one side and keeps the other valid, except the last, where both are empty.
    // "HALLPKG0" differs from the accepted mark "HALLPKG1" in its final character only.
    for (const Case& c :
         {Case{"cut short", archive.substr(0, archive.size() - 3), manifest},
          Case{"a byte changed", altered, manifest}, Case{"trailing bytes", archive + "x", manifest},
          Case{"a file the manifest lacks", archive, net::WriteManifest(fewer)},
          Case{"a manifest cut short", archive, manifest.substr(0, manifest.size() / 2)},
          Case{"not a package", "HALLPKG0", manifest}, Case{"empty", "", ""}}) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_FALSE(net::VerifyPackage(c.archive, c.manifest, &why));
        EXPECT_FALSE(why.empty());
    }
}

TEST(PackageTest, AManifestOrPackageNamingAFileOutsideIsRefused) {
    for (const char* path :
         {"../escape", "/etc/passwd", "a/../../b", "a//b", "./a", "a\\b", "C:evil", "", "a/"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(net::IsSafePackagePath(path));
        // The size and digest are the true ones for the content "x", so neither gives a reason to
        // refuse the manifest.
        const std::string manifest = std::string(R"({"files": [{"path": ")") + path +
                                     R"(", "size": 1, "sha256": ")" + net::Sha256Hex("x") + R"("}]})";
        std::string why;
        EXPECT_FALSE(net::ReadManifest(manifest, &why));
        // Writing throws where reading returns nothing: a bad path here is a mistake of the
        // caller, not of received data.
        EXPECT_THROW(net::WritePackage({{path, "x"}}), std::invalid_argument);
    }
    // Dots inside a name are allowed. "..hidden" passes because only a whole segment of ".."
    // climbs out of the folder.
    for (const char* path : {"scene.json", "sprites/a.b/c.png", "..hidden"})
        EXPECT_TRUE(net::IsSafePackagePath(path));
    // A repeated file is no package either.
    EXPECT_THROW(net::WritePackage({{"a", "1"}, {"a", "2"}}), std::invalid_argument);
    // A file count far beyond the bytes present cannot make the reader reserve or read past the end.
    std::string huge = "HALLPKG1";
    // The explicit length 4 keeps the two zero bytes, which would otherwise end the literal.
    // Nothing follows the count, so no entry can be read.
    huge += std::string("\xff\xff\x00\x00", 4);
    EXPECT_FALSE(net::ReadPackage(huge));
}

}  // namespace
