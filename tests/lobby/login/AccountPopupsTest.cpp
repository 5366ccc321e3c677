// The display-name and one-time-code popups, made from their templates, against the game server on
// loopback: what they refuse locally and what they send.
#include <gtest/gtest.h>

#include "core/popups/PopupController.h"
#include "core/popups/PopupMessageCenter.h"
#include "lobby/login/InstallLogin.h"
#include "lobby/login/Popup_InputName.h"
#include "lobby/login/Popup_OTP.h"
#include "net/LinkTestFixture.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Input.h"
#include "platform/ui/Toggle.h"

namespace {

class AccountPopupsTest : public link_test::LinkTestFixture {
  protected:
    void SetUp() override {
        lobby::InstallLogin();
        LinkTestFixture::SetUp();
        ConnectGame();
    }
    template <typename T>
    T* Make(const char* templateName) {
        engine::Node* node = engine::Resources::Instantiate(templateName, Node("Global"));
        EXPECT_NE(node, nullptr) << templateName;
        Step();
        return node ? node->GetComponent<T>() : nullptr;
    }
    std::string Toast() { return global().panelPopupToast->Text(); }
};

TEST_F(AccountPopupsTest, TheDisplayNameIsCheckedThenConfirmedThenSent) {
    settings->SetString("Username", "alice_01");
    auto* popup = Make<lobby::Popup_InputName>("PanelDoiTen");
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* name;
        const char* refusal;  // the toast's key
    };
    for (const Case c : {Case{"______", "dattenchuaquanhieukitudacbiet"}, Case{"abcde", "dattendodai"},
                         Case{"alice_01", "dattenkhongtrungtentk"}, Case{"bad name", "dattenkytudacbiet"}}) {
        SCOPED_TRACE(c.name);
        popup->inputTen->SetValue(c.name);
        popup->ClickXacNhan();
        EXPECT_EQ(Toast(), L(c.refusal));
        EXPECT_FALSE(global().PopupShown());
        PumpFor(1.2);
    }
    EXPECT_TRUE(game.WithCode(103).empty());

    popup->inputTen->SetValue("abcdefghij0123456789");
    popup->ClickXacNhan();
    ASSERT_TRUE(global().PopupShown()) << "twenty characters pass; the player confirms first";
    EXPECT_EQ(TextOf("Global/PanelPopup/lblContent"), L("luuydatten"));
    EXPECT_TRUE(game.WithCode(103).empty());
    global().panelPopup->clickOk();
    ASSERT_TRUE(PumpUntil([&] { return !game.WithCode(103).empty(); }));
    EXPECT_EQ(game.WithCode(103)[0].parameters.GetString(1), "abcdefghij0123456789");
}

TEST_F(AccountPopupsTest, TheCodePopupClearsTheTabItOpensAndSendsWhatThatTabAsks) {
    auto* popup = Make<lobby::Popup_OTP>("PanelOTP");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->TogLayMa->Value()) << "it opens on asking for a code";
    EXPECT_EQ(popup->_loaiHanhDong, core::KieuActionActiveTK::LayMaOTP);

    popup->InputSdt->SetValue("0912");
    popup->InputMaOtp->SetValue("4321");
    popup->ClickTogNhapMa();
    EXPECT_EQ(popup->InputMaOtp->Value(), "");
    EXPECT_EQ(popup->InputSdt->Value(), "0912") << "the other tab keeps its text";
    EXPECT_FALSE(popup->TogLayMa->Value());
    popup->ClickNhapMa();
    EXPECT_EQ(Toast(), L("banchuanhapmaotp"));
    PumpFor(0.3);
    EXPECT_TRUE(game.WithCode(218).empty());
    popup->InputMaOtp->SetValue("777111");
    popup->ClickNhapMa();
    PumpFor(1.2);  // the toast before is gone

    popup->InputMaOtp->SetValue("9");
    popup->ClickTogLayMa();
    EXPECT_EQ(popup->InputSdt->Value(), "");
    EXPECT_EQ(popup->InputMaOtp->Value(), "9");
    popup->ClickLayMa();
    EXPECT_EQ(Toast(), L("banchuanhapsdt"));
    popup->InputSdt->SetValue("0987654");
    popup->ClickLayMa();

    ASSERT_TRUE(PumpUntil([&] { return game.WithCode(218).size() == 2; }));
    const auto sent = game.WithCode(218);
    EXPECT_TRUE(sent[0].sealed);
    EXPECT_EQ(sent[0].parameters.TryGet<uint8_t>(1), 1);
    EXPECT_EQ(sent[0].parameters.GetString(2), "777111");
    EXPECT_EQ(sent[1].parameters.TryGet<uint8_t>(1), 0);
    EXPECT_EQ(sent[1].parameters.GetString(2), "0987654");
}

TEST_F(AccountPopupsTest, TheCodePopupGoesWhenHidden) {
    global().LoadPopupOtp();
    Step();
    ASSERT_NE(global().popupOtp.Get(), nullptr);
    auto* popup = global().popupOtp->GetComponent<lobby::Popup_OTP>();
    ASSERT_NE(popup, nullptr);
    popup->Close();
    Step();
    EXPECT_EQ(global().popupOtp.Get(), nullptr);
    EXPECT_EQ(engine.Find("Global/Camera/PanelOTP"), nullptr);
}

}  // namespace
