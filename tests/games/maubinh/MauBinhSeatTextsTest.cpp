// What a Mau Binh seat shows for the server's results: the keys of hand codes, result and instant-win
// kinds with their looks, and the row counts filled into their format texts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "games/maubinh/MauBinhSeatTexts.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Localization.h"

namespace {

using maubinh::KieuThangThuaMauBinh;
using maubinh::KieuToiTrangMauBinh;
using maubinh::MauBinhSeatTexts;
using maubinh::ResultText;
using Look = ResultText::Look;

// Checks the mapping from the server's numbers to text keys and looks, then the filling of counts
// into localized texts. The first tests need no text table, since they compare keys; the later
// ones load one into the shared Localization state and clear it at the end. Numbers outside the
// known kinds are fed in throughout, because a cast from the server's value can produce them. They
// must give a defined answer: a fallback key, an empty result or a marked name.
TEST(MauBinhSeatTextsTest, HandCodesNameTheirKeysAndEveryOtherCodeIsTheBigStraightFlush) {
    const std::pair<int32_t, const char*> cases[] = {
        {-1, "Lung"},        {0, "MauThau"},       {1, "MOTDOI"},       {2, "Thu"},   {3, "Sam"},
        {4, "SANH"},         {5, "Thung"},         {6, "CULU"},         {7, "TUQUY"}, {8, "SANHDONGCHATMB"},
        {9, "ThungPhaSanh"}, {12, "ThungPhaSanh"}, {-2, "ThungPhaSanh"}};
    for (const auto& [code, key] : cases) EXPECT_EQ(MauBinhSeatTexts::StringHandType(code), key) << code;
}

TEST(MauBinhSeatTextsTest, ResultKindsTakeTheirKeyAndLookOrShowNothing) {
    using K = KieuThangThuaMauBinh;
    struct Case {
        K kind;
        ResultText thangThua, soChi;
    };
    // The two mappings part at SapLang, which is a win in the first and shows nothing in the
    // second. The cast 9 has no enumerator and must behave like None in both.
    const Case cases[] = {
        {K::None, {}, {}},
        {K::Lung, {"Lung", Look::Loss}, {"Lung", Look::Loss}},
        {K::SapBaChi, {"SapBaChi", Look::Loss}, {"SapBaChi", Look::Loss}},
        {K::SapLang, {"SapLang", Look::Win}, {}},
        {static_cast<K>(9), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(MauBinhSeatTexts::ChuyenKieuThangThua(c.kind), c.thangThua);
        EXPECT_EQ(MauBinhSeatTexts::ChuyenKieuSoChi(c.kind), c.soChi);
    }
}

TEST(MauBinhSeatTextsTest, InstantWinKindsOnThePlateAndOnTheirOwnLabel) {
    using K = KieuToiTrangMauBinh;
    // Ordered by enum value starting at 2, so the name of value v is at v - 2: BaSanhDongChat, at
    // place 10, is value 12. A change in the enum's order breaks this list.
    const char* names[] = {"BaSanh",         "BaThung",  "LucPheBon", "NamDoi1Sam", "BonSam",
                           "DongMau1",       "DongMau2", "BaiTo",     "BaiNho",     "BaTuQuy",
                           "BaSanhDongChat", "TranhAnh", "SanhRong",  "RongCuon"};
    for (int v = 2; v <= 15; ++v) {
        SCOPED_TRACE(v);
        const K kind = static_cast<K>(v);
        EXPECT_EQ(MauBinhSeatTexts::StringKieuToiTrangMauBinh(kind), names[v - 2]);
        EXPECT_EQ(MauBinhSeatTexts::Name(kind), names[v - 2]);
        const ResultText plate = MauBinhSeatTexts::ChuyenKieuSoChiToiTrang(kind);
        // This kind has a name and a label key but no plate, so an empty plate does not mean that
        // the kind is unknown.
        if (kind == K::BaSanhDongChat)
            EXPECT_EQ(plate, ResultText{});
        else
            EXPECT_EQ(plate, (ResultText{names[v - 2], Look::Win}));
    }
    // Lung is the one kind here whose plate has the losing look. It has no key on the instant-win
    // label, as checked further down.
    EXPECT_EQ(MauBinhSeatTexts::ChuyenKieuSoChiToiTrang(K::Lung), (ResultText{"Lung", Look::Loss}));
    for (K kind : {K::None, K::SapLang, static_cast<K>(17), static_cast<K>(-3)}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(MauBinhSeatTexts::ChuyenKieuSoChiToiTrang(kind), ResultText{});
        EXPECT_EQ(MauBinhSeatTexts::StringKieuToiTrangMauBinh(kind), "");
    }
    EXPECT_EQ(MauBinhSeatTexts::StringKieuToiTrangMauBinh(K::Lung), "");
    EXPECT_EQ(MauBinhSeatTexts::Name(K::None), "None");
    // Name still tells unknown values apart by appending the number, where the label's key is
    // simply empty.
    EXPECT_EQ(MauBinhSeatTexts::Name(static_cast<K>(40)), "?40");
}

// "{0}" is replaced as it stands, whatever else the text holds; a text without it gets the number after
// a space, so a count is never lost from the seat.
TEST(MauBinhSeatTextsTest, CountsFillTheirFormatTextLiterally) {
    // A small table made for this test: one text mixes the plain placeholder with lookalikes, one
    // has none, and one has it twice.
    ASSERT_TRUE(
        ui::Localization::LoadCsv("KEY,English\n"
                                  "slchicong,+{0} {1} {0:N0}\n"
                                  "slchitru,Rows\n"
                                  "sochi,{0}{0}\n"));
    ui::Localization::SetLanguage("English");
    // Just the exact {0} is filled, so 3 gives +3 while {1} and {0:N0} stay as written.
    EXPECT_EQ(MauBinhSeatTexts::RowCountText(3), "+3 {1} {0:N0}");
    // 0 and below take the minus text. This one has no placeholder, so the number follows after a
    // space, and -6 keeps its own sign.
    EXPECT_EQ(MauBinhSeatTexts::RowCountText(0), "Rows 0");
    EXPECT_EQ(MauBinhSeatTexts::RowCountText(-6), "Rows -6");
    EXPECT_EQ(MauBinhSeatTexts::CountText("sochi", 2), "22");
    EXPECT_EQ(MauBinhSeatTexts::RowCountText(1), "+1 {1} {0:N0}");
    // The text table is shared by the whole process, so it is emptied here to keep these made-up
    // texts out of other tests.
    ui::Localization::Clear();
}

// Every key the seat shows has a text of its own in the game's table, and the count keys take "{0}".
TEST(MauBinhSeatTextsTest, EveryKeyHasAText) {
    std::ifstream file(engine::Resources::AssetDir() / "lang" / "LocalizationAsset.csv");
    std::stringstream csv;
    csv << file.rdbuf();
    ASSERT_TRUE(ui::Localization::LoadCsv(csv.str()));
    ui::Localization::SetLanguage("English");
    std::vector<std::string> keys = {"SapBaChi",  "SapLang",  "DangXep", "XepXong",
                                     "slchicong", "slchitru", "sochi"};
    // Code 9 stands in for the remaining codes, which share its key, so -1 to 9 reaches each hand
    // key.
    for (int code = -1; code <= 9; ++code) keys.push_back(MauBinhSeatTexts::StringHandType(code));
    for (int v = 2; v <= 15; ++v)
        keys.push_back(MauBinhSeatTexts::StringKieuToiTrangMauBinh(static_cast<KieuToiTrangMauBinh>(v)));
    for (const std::string& key : keys) EXPECT_TRUE(ui::Localization::Exists(key)) << key;
    // Without the placeholder the number would be tacked onto the end of the text, which fills
    // without an error, so the shipped texts are checked for it directly.
    for (const char* key : {"slchicong", "slchitru", "sochi"})
        EXPECT_NE(ui::Localization::Get(key).find("{0}"), std::string::npos) << key;
    ui::Localization::Clear();
}

}  // namespace
