// The profile popup's forms through the link: the photo upload and its pause, the personal details, the
// password change (and that no secret reaches the log), and the table item button.
#include <gtest/gtest.h>

#include <random>

#include "net/DispatchFixture.h"
#include "platform/net/PngEncode.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Sprite.h"
#include "services/social/ItemVatPhamNguoiChoi.h"
#include "services/social/SocialFixture.h"
#include "support/LogCapture.h"
#include "support/ScreenRects.h"

namespace {

using namespace social_test;

// Types into the forms and presses their buttons by node path, then compares what reached the
// server with the exact parameters expected. Flat and Noise give photos on either side of the
// upload limit, and Picker() plays the gallery's answer when the test chooses. The upload tests
// turn on pauseInitiative in MainApp, which goes up as the gallery opens and must come down
// however the pick ends. The details and password tests feed refused input first, checking the
// toast and that nothing was sent, and then a valid form. Code 85 is the pause, 4 the photo, 89
// the details, 88 the password, 31 the profile and 86 the table item.
engine::Picture Flat(int side) {
    engine::Picture p;
    p.width = p.height = side;
    // Four bytes a pixel: a side of 16 gives 1024 bytes. The cast comes first so that the product
    // is worked out in size_t.
    p.rgba.assign(static_cast<size_t>(side) * side * 4, 200);
    return p;
}
// Noise does not compress: 400 x 400 of it is far over the upload's limit as PNG.
engine::Picture Noise(int side) {
    engine::Picture p = Flat(side);
    // The fixed seed gives the same noise on each run, so the size of the PNG does not vary.
    std::mt19937 random(7);
    for (auto& byte : p.rgba) byte = static_cast<uint8_t>(random());
    return p;
}

// The popup is open when a test body begins, so the helpers press into PopupNode() at once.
class ProfileFormsTest : public OpenProfileFixture {
  protected:
    void SetUp() override {
        OpenProfileFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so PauseMarked() never
        // follows a null instance.
        ASSERT_NE(core::MainApp::instance, nullptr);
        core::MainApp::instance->pauseInitiative = false;
    }
    static bool PauseMarked() { return core::MainApp::instance->pauseInitiative; }
    // Leaves the gallery pending and the pause mark set; the test must then end the pick with
    // Finish or Cancel.
    void Upload() {
        Press(PopupNode(), "panelThongTInNguoiChoi/btnDoiAvar");
        Press(PopupNode(), "panelThayAvar/btnUpload");
    }
    // Writes all three fields, empty strings included, so whatever the profile had filled in is
    // replaced. The gender toggles are left as they are.
    void Details(const std::string& phone, const std::string& birth, const std::string& email) {
        Type(PopupNode(), "panelThayDoiLyLich/inputSDT", phone);
        Type(PopupNode(), "panelThayDoiLyLich/inputNgaySinh", birth);
        Type(PopupNode(), "panelThayDoiLyLich/inputEmail", email);
        Press(PopupNode(), "panelThayDoiLyLich/btnCapNhat");
    }
    void Passwords(const std::string& oldPassword, const std::string& newPassword,
                   const std::string& repeat) {
        Type(PopupNode(), "PanelDoiMK/inputMKCu", oldPassword);
        Type(PopupNode(), "PanelDoiMK/inputMKMoi", newPassword);
        Type(PopupNode(), "PanelDoiMK/inputNhapLaiMK", repeat);
        Press(PopupNode(), "PanelDoiMK/btnXacNhan");
    }
};

TEST_F(ProfileFormsTest, ASmallPhotoIsSentAsPngAfterThePauseAndTheMarkIsCleared) {
    Upload();
    EXPECT_TRUE(PauseMarked());
    ASSERT_TRUE(Picker().Pending());
    const engine::Picture photo = Flat(16);
    Picker().Finish(photo);
    EXPECT_FALSE(PauseMarked());
    const auto sent = Sent(4);
    ASSERT_EQ(sent.size(), 1u);
    // The two requests are ordered by arrival, since the server has to know of the pause before
    // the photo comes.
    EXPECT_LT(ArrivalOf(85), ArrivalOf(4)) << "the pause goes first";
    const auto bytes = sent[0].parameters.GetBytes(1);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), *net::EncodePng(photo));
    // What the server gets is a PNG of the very picture.
    const auto decoded = net::DecodePicture(std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(decoded.Ok()) << decoded.message;
    EXPECT_EQ(decoded.picture.rgba, photo.rgba);
    // ThayAvar marks a change still waiting for its answer: set by the sending, cleared by answer
    // 4 below.
    EXPECT_TRUE(core::SaveData::GetInstance().ThayAvar);
    // The server's answer shows the new avatar and ends the change.
    Feed(4, {{1, Value(std::string("http://cdn/ava.png"))}});
    EXPECT_FALSE(core::SaveData::GetInstance().ThayAvar);
    EXPECT_EQ(BannerText(), L("Doiavathanhcong"));
}

