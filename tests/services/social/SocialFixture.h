// The profile and settings popups as a player meets them: the login scene's shell or the game screen, the
// real dispatch on a loopback game link, the manual clock and the recording services.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/MainApp.h"
#include "core/app/SaveData.h"
#include "core/popups/PopupMessageCenter.h"
#include "lobby/LobbyFixture.h"
#include "platform/engine/Node.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"
#include "services/social/InstallSocial.h"
#include "services/social/Popup_MyInfo.h"

namespace social_test {

using linklib::Params;
using linklib::Value;

inline std::string L(const char* key) {
    return ui::Localization::Get(key);
}

class SocialFixture : public lobby_test::LobbyFixture {
  protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        social::InstallSocial();
        auto& save = core::SaveData::GetInstance();
        save.kieuDangNhap = core::KieuDangNhap::TaiKhoan;
        save.ThayAvar = false;
        save.AnhUpload.clear();
        core::InfoMain::LinkAnhDaiDien.clear();
        core::GlobalController::instance->ActiveLoading(false);
    }

    // A whole profile answer as the server sends it; a test changes the keys it is about.
    static Params Profile() {
        return {{1, Value(int32_t{1234})},
                {2, Value(std::string("Tran Van A"))},
                {3, Value(std::string("2"))},
                {4, Value(int64_t{2'500'000})},
                {5, Value(std::string("01/02/1990"))},
                {6, Value(std::string("0912345678"))},
                {7, Value(uint8_t{1})},
                {8, Value(int32_t{0})},
                {10, Value(std::string("2026-12-30 10:00"))},
                {11, Value(false)},
                {12, Value(std::string("trana"))},
                {13, Value(std::string("a@b.vn"))},
                {14, Value(int32_t{0})},
                {15, Value(int32_t{3})}};
    }
    void Feed(int32_t code, Params p = {}, int16_t status = 0) {
        net::ReciveFromServer::parse(Response(code, status, std::move(p)));
    }
    // The popup the profile answer made and filled, or null.
    social::Popup_MyInfo* Open(Params p = Profile()) {
        Feed(31, std::move(p));
        Step();
        return Popup();
    }
    static social::Popup_MyInfo* Popup() {
        engine::Node* node = core::GlobalController::instance->panelInfomation.Get();
        return node && !node->PendingDestroy() && node->ActiveInHierarchy()
                   ? node->GetComponent<social::Popup_MyInfo>()
                   : nullptr;
    }
    engine::Node& PopupNode() { return *core::GlobalController::instance->panelInfomation.Get(); }

    static void Press(engine::Node& from, const std::string& path) {
        engine::Node* node = path.empty() ? &from : from.Find(path);
        ASSERT_NE(node, nullptr) << path;
        auto* button = node->GetComponent<ui::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Invoke();
    }
    static std::string TextAt(engine::Node& from, const std::string& path) {
        engine::Node* node = from.Find(path);
        auto* label = node ? node->GetComponent<ui::Label>() : nullptr;
        return label ? label->Text() : "<no label " + path + ">";
    }
    static void Type(engine::Node& from, const std::string& path, const std::string& text) {
        engine::Node* node = from.Find(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<ui::Input>()->SetValue(text);
    }
    static std::string ValueAt(engine::Node& from, const std::string& path) {
        engine::Node* node = from.Find(path);
        return node ? node->GetComponent<ui::Input>()->Value() : "<no input " + path + ">";
    }
    static ui::Toggle& ToggleAt(engine::Node& from, const std::string& path) {
        return *from.Find(path)->GetComponent<ui::Toggle>();
    }
    static bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }

    // The toast's text while it shows; empty otherwise.
    static std::string Toast() {
        auto* toast = core::GlobalController::instance->panelPopupToast;
        return toast && toast->Showing() ? toast->Text() : std::string();
    }
    // Lets the toast that shows run out, so the next one is seen on its own.
    void WaitToastOut() {
        for (int i = 0; i < 400 && !Toast().empty(); ++i) Step(0.05);
    }
    // The notice bar's text.
    std::string BannerText() { return TextOf("Global/PopupOnTop/panelThongBao/lblContent"); }
    // What the server heard of `code`, once the link had time to carry anything in flight.
    std::vector<linklib::ServerRequest> Heard(int32_t code) {
        PumpFor(0.3);
        return game.WithCode(code);
    }
    // The position in the server's arrival order of the first request of `code`; -1 when none came.
    int ArrivalOf(int32_t code) const {
        for (size_t i = 0; i < game.requests.size(); ++i)
            if (game.requests[i].parameters.TryGetInt(0) == code) return static_cast<int>(i);
        return -1;
    }
    static services::RecordingSocialLogin& Social() {
        return dynamic_cast<services::RecordingSocialLogin&>(services::Registry::Get().social());
    }
    static services::RecordingPicturePicker& Picker() {
        return dynamic_cast<services::RecordingPicturePicker&>(services::Registry::Get().picker());
    }
};

// The game screen with the profile popup the server's answer opened.
class OpenProfileFixture : public SocialFixture {
  protected:
    social::Popup_MyInfo* popup = nullptr;
    void SetUp() override {
        SocialFixture::SetUp();
        if (HasFatalFailure()) return;
        Enter();
        popup = Open();
        ASSERT_NE(popup, nullptr);
    }
};

}  // namespace social_test
