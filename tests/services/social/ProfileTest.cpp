// The profile popup as the server's answer fills it: the labels, the fields it leaves alone, the rename
// button by scene, the buttons of a social-network player, the built-in avatars and the closing.
#include <gtest/gtest.h>

#include "core/format/ToolFormat.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TweenAlpha.h"
#include "services/social/SocialFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace social_test;

// Opens the popup by feeding a Profile() answer whose keys the test has changed, then reads the
// result back from the nodes by path. Opening again while the popup is up refills it, which is how
// the tests show what an answer overwrites and what it leaves. Enter() goes first, save in the
// rename test, which starts on the login scene because the scene decides whether that button
// shows. The login kind in SaveData, the avatar link in InfoMain and the panel reference in
// GlobalController are shared state that the popup works with, so they are set or read directly.
class ProfileTest : public SocialFixture {
  protected:
    // Ends in a slash because Info() appends the bare label name.
    static constexpr const char* kInfo = "panelThongTInNguoiChoi/";
    std::string Info(const std::string& label) { return TextAt(PopupNode(), kInfo + label); }
    engine::Node* SubPanel(const char* name) { return PopupNode().Find(name); }
    // The sub-panels shown, by name.
    std::vector<std::string> ShownPanels() {
        // Returns the whole list, so that comparing it with one name also proves the other panels
        // hidden. The order is that of the names below.
        std::vector<std::string> shown;
        for (const char* name :
             {"panelThongTInNguoiChoi", "panelThayAvar", "panelThayDoiLyLich", "PanelDoiMK"})
            if (Shown(SubPanel(name))) shown.push_back(name);
        return shown;
    }
    // The buttons run from btnAva0 to btnAva8; the chosen one stands at 1 and the others at 0.5.
    // Let the tween run before reading it.
    float AlphaOf(int avatar) {
        return PopupNode()
            .Find("panelThayAvar/ListBtnAva/btnAva" + std::to_string(avatar))
            ->GetComponent<ui::TweenAlpha>()
            ->Value();
    }
};

TEST_F(ProfileTest, TheAnswerFillsTheInformationAndHidesTheIndicator) {
    Enter();
    core::GlobalController::instance->ActiveLoading(true);
    Params p = Profile();
    // Three characters over the cut: the label keeps the first 17, adds two dots and puts the
    // whole in brackets.
    p.Set(12, std::string("abcdefghijklmnopqrst"));  // 20 characters
    p.Set(15, int32_t{7});
    auto* popup = Open(p);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Info("lblUIDTT"), "1234");
    EXPECT_EQ(Info("lblTenHienThi"), "Tran Van A");
    // The expected text comes from the formatter itself, so this checks which value reaches the
    // label and not how money is written.
    EXPECT_EQ(Info("lblSoGold"), core::ToolFormat::Format_MoneyKMB(2'500'000));
    EXPECT_EQ(Info("lblNgaySinh"), "01/02/1990");
    EXPECT_EQ(Info("lblSDT"), "0912345678");
    EXPECT_EQ(Info("lblGioiTinh"), L("gioitinhnam"));
    EXPECT_EQ(Info("lblLanDNCuoi"), "2026-12-30 10:00");
    EXPECT_EQ(Info("lblemail"), "a@b.vn");
    EXPECT_EQ(Info("lblTenDangNhap"), "(abcdefghijklmnopq..)");
    EXPECT_EQ(popup->sprLevel->SpriteName(), "LevelTB7");
    EXPECT_EQ(ValueAt(PopupNode(), "panelThayDoiLyLich/inputSDT"), "0912345678");
    EXPECT_EQ(ValueAt(PopupNode(), "panelThayDoiLyLich/inputEmail"), "a@b.vn");
    EXPECT_EQ(core::InfoMain::LinkAnhDaiDien, "2");
    EXPECT_FALSE(Shown(popup->btnKichHoat));
    EXPECT_FALSE(core::GlobalController::instance->LoadingShown());
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"panelThongTInNguoiChoi"});
}

TEST_F(ProfileTest, EmptyFieldsAndAnUnsaidGenderLeaveTheFormAsItWas) {
    Enter();
    ASSERT_NE(Open(), nullptr);
    // Stands for a player halfway through the form when a second answer arrives.
    Type(PopupNode(), "panelThayDoiLyLich/inputSDT", "0987");
    Type(PopupNode(), "panelThayDoiLyLich/inputEmail", "typed@x.vn");
    ToggleAt(PopupNode(), "panelThayDoiLyLich/togNu").Set(true);
    ToggleAt(PopupNode(), "panelThayDoiLyLich/togNam").Set(false);
    Params p = Profile();
    p.Set(6, std::string());
    p.Set(13, std::string());
    // Neither 0 nor 1, so the label says the gender is not given and both toggles stay where they
    // were.
    p.Set(7, uint8_t{2});
    ASSERT_NE(Open(p), nullptr);
    EXPECT_EQ(Info("lblSDT"), L("Chuacapnhatsdt"));
    EXPECT_EQ(Info("lblemail"), L("Chuacapnhatemail"));
    EXPECT_EQ(Info("lblGioiTinh"), L("Chuacapnhatgioitinh"));
    // The label takes the "not given" text, but the input keeps what was typed: an empty field
    // must not wipe the player's work.
    EXPECT_EQ(ValueAt(PopupNode(), "panelThayDoiLyLich/inputSDT"), "0987");
    EXPECT_EQ(ValueAt(PopupNode(), "panelThayDoiLyLich/inputEmail"), "typed@x.vn");
    EXPECT_TRUE(ToggleAt(PopupNode(), "panelThayDoiLyLich/togNu").Value());
    EXPECT_FALSE(ToggleAt(PopupNode(), "panelThayDoiLyLich/togNam").Value());
}