TEST_F(ProfileFormsTest, APhotoOverTheLimitIsRefusedAndNothingIsSent) {
    const engine::Picture big = Noise(400);
    // Guards the premise: if this picture fitted the limit, the refusal below would not be tested.
    ASSERT_GT(net::EncodePng(big)->size(), social::Popup_MyInfo::kMaxUploadBytes);
    Upload();
    Picker().Finish(big);
    EXPECT_EQ(Toast(), L("CHONANHNHO"));
    EXPECT_FALSE(PauseMarked());
    // The pause went out when the gallery opened, before the size was known, so one is expected
    // even though no photo follows.
    EXPECT_EQ(Heard(85).size(), 1u);
    EXPECT_TRUE(Heard(4).empty());
    EXPECT_FALSE(core::SaveData::GetInstance().ThayAvar);
}

TEST_F(ProfileFormsTest, ACancelledOrLatePickClearsThePauseMarkAndSendsNothing) {
    Upload();
    Picker().Cancel();
    EXPECT_FALSE(PauseMarked());
    // The popup is gone by the time the gallery answers.
    Upload();
    popup->Close();
    Step();
    // Closing the popup does not clear the mark; the gallery's answer does, so that answer has to
    // work with the popup gone.
    EXPECT_TRUE(PauseMarked());
    Picker().Finish(Flat(8));
    EXPECT_FALSE(PauseMarked());
    // One pause for each of the two uploads. The 8 x 8 photo is not sent, though its size would
    // not have stopped it.
    EXPECT_EQ(Heard(85).size(), 2u);
    EXPECT_TRUE(Heard(4).empty());
}

TEST_F(ProfileFormsTest, DetailsAreCheckedBeforeTheyAreSentSealed) {
    Press(PopupNode(), "panelThongTInNguoiChoi/btnDoiTT");
    // Each of the three refused calls has one fault: no e-mail, a malformed e-mail, then a phone
    // with "#" in it beside a good e-mail.
    Details("0912345678", "01/02/1990", "");
    EXPECT_EQ(Toast(), L("EMAIL_Trong"));
    WaitToastOut();
    Details("0912345678", "01/02/1990", "not-an-address");
    EXPECT_EQ(Toast(), L("EMAIL_khonghople"));
    WaitToastOut();
    Details("09#12", "01/02/1990", "player@mail.vn");
    EXPECT_EQ(Toast(), L("SDT_KY_TU_DAC_BIET"));
    EXPECT_TRUE(Heard(89).empty());

    ToggleAt(PopupNode(), "panelThayDoiLyLich/togNam").Set(true);
    Details("0912345678", "01/02/1990", "player@mail.vn");
    auto sent = Sent(89);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].sealed);
    // A man is 1 under key 1, and key 4 goes out as an empty string.
    EXPECT_EQ(sent[0].parameters, (Params{{0, Value(int32_t{89})},
                                          {1, Value(uint8_t{1})},
                                          {2, Value(std::string("01/02/1990"))},
                                          {3, Value(std::string("0912345678"))},
                                          {4, Value(std::string())},
                                          {5, Value(std::string("player@mail.vn"))}}));
    // No phone is no check of it; a woman is 0.
    ToggleAt(PopupNode(), "panelThayDoiLyLich/togNu").Set(true);
    // Both toggles are set by hand, so the result does not depend on one switching the other off.
    ToggleAt(PopupNode(), "panelThayDoiLyLich/togNam").Set(false);
    Details("", "", "player@mail.vn");
    sent = Sent(89, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].parameters.GetByte(1), 0);
    EXPECT_EQ(sent[1].parameters.GetString(3), "");
}

