// The game screen as the reward popups meet it: the real dispatch on a loopback game link, the lobby
// scene, and a screen that holds the chest and daily popups and notes what the popups ask of it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/ports/HallPanels.h"
#include "net/DispatchFixture.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Input.h"
#include "platform/ui/Localization.h"
#include "services/rewards/RewardPopups.h"

namespace rewards_test {

using linklib::Bytes;
using linklib::Params;
using linklib::Value;
using Strings = std::vector<std::string>;

inline std::string L(const char* key) {
    return ui::Localization::Get(key);
}

struct RewardScreen final : core::HallScreenPort {
    engine::Node* camera = nullptr;
    rewards::RewardPopups popups;
    Strings calls;
    // The gift-code popup as the game screen holds it, and its events panel.
    engine::Ref<engine::Node> panelGiftCodeNode;
    engine::Node* panelSuKienNode = nullptr;

    core::Popup_MoRuongThuongPort* popupMoRuong() override { return popups.ChestPort(); }
    core::Popup_MoThuongNgayPort* popupMoThuongNgay() override { return popups.DailyPort(); }
    void VinhDanh(const core::Response&) override {
        if (camera) rewards::VinhDanh(*camera);
    }
    void ActivePanelFirst() override { calls.push_back("ActivePanelFirst"); }
    void UpdateGold() override { calls.push_back("UpdateGold"); }
    void UpdateSoLuotVqmm() override { calls.push_back("UpdateSoLuotVqmm"); }
    void UpdateSoLuongGiftcode(int32_t count) override {
        calls.push_back("UpdateSoLuongGiftcode " + std::to_string(count));
    }
    core::Popup_SDGiftCodePort* panelGiftCode() override {
        return Live<core::Popup_SDGiftCodePort>(panelGiftCodeNode.Get());
    }
    core::Popup_EventGamePort* panelSuKien() override {
        return Live<core::Popup_EventGamePort>(panelSuKienNode);
    }
    // As the game screen does: made once from "Popup_SDGift", shown, the code typed.
    void ClickGiftCodeWithParam(const std::string& code) override {
        calls.push_back("ClickGiftCodeWithParam " + code);
        if (panelGiftCodeNode.Get() && !panelGiftCodeNode.Get()->PendingDestroy()) return;
        if (!camera) return;
        engine::Node* popup = engine::Resources::Instantiate("Popup_SDGift", *camera);
        if (!popup) return;
        panelGiftCodeNode = popup;
        popup->SetActive(true);
        if (auto* input = popup->Find("inputma")) input->GetComponent<ui::Input>()->SetValue(code);
    }

    template <class Port>
    static Port* Live(engine::Node* node) {
        return node && !node->PendingDestroy() ? node->GetComponent<Port>() : nullptr;
    }
};

class RewardFixture : public dispatch_test::DispatchLinkFixture {
  protected:
    RewardScreen hall;
    engine::Node* camera = nullptr;

    void SetUp() override {
        dispatch_test::DispatchLinkFixture::SetUp();
        rewards::InstallRewards();
        ConnectGame();
        engine.KeepAcrossScenes(*engine.Find("Links"));
        EnterScene("Scene_MainGame");
        camera = &Top("Camera");
        hall.camera = camera;
        core::HallScreenPort::Install(&hall);
        core::SaveData::GameIDCurrent = core::EnumGameId::Lobby;
        core::InfoMain::SoTien = 100'000;
        core::InfoMain::SoLuotVQMM = 2;
        core::InfoMain::SoLuotSlot = 0;
        core::InfoMain::SoVeXoSo = 0;
        core::InfoMain::HienInterstitialAd = false;
        core::InfoMain::DuDKHienAds = false;
        auto& save = core::SaveData::GetInstance();
        save.SoTienCongSV = 0;
        save.CongTienTrucTiep = false;
        save.thuongDangNhap = false;
        save.SotienthuongDangNhap = 0;
        save.responseVinhDanh = nullptr;
        core::SaveData::IDHomDangMo = 0;
    }
    void TearDown() override {
        core::HallScreenPort::Install(nullptr);
        dispatch_test::DispatchLinkFixture::TearDown();
    }

    void Feed(int32_t code, Params p) {
        net::ReciveFromServer::parse(dispatch_test::Response(code, 0, std::move(p)));
    }
    // Requests of `code` the game server has received, after the link had time to carry them.
    std::vector<linklib::ServerRequest> Sent(int32_t code, size_t atLeast = 1) {
        PumpUntil([&] { return game.WithCode(code).size() >= atLeast; });
        return game.WithCode(code);
    }
    std::vector<std::string> Events() {
        auto& analytics = dynamic_cast<services::RecordingAnalytics&>(services::Registry::Get().analytics());
        std::vector<std::string> names;
        for (const auto& e : analytics.events) names.push_back(e.name);
        return names;
    }
    // The toast's text while it shows; empty otherwise.
    std::string Toast() { return ToastShown() ? ToastText() : std::string(); }
    static bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }
};

}  // namespace rewards_test