TEST_F(ProfileTest, EachGenderSetsItsToggleAndText) {
    Enter();
    struct Case {
        uint8_t gender;
        bool nam, nu;
        const char* key;
    };
    // Both answers go to the form in turn, so the second has to switch off the toggle that the
    // first switched on.
    for (const Case& c : {Case{0, false, true, "gioitinhnu"}, Case{1, true, false, "gioitinhnam"}}) {
        Params p = Profile();
        p.Set(7, c.gender);
        ASSERT_NE(Open(p), nullptr);
        EXPECT_EQ(ToggleAt(PopupNode(), "panelThayDoiLyLich/togNam").Value(), c.nam) << int(c.gender);
        EXPECT_EQ(ToggleAt(PopupNode(), "panelThayDoiLyLich/togNu").Value(), c.nu) << int(c.gender);
        EXPECT_EQ(Info("lblGioiTinh"), L(c.key));
    }
}

TEST_F(ProfileTest, AMissingOrMistypedKeyIsLoggedAndDefaulted) {
    Enter();
    Params p = Profile();
    // The popup expects a number here. Text is not converted, so the label falls to 0 and not to
    // 1234.
    p.Set(1, std::string("1234"));  // the id as text
    linklib::Params trimmed;
    // Copies all but key 6, the phone, so that it is truly absent and not just empty. The label
    // reads as it does for an empty phone.
    for (const auto& [key, value] : p.Entries())
        if (key != 6) trimmed.Set(key, value);
    testing_support::LogCapture log;
    ASSERT_NE(Open(trimmed), nullptr);
    EXPECT_EQ(Info("lblUIDTT"), "0");
    EXPECT_EQ(Info("lblSDT"), L("Chuacapnhatsdt"));
    EXPECT_TRUE(log.Has({"parameter 1:", "found"}));
    EXPECT_TRUE(log.Has({"parameter 6:", "nothing"}));
}

TEST_F(ProfileTest, TheRenameButtonShowsOnlyOnTheGameScreenWhenTheServerAllowsIt) {
    Params allowed = Profile();
    // Key 11 is the server's leave to rename; it is not enough by itself, as the login scene
    // shows.
    allowed.Set(11, true);
    // Still on the login scene.
    auto* popup = Open(allowed);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup->btnDoiTen));
    popup->Close();
    // The old popup is gone before the scene changes, so the next Open() starts with a new one.
    Step();

    Enter();
    popup = Open(allowed);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->btnDoiTen));
    // The plain profile does not allow renaming, so a refill has to hide the button it showed a
    // moment ago.
    popup = Open(Profile());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup->btnDoiTen));
}

TEST_F(ProfileTest, ASocialNetworkPlayerHasNoDetailsButtonAndNoPasswordToChange) {
    Enter();
    // Set before Open(), because the buttons are arranged by the login kind as the popup is
    // filled.
    core::SaveData::GetInstance().kieuDangNhap = core::KieuDangNhap::Facebook;
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup->btnDoiTT));
    // With the details button hidden, the password button moves to this place; the next test
    // checks that it stays elsewhere for an account player.
    EXPECT_EQ(popup->btnDoiMK->localPosition, (engine::Vec3{0, -220, 0}));
    // The button can still be pressed, but it answers with a toast and its panel stays shut.
    Press(PopupNode(), "panelThongTInNguoiChoi/btnDoiMK");
    EXPECT_EQ(Toast(), L("bandangnhapfbkdoiduocmk"));
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"panelThongTInNguoiChoi"});
}

TEST_F(ProfileTest, AnAccountPlayerKeepsBothButtonsAndEachOpensItsOwnPanel) {
    Enter();
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->btnDoiTT));
    EXPECT_NE(popup->btnDoiMK->localPosition, (engine::Vec3{0, -220, 0}));
    Press(PopupNode(), "panelThongTInNguoiChoi/btnDoiMK");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"PanelDoiMK"});
    // The information panel is hidden while another is shown, so each visit has to go back before
    // the next button can be pressed.
    Press(PopupNode(), "PanelDoiMK/btnQuayLai");
    Press(PopupNode(), "panelThongTInNguoiChoi/btnDoiTT");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"panelThayDoiLyLich"});
    Press(PopupNode(), "panelThayDoiLyLich/btnQuayLai");
    Press(PopupNode(), "panelThongTInNguoiChoi/btnDoiAvar");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"panelThayAvar"});
}