TEST_F(ProfileFormsTest, TheDetailsAnswerSaysWhatHappenedAndASuccessAsksForTheProfileAgain) {
    // The profile may have been asked for already, so the checks compare with this count: a
    // refusal adds nothing, a success adds one.
    const size_t asked = Heard(31).size();
    Feed(89, {}, -1);
    EXPECT_EQ(BannerText(), L("SDTdatontai"));
    EXPECT_EQ(Heard(31).size(), asked);
    Feed(89, {}, 1);
    EXPECT_EQ(BannerText(), L("CAPNHATTHONGTINTHANHCONG"));
    EXPECT_EQ(Sent(31, asked + 1).size(), asked + 1);
}

TEST_F(ProfileFormsTest, ThePasswordFormRefusesEachFaultInTurn) {
    struct Case {
        const char* oldPassword;
        const char* newPassword;
        const char* repeat;
        const char* key;
    };
    // The rows follow the checks in turn: an empty field, the length, a space, the repeat. Five
    // characters are too short and 21 too long, while six get as far as the comparison with the
    // repeat. Twenty with a space among them are refused for the space and not for the length.
    const Case cases[] = {
        {"", "abcdef", "abcdef", "MKCukhongduocdetrong"},
        {"old123", "", "abcdef", "MKMoikhongduocdetrong"},
        {"old123", "abcdef", "", "MKNhaplaikhongduocdetrong"},
        {"old123", "abcde", "abcde", "PASSWORD_DO_DAI"},
        {"old123", "abc def", "abc def", "PASSWORD_KHOANG_TRANG"},
        {"old123", "abcdefghij klmnopqrs", "abcdefghij klmnopqrs", "PASSWORD_KHOANG_TRANG"},
        {"old123", "abcdefghijklmnopqrstu", "abcdefghijklmnopqrstu", "PASSWORD_DO_DAI"},
        {"old123", "abcdef", "abcdeg", "PASSWORD_KHONG_GIONG_NHAU"},
    };
    Press(PopupNode(), "panelThongTInNguoiChoi/btnDoiMK");
    for (const Case& c : cases) {
        // Waits before each case, so that Toast() reads this refusal and not the one before.
        WaitToastOut();
        Passwords(c.oldPassword, c.newPassword, c.repeat);
        EXPECT_EQ(Toast(), L(c.key)) << c.newPassword << " / " << c.repeat;
    }
    EXPECT_TRUE(Heard(88).empty());
}

TEST_F(ProfileFormsTest, AValidChangeIsSentSealedAndNoSecretReachesTheLog) {
    dispatch_test::DispatchLog log;
    // At debug level the most detailed lines are captured too, which is where parameters would be
    // likeliest to show.
    engine::log::SetLevel(engine::log::Level::Debug);
    Press(PopupNode(), "panelThongTInNguoiChoi/btnDoiMK");
    Passwords("Old-secret9", "New-secret7", "New-secret7");
    const auto sent = Sent(88);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].sealed);
    // The repeat is compared on the client and is not part of the request.
    EXPECT_EQ(sent[0].parameters, (Params{{0, Value(int32_t{88})},
                                          {1, Value(std::string("Old-secret9"))},
                                          {2, Value(std::string("New-secret7"))}}));
    Feed(88, {}, 1);
    EXPECT_EQ(BannerText(), L("ThayDoiMKThanhCong"));
    Feed(88, {}, 0);
    EXPECT_EQ(BannerText(), L("Matkhaucukhongdung"));
    // Without this, the two checks below would also pass on a log that had caught nothing.
    EXPECT_FALSE(log.lines.empty());
    EXPECT_FALSE(log.Has("Old-secret9"));
    EXPECT_FALSE(log.Has("New-secret7"));
}

