// The mini Bau Cua panel on the real game screen, entered through the lobby, with the messages the server
// sends it put through the real dispatch.
#pragma once

#include <gtest/gtest.h>

#include <limits>

#include "core/app/ClientConfig.h"
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/widgets/SkeletonAnimation.h"
#include "games/baucua/InstallBauCua.h"
#include "games/baucua/MiniBauCuaController.h"
#include "lobby/LobbyFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"

namespace mini_baucua_test {

using baucua::MiniBauCuaController;
using linklib::Bytes;
using linklib::Params;
using linklib::Value;

// kBet serves both ways here: Answer builds a response with it, and Bets reads the requests sent
// under it.
constexpr int32_t kOpen = 143, kBet = 144, kClose = 145, kNewRound = 148, kEndBet = 149, kGold = 161;

// Helpers that feed server messages build a Params map and pass it to the parser, while the
// reading helpers look only at the panel's widgets and the sent requests. SetUp must have run
// before any of them, because they reach through the panel pointer or the entered lobby.
class MiniBauCuaTest : public lobby_test::LobbyFixture {
  protected:
    lobby::MainGameController* screen = nullptr;
    MiniBauCuaController* panel = nullptr;

    // The game is installed and the gold set before Enter(), so both are in place when the screen
    // comes up. If the panel component is missing, the fatal assertion keeps the test body from
    // running.
    void SetUp() override {
        LobbyFixture::SetUp();
        baucua::InstallBauCua();
        core::InfoMain::SoTien = 10'000;
        screen = &Enter();
        panel = screen->PanelBauCuaMini_->GetComponent<MiniBauCuaController>();
        ASSERT_NE(panel, nullptr);
    }
    // The config hangs on a shared instance, so it is cleared here; otherwise one set by a test
    // would still be there for the next.
    void TearDown() override {
        core::SaveData::GetInstance().clientConfig = nullptr;
        LobbyFixture::TearDown();
    }

    // Response 143 of the mini game in `state` with `seconds` on the clock.
    static Params OpenParams(uint8_t state, int32_t seconds, Bytes dice = {}) {
        return Params{{1, int64_t{1234}},
                      {2, Bytes{0, 3}},
                      {3, std::vector<int32_t>{7, 12}},
                      {4, std::vector<int64_t>{100, 2'000, 0, 0, 0, 50'000}},
                      {5, std::vector<int64_t>{0, 500, 0, 0, 0, 0}},
                      {6, seconds},
                      {7, state},
                      {9, std::move(dice)},
                      {255, uint8_t{40}}};
    }
    void Open(uint8_t state = 0, int32_t seconds = 30, Bytes dice = {}) {
        net::ReciveFromServer::parse(Response(kOpen, 0, OpenParams(state, seconds, std::move(dice))));
        Step();
    }
    // Here `code` is the response's return code, which Open sends as 0. Neither this nor Dispatch
    // steps the clock, so a test can look at the panel before the next frame.
    void Answer(int16_t code, Params p = {}) {
        p.Set(255, uint8_t{40});
        net::ReciveFromServer::parse(Response(kBet, code, std::move(p)));
    }
    void Dispatch(int32_t code, Params p) {
        p.Set(255, uint8_t{40});
        net::ReciveFromServer::parse(Event(code, std::move(p)));
    }
    // The path starts at the panel's node, which must carry a Button. A failed lookup ends only
    // this helper, not the calling test.
    void Press(const std::string& path) {
        engine::Node* node = panel->node().Find(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<ui::Button>()->onClick.Invoke();
    }
    static std::string Text(const ui::Label* label) { return label ? label->Text() : "<none>"; }
    // Null counts as not shown, so EXPECT_FALSE(Shown(x)) also passes for a null pointer.
    static bool Shown(const engine::Node* node) { return node && node->ActiveSelf(); }
    template <class W>
    static bool Shown(const W* widget) {
        return widget && widget->node().ActiveSelf();
    }
    bool ToastShows(const std::string& text) const {
        return Shown(panel->PopupToast) && Text(panel->LblContent) == text;
    }
    static bool GlobalToastShows(const std::string& text) {
        auto* toast = core::GlobalController::instance->panelPopupToast;
        return toast->Showing() && toast->Text() == text;
    }
    // The bets the server heard, as (door, stake).
    std::vector<std::pair<uint8_t, int64_t>> Bets(size_t atLeast) {
        std::vector<std::pair<uint8_t, int64_t>> bets;
        for (const auto& r : Sent(kBet, atLeast))
            bets.emplace_back(r.parameters.GetByte(1), r.parameters.GetLong(2));
        return bets;
    }
};

}  // namespace mini_baucua_test