TEST_F(ProfileTest, TheCurrentBuiltInAvatarIsBrightAndAChosenOneIsSentAndClosesThePopup) {
    Enter();
    Params p = Profile();
    // The avatar comes as text; "8" is the last of the nine built-in ones.
    p.Set(3, std::string("8"));
    ASSERT_NE(Open(p), nullptr);
    Press(PopupNode(), "panelThongTInNguoiChoi/btnDoiAvar");
    Run(0.5);
    EXPECT_FLOAT_EQ(AlphaOf(8), 1);
    for (int n = 0; n < 8; ++n) EXPECT_FLOAT_EQ(AlphaOf(n), 0.5f) << n;

    Press(PopupNode(), "panelThayAvar/ListBtnAva/btnAva3");
    // Half a second lets the alpha tweens reach their ends, as the exact comparisons need.
    Run(0.5);
    EXPECT_FLOAT_EQ(AlphaOf(3), 1);
    EXPECT_FLOAT_EQ(AlphaOf(8), 0.5f);
    Press(PopupNode(), "panelThayAvar/btnXacNhan");
    const auto sent = Sent(87);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters, (Params{{0, Value(int32_t{87})}, {1, Value(std::string("3"))}}));
    // Confirming closes the popup without waiting for the server's answer to 87.
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(ProfileTest, AWebOrUnknownAvatarBrightensNoneAndConfirmingWithoutAChoiceSendsNothing) {
    Enter();
    // A web address, a number one past the last avatar, digits with a letter after them, and
    // nothing at all. None may be taken for a built-in avatar: "08x" must not brighten number 8.
    for (const char* link : {"http://x/a.png", "9", "08x", ""}) {
        Params p = Profile();
        p.Set(3, std::string(link));
        ASSERT_NE(Open(p), nullptr);
        Press(PopupNode(), "panelThongTInNguoiChoi/btnDoiAvar");
        Run(0.5);
        for (int n = 0; n < 9; ++n) EXPECT_FLOAT_EQ(AlphaOf(n), 0.5f) << link << " " << n;
        Press(PopupNode(), "panelThayAvar/btnXacNhan");
        // With no choice made, confirming leaves the popup open as well as sending nothing.
        EXPECT_NE(Popup(), nullptr) << link;
    }
    EXPECT_TRUE(Heard(87).empty());
}

TEST_F(ProfileTest, ClosingDestroysThePopupAndTheNextAnswerMakesAFreshOne) {
    Enter();
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Typed so that a popup merely hidden and shown again would be caught: the fresh one must have
    // this field empty.
    Type(PopupNode(), "PanelDoiMK/inputMKCu", "secret1");
    Press(PopupNode(), "panelThongTinCaNhan/btnClose");
    Step();
    EXPECT_EQ(core::GlobalController::instance->panelInfomation.Get(), nullptr);
    auto* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ValueAt(PopupNode(), "PanelDoiMK/inputMKCu"), "");
    // Closing every panel closes it too.
    core::GlobalController::instance->DeactiveAllPanel();
    Step();
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(ProfileTest, TheActivationAndRenameButtonsLeadToTheirPopups) {
    auto& screen = Enter();
    Params p = Profile();
    p.Set(11, true);
    ASSERT_NE(Open(p), nullptr);
    ASSERT_NE(screen.panelDoiTen, nullptr);
    // Hidden first, so that the check below can only be met by the press.
    screen.panelDoiTen->SetActive(false);
    Press(PopupNode(), "panelThongTInNguoiChoi/btnDoiTen");
    EXPECT_TRUE(screen.panelDoiTen->ActiveSelf());
    ASSERT_NE(Popup(), nullptr) << "the profile stays under the rename popup";

    // Unlike renaming, activation replaces the profile: the OTP popup opens and this one is gone.
    Press(PopupNode(), "panelThongTInNguoiChoi/btnKichHoat");
    Step();
    engine::Node* otp = core::GlobalController::instance->popupOtp.Get();
    ASSERT_NE(otp, nullptr);
    EXPECT_TRUE(otp->ActiveSelf());
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(ProfileTest, TheAvatarAnswerReachesTheOpenPopup) {
    Enter();
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The popup stays open and is updated in place, so the pointer taken above is still good.
    // Number 5 becomes the texture "Avatar/ava5".
    Feed(87, {{1, Value(std::string("5"))}});
    Step();
    EXPECT_EQ(popup->texAvatar->TextureName(), "Avatar/ava5");
    EXPECT_TRUE(Shown(&popup->texAvatar->node()));
}

}  // namespace
