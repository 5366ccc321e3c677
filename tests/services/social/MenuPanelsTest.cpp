// The panels of the lobby's menu, each with its own controller installed, as a player closes them: by the
// back key and by the panel's own close button.
#include <gtest/gtest.h>

#include <functional>

#include "core/app/GlobalController.h"
#include "lobby/LobbyFixture.h"
#include "lobby/lobby/MainGameController.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputSystem.h"
#include "services/rewards/RewardPopups.h"
#include "services/shop/InstallShop.h"
#include "services/social/InstallSocial.h"

namespace {

class MenuPanelsTest : public lobby_test::LobbyFixture {
  protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        rewards::InstallRewards();
        shop::InstallShop();
        social::InstallSocial();
    }
};

// Every panel the lobby's menu opens closes by the back key and by its own close button, as a person
// closes it.
TEST_F(MenuPanelsTest, EveryMenuPanelClosesByTheBackKeyAndByItsCloseButton) {
    auto& screen = Enter();
    using M = lobby::MainGameController;
    using Ref = engine::Ref<engine::Node>;
    struct Case {
        const char* what;
        std::function<engine::Node*()> open;  // opens the panel and gives it
        const char* close;                    // its close button, under it
    };
    // A panel made from its template on first use, or one of the scene.
    const auto made = [&screen](auto make, Ref M::*field) {
        return [&screen, make, field]() -> engine::Node* {
            make(screen);
            engine::Node* n = (screen.*field).Get();
            if (n) n->SetActive(true);
            return n;
        };
    };
    const auto ofScene = [&screen](engine::Node* M::*field) {
        return [&screen, field]() -> engine::Node* {
            (screen.*field)->SetActive(true);
            return screen.*field;
        };
    };
    const Case cases[] = {
        {"settings", made([](M& m) { m.ActiveSetting(true); }, &M::panelThietLap), "btnClose"},
        {"VIP", made([](M& m) { m.SetBangThongTinVIP(); }, &M::panel_TTVIP), "btnClose"},
        {"rankings", made([](M& m) { m.SetBangDSXepHang(); }, &M::panelXepHang), "btnBack"},
        {"guide", made([](M& m) { m.SetBangHuongDan(); }, &M::panelHuongDan), "btnDong"},
        {"friends", made([](M& m) { m.SetBangBanBe(); }, &M::panelBanBe), "btnClose"},
        {"top player", made([](M& m) { m.SetBangTTTop(); }, &M::panelTTTop), "btnClose"},
        {"mail", made([](M& m) { m.LoadPopupEmail(); }, &M::panelHopThu), "btnClose"},
        {"gift code", made([](M& m) { m.LoadPopupGift(); }, &M::panelGiftCode), "btnX"},
        {"rules", made([](M& m) { m.SetBangLuatChoiTungGame(); }, &M::panelLuatChoi), "btnDong"},
        {"events", ofScene(&M::panelSuKien), "btnX"},
        {"prize exchange", ofScene(&M::panelDoiThuong), "btnClose"},
        {"gifts to throw", ofScene(&M::panelNemDaoCu), "btnClose"},
        {"new table", ofScene(&M::panelTaoBan), "btnDong"},
    };
    auto& input = ui::InputSystem::For(engine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(byKey ? "the back key" : "the close button");
            const engine::Ref<engine::Node> panel = c.open();
            ASSERT_TRUE(panel);
            Step();
            ASSERT_TRUE(panel) << "closed by itself";
            // A panel made for its opening is destroyed when it closes: the button is held by a reference
            // that notices.
            const engine::Ref<engine::Node> close = panel->Find(c.close);
            ASSERT_TRUE(close);
            ASSERT_TRUE(close->ActiveInHierarchy());
            if (byKey)
                input.KeyPressed(ui::Key::Back);
            else
                EXPECT_TRUE(input.Click(*close));
            PumpFor(1);
            EXPECT_FALSE(close && close->ActiveInHierarchy()) << "still open";
            EXPECT_FALSE(core::GlobalController::instance->PopupShown()) << "a question instead";
        }
    }
}

}  // namespace
