// The font replacer and the localization loader, against an asset folder of the test's own.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "core/identity/AesTool.h"
#include "core/widgets/FontReplacer.h"
#include "core/widgets/ToolReplaceFont.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "support/EngineFixture.h"

namespace {

// Checks that the font replacer and the localization loader act only once their files are in the
// asset folder, using a temporary folder named after the process id so that parallel runs do not
// share it. Set-up points the global asset directory there and turns the built-in table off. Each
// test calls the function before and after writing the file it needs and compares the two answers.
// Tear-down restores both settings, because they are static and outlive the fixture.
class FontToolsTest : public testing_support::EngineFixture {
  protected:
    std::filesystem::path previous = engine::Resources::AssetDir();
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("font_tools_" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::create_directories(dir / "fonts");
        std::filesystem::create_directories(dir / "lang");
        engine::Resources::SetAssetDir(dir);
        // Only this folder's table counts here, not the one the build sealed.
        core::ToolReplaceFont::SetBuiltInTableFallback({});
    }
    void TearDown() override {
        // The old directory was read when the fixture was constructed, before SetUp changed it, so
        // this puts back what was set before the test.
        engine::Resources::SetAssetDir(previous);
        core::ToolReplaceFont::SetBuiltInTableFallback(core::ToolReplaceFont::BuildsTableFile());
        std::filesystem::remove_all(dir);
        EngineFixture::TearDown();
    }
};

TEST_F(FontToolsTest, LabelsWithoutAnAtlasTakeTheFontOnlyWhenItIsThere) {
    auto& global = Top("Global");
    auto& plain = global.CreateChild("plain").AddComponent<ui::Label>();
    auto& hidden = global.CreateChild("hidden");
    auto& hiddenLabel = hidden.AddComponent<ui::Label>();
    hidden.SetActive(false);
    auto& atlas = global.CreateChild("atlas").AddComponent<ui::Label>();
    atlas.SetBitmapFont("digits");

    EXPECT_EQ(core::FontReplacer::replaceAllFonts("Global"), 0) << "no font file yet";
    EXPECT_EQ(plain.FontName(), ui::Label::kDefaultFont);

    std::ofstream(dir / "fonts" / "Zawgyi-One_V3.1.ttf") << "font";
    // Two is the plain label plus the hidden one; the label with a bitmap font is not counted. The
    // file holds just the word "font", so its presence decides and not its content.
    EXPECT_EQ(core::FontReplacer::replaceAllFonts("Global"), 2);
    EXPECT_EQ(plain.FontName(), "Zawgyi-One_V3.1");
    EXPECT_EQ(hiddenLabel.FontName(), "Zawgyi-One_V3.1") << "inactive labels too";
    EXPECT_EQ(atlas.FontName(), ui::Label::kDefaultFont);
    EXPECT_EQ(core::FontReplacer::replaceAllFonts("Nowhere"), 0);
}

TEST_F(FontToolsTest, SealedLocalizationTableReplacesTheTable) {
    ASSERT_TRUE(ui::Localization::LoadCsv("KEY,English\nold,Old text\n"));
    EXPECT_FALSE(core::ToolReplaceFont::ReplaceFontLocalization()) << "no sealed table in the folder";
    auto sealed = core::AesTool::Encrypt("KEY,English\nxacnhan,Confirm\n");
    ASSERT_TRUE(sealed.ok());
    // Binary mode keeps newline translation from altering the encrypted bytes on platforms that do
    // it.
    std::ofstream(dir / "lang" / "LocalizationAsset.bytes", std::ios::binary) << sealed.bytes;
    EXPECT_TRUE(core::ToolReplaceFont::ReplaceFontLocalization());
    EXPECT_EQ(ui::Localization::Get("xacnhan"), "Confirm");
    EXPECT_FALSE(ui::Localization::Exists("old")) << "a load replaces, it does not merge";
    EXPECT_EQ(core::ToolReplaceFont::replaceFontString("Mingalaba"), "Mingalaba");
}

}  // namespace
