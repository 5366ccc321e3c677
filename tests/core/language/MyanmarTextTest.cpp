// Zawgyi-encoded Myanmar text shown through the Unicode font: converted while the chosen code is 2, left
// alone otherwise, and drawn exactly like its Unicode form.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/app/InfoMain.h"
#include "core/language/MyanmarText.h"
#include "platform/render/RenderFixture.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Localization.h"

namespace {

// "Mingalaba" and "school" in the two encodings, byte for byte.
const std::string kZawgyiMingalaba =
    "\xE1\x80\x99\xE1\x80\x82\xE1\x81\xA4\xE1\x80\x9C\xE1\x80\xAC\xE1\x80\x95\xE1\x80\xAB";
// The converted form is longer than its source, 27 bytes against 21, so the conversion has to
// build a new string and cannot rewrite bytes in place.
const std::string kUnicodeMingalaba =
    "\xE1\x80\x99\xE1\x80\x84\xE1\x80\xBA\xE1\x80\xB9\xE1\x80\x82\xE1\x80\x9C\xE1\x80\xAC\xE1\x80\x95\xE1\x80"
    "\xAB";
const std::string kZawgyiSchool =
    "\xE1\x80\xB1\xE1\x80\x80\xE1\x80\xBA\xE1\x80\xAC\xE1\x80\x84\xE1\x80\xB9\xE1\x80\xB8";
// Here both forms take 21 bytes, but the three-byte sequence that opens the Zawgyi form stands
// third in this one. The pair therefore covers reordering, where the pair above covers growth.
const std::string kUnicodeSchool =
    "\xE1\x80\x80\xE1\x80\xBB\xE1\x80\xB1\xE1\x80\xAC\xE1\x80\x84\xE1\x80\xBA\xE1\x80\xB8";
constexpr const char* kMyanmarFont = "Zawgyi-One_V3.1";

// Rooted at the source directory the build passes in, because the drawing test below both reads
// this picture and, when asked, rewrites it.
const std::string kGolden = std::string(HALL_SOURCE_DIR) + "/tests/core/language/golden/myanmar_text.png";

// Keeps the display filter installed for one test. The filter and ngonNgu are both static state,
// so the destructor resets them or later tests would inherit them. It sets fixed values, an empty
// filter and TiengViet, and does not restore what was there before.
struct FilterScope {
    FilterScope() { core::MyanmarText::InstallDisplayFilter(); }
    ~FilterScope() {
        ui::SetDisplayTextFilter({});
        core::InfoMain::ngonNgu = core::NgonNgu::TiengViet;
    }
};

// Calls the converter directly, so neither the font nor the chosen code plays a part. Text without
// Myanmar letters has to come back unchanged.
TEST(MyanmarText, ZawgyiTextIsConvertedToUnicode) {
    EXPECT_EQ(core::MyanmarText::ZawgyiToUnicode(kZawgyiMingalaba), kUnicodeMingalaba);
    EXPECT_EQ(core::MyanmarText::ZawgyiToUnicode(kZawgyiSchool), kUnicodeSchool);
    EXPECT_EQ(core::MyanmarText::ZawgyiToUnicode("Gold 1,000"), "Gold 1,000");
    EXPECT_TRUE(core::MyanmarText::HasMyanmar("x" + kZawgyiSchool));
    // Accented Vietnamese is outside ASCII too, so a check for high bytes alone would fail here.
    EXPECT_FALSE(core::MyanmarText::HasMyanmar("Xin chào"));
}

// Conversion needs both TiengMyanmar and the Myanmar font. The last two rows each break one of
// these conditions and expect the Zawgyi bytes back, and the fourth shows that MyanmarUnicode does
// not convert even text that is Zawgyi.
TEST(MyanmarText, OnlyTheMyanmarFontUnderCodeTwoConverts) {
    FilterScope scope;
    const struct {
        core::NgonNgu code;
        const char* font;
        std::string text;
        std::string shown;
    } cases[] = {
        {core::NgonNgu::TiengMyanmar, kMyanmarFont, kZawgyiSchool, kUnicodeSchool},
        {core::NgonNgu::TiengMyanmar, kMyanmarFont, "Win " + kZawgyiSchool, "Win " + kUnicodeSchool},
        {core::NgonNgu::MyanmarUnicode, kMyanmarFont, kUnicodeSchool, kUnicodeSchool},
        {core::NgonNgu::MyanmarUnicode, kMyanmarFont, kZawgyiSchool, kZawgyiSchool},
        {core::NgonNgu::TiengAnh, kMyanmarFont, kZawgyiSchool, kZawgyiSchool},
        {core::NgonNgu::TiengMyanmar, "DejaVuSans", kZawgyiSchool, kZawgyiSchool},
    };
    for (const auto& c : cases) {
        // The filter was installed once, before this loop, so it has to look up the code at each
        // call for the rows to differ.
        core::InfoMain::ngonNgu = c.code;
        EXPECT_EQ(ui::DisplayText(c.text, c.font), c.shown)
            << "code " << static_cast<int>(c.code) << ", font " << c.font;
    }
}

// The table's texts are Unicode: with Zawgyi chosen (the first start's default) they must reach the font as
// they are, while a player's Zawgyi words around them are still converted.
TEST(MyanmarText, UnderCodeTwoTheTablesUnicodeTextsAreShownAsTheyAre) {
    FilterScope scope;
    // "Top up now" and "Gold {0}": ICU's Zawgyi reading of the first moves its medial ra.
    const std::string topUp = "ယခု ငွေဖြည့်ရန်";
    // Loaded before any DisplayText call, since the filter can leave the table's texts alone only
    // once the table is there.
    ASSERT_TRUE(ui::Localization::LoadCsv("KEY,English,Myanmar\nnapngay,Top up now," + topUp +
                                          "\nslgold,Gold {0},ရွှေ {0}\n"));
    ui::Localization::SetLanguage("Myanmar");
    core::InfoMain::ngonNgu = core::NgonNgu::TiengMyanmar;
    // The later rows rule out comparing whole strings with the table: one has its {0} filled in,
    // one has a Latin word in front, and the last two mix a table text with Zawgyi, where just the
    // Zawgyi part may change.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {topUp, topUp},
        {ui::Localization::Format(ui::Localization::Get("slgold"), "1,000"), "ရွှေ 1,000"},
        {"Poker " + topUp, "Poker " + topUp},
        {kZawgyiSchool + " " + topUp, kUnicodeSchool + " " + topUp},
        {topUp + ": " + kZawgyiMingalaba, topUp + ": " + kUnicodeMingalaba},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::DisplayText(c.text, kMyanmarFont), c.shown) << c.text;
    // FilterScope does not cover the localization table, so it is emptied here.
    ui::Localization::Clear();
}