TEST(ItemVatPhamNguoiChoiTest, TheItemIsTheWholeNumberAfterTheFirstSevenCharacters) {
    using social::ItemVatPhamNguoiChoi;
    // "vatpham" has seven characters, so "12" is what is left to read.
    EXPECT_EQ(ItemVatPhamNguoiChoi::IdOf("vatpham12"), 12);
    EXPECT_EQ(ItemVatPhamNguoiChoi::IdOf("vatpham0"), 0);
    EXPECT_EQ(ItemVatPhamNguoiChoi::IdOf("xxxxxxx7"), 7);  // the first seven characters are not read
    // What follows the seven characters must be digits alone and fit an int. The names cover
    // letters, nothing left, a name too short, a trailing letter, signs, a space and a number
    // beyond 2147483647.
    for (const char* name : {"vatphamxy", "vatpham", "vat", "", "vatpham12a", "vatpham-3", "vatpham+3",
                             "vatpham 3", "vatpham99999999999"})
        EXPECT_EQ(ItemVatPhamNguoiChoi::IdOf(name), std::nullopt) << name;
}

TEST_F(ProfileFormsTest, TheItemButtonSendsItsNumberAndANamelessOneNothing) {
    engine::Node& item = Top("Item");
    item.size = {60, 60};
    auto& sprite = item.AddComponent<ui::Sprite>();
    item.AddComponent<ui::Button>();
    item.AddComponent<social::ItemVatPhamNguoiChoi>();
    Step();
    sprite.SetSpriteName("vatphamxy");
    testing_support::LogCapture log;
    // The empty path presses the item itself. The bad name comes first, so the single request
    // counted below shows that this press sent none.
    Press(item, "");
    EXPECT_TRUE(log.Has({"vatphamxy", "nothing sent"}));
    sprite.SetSpriteName("vatpham12");
    Press(item, "");
    const auto sent = Sent(86);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters, (Params{{0, Value(int32_t{86})}, {1, Value(int32_t{12})}}));
}

TEST_F(ProfileFormsTest, NoButtonOrBadgeBesideTheAvatarLiesOverARowsCaption) {
    engine::Node& info = *PopupNode().Find("panelThongTInNguoiChoi");
    std::vector<const ui::Label*> captions;
    for (const auto& child : info.Children()) {
        const std::string& name = child->Name();
        if (name.starts_with("lbl") && name.ends_with("Title") && child->ActiveInHierarchy())
            captions.push_back(child->GetComponent<ui::Label>());
    }
    // Without a fixed count, renamed captions would slip through the filter and the loops would
    // pass with nothing to compare.
    ASSERT_EQ(captions.size(), 9u);
    for (const char* path : {"texAvatar", "sprLevel", "btnDoiAvar", "btnDoiTT", "btnDoiMK", "btnKichHoat"}) {
        engine::Node* other = info.Find(path);
        ASSERT_NE(other, nullptr) << path;
        if (!other->ActiveInHierarchy()) continue;
        for (const ui::Label* caption : captions) {
            ASSERT_NE(caption, nullptr);
            // A caption with no text prints nothing that could be overlapped, so it would pass
            // unnoticed.
            ASSERT_FALSE(caption->Text().empty()) << caption->node().Name();
            // The measure is the printed text and not the whole label node, which may reach
            // further than its words.
            EXPECT_FALSE(testing_support::RectOf(*other).Overlaps(testing_support::PrintedRectOf(*caption)))
                << path << " over \"" << caption->Text() << "\"";
        }
    }
}

}  // namespace