class MyanmarDrawingTest : public testing_support::RenderFixture {
  protected:
    FilterScope scope;

    // A label of one Myanmar word in the Myanmar font, drawn in a red run after a white Latin one.
    std::vector<uint8_t> Draw(core::NgonNgu code, const std::string& word) {
        // Set before the label exists, so that the text is filtered under this code from its first
        // frame.
        core::InfoMain::ngonNgu = code;
        engine::Node& screen = Top("Screen");
        screen.AddComponent<ui::Panel>();
        auto& label = LabelAt(screen, "lbl", "Win [FF4040]" + word + "[-]", {0, 0}, {900, 120}, 64);
        label.SetFontName(kMyanmarFont);
        Step();
        DrawNow();
        screen.Destroy();
        // Gives the engine a frame to drop the old screen before the next Draw builds another. The
        // pixels are returned by value, so a later draw cannot change a result already taken.
        Step();
        return pixels;
    }
    // Counts pixels in which red, green or blue differs by more than 40: 100 against 141 counts,
    // 100 against 140 does not. Alpha is ignored, and the break keeps a pixel from counting twice.
    // The loop runs over the length of a, so b must be at least as long.
    static int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        int count = 0;
        for (size_t i = 0; i + 3 < a.size(); i += 4) {
            for (size_t k = 0; k < 3; ++k) {
                if (std::abs(static_cast<int>(a[i + k]) - static_cast<int>(b[i + k])) > 40) {
                    ++count;
                    break;
                }
            }
        }
        return count;
    }
};

TEST_F(MyanmarDrawingTest, ZawgyiTextUnderCodeTwoDrawsLikeItsUnicodeForm) {
    const auto unicode = Draw(core::NgonNgu::MyanmarUnicode, kUnicodeMingalaba + " " + kUnicodeSchool);
    // With the variable set to exactly 1 the picture is written and the test skips, as comparing a
    // picture with itself would prove nothing.
    if (const char* update = std::getenv("HALL_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        ASSERT_TRUE(render::SaveRgbaPng(kGolden, unicode, width, height));
        GTEST_SKIP() << "golden picture rewritten: " << kGolden;
    }
    std::vector<uint8_t> golden;
    int gw = 0, gh = 0;
    ASSERT_TRUE(render::LoadRgbaPng(kGolden, golden, gw, gh)) << "missing " << kGolden;
    // Has to hold before Differing, which indexes both buffers by the length of the first.
    ASSERT_EQ(golden.size(), unicode.size());
    EXPECT_LT(Differing(unicode, golden), 50)
        << "the Unicode text drew differently from the committed picture";

    const auto zawgyi = Draw(core::NgonNgu::TiengMyanmar, kZawgyiMingalaba + " " + kZawgyiSchool);
    EXPECT_LT(Differing(zawgyi, golden), 50) << "Zawgyi text under code 2 draws as its Unicode form";

    // The control for the check above: the same bytes, unconverted, must differ in more than 300
    // pixels. Without it, a drawing in which both encodings looked alike would pass unnoticed.
    const auto asItStands = Draw(core::NgonNgu::MyanmarUnicode, kZawgyiMingalaba + " " + kZawgyiSchool);
    EXPECT_GT(Differing(asItStands, golden), 300) << "under code 5 the Zawgyi bytes are drawn as they are";
}

}  // namespace
