/*
 * Shows the player's settings as eight toggles and, on closing, writes them to InfoMain, applies
 * the sound choices and sends them to the server. Switches() pairs each toggle with its InfoMain
 * value, and both directions run over that table: OnEnable copies values to toggles, ClickTat
 * copies them back. Until ClickTat runs, a flipped toggle changes nothing in InfoMain. Hiding the
 * popup destroys it through OnDisable.
 */
#include "services/social/Panel_SettingGame.h"

#include <string>

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/format/ToolFormat.h"
#include "core/ports/HallPanels.h"
#include "net/LogOut.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Audio.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"

namespace social {

using core::InfoMain;

void Panel_SettingGame::Register() {
    engine::ComponentFactory::Register<Panel_SettingGame>("Panel_SettingGame");
}

// Holds the addresses of the toggle fields, not the toggles, so an entry follows whatever Awake
// stored there; a part that was not found shows as a null behind the address. A new preference
// needs an entry here, a larger array size and its own argument in the LuuCaiDat call.
std::array<Panel_SettingGame::Switch, 8> Panel_SettingGame::Switches() {
    return {{{&switchSound, &InfoMain::AmThanh},
             {&switchNhacNen, &InfoMain::NhacNen},
             {&switchRung, &InfoMain::Chedorung},
             {&switchMoiChoi, &InfoMain::NhanMoiChoi},
             {&switchAddfr, &InfoMain::NhanAddFriend},
             {&switchTuDongSansang, &InfoMain::TuDongSanSang},
             {&switchTuDongMuaVaoNX, &InfoMain::TuDongMuaVaoNX},
             {&switchBatTatTaiXiu, &InfoMain::BatTatTaiXiu}}};
}

void Panel_SettingGame::Awake() {
    const engine::Node& self = node();
    auto toggle = [&self](const char* path) {
        return engine::RequireChild<ui::Toggle>(self, path, "Toggle");
    };
    switchSound = toggle("switchSound");
    switchNhacNen = toggle("switchNhacNen");
    switchRung = toggle("switchRung");
    switchMoiChoi = toggle("switchMoiChoi");
    switchAddfr = toggle("switchAddfr");
    switchTuDongSansang = toggle("switchTuDongSansang");
    switchTuDongMuaVaoNX = toggle("switchTuDongMuaVaoNX");
    switchBatTatTaiXiu = toggle("switchBatTatTaiXiu");
    lblUserName = engine::RequireChild<ui::Label>(self, "lblUserName", "Label");
    lblUID = engine::RequireChild<ui::Label>(self, "lblUID", "Label");
    txtava = engine::RequireChild<ui::Texture>(self, "txtava", "Texture");
    btnDangXuat = engine::RequireNode(self, "btnDangXuat");
    PanelNgonNgu = engine::RequireNode(self, "PanelNgonNgu");
    auto click = [&self](const char* path, auto action) {
        if (auto* button = engine::RequireChild<ui::Button>(self, path, "Button"))
            button->onClick.Add(action);
    };
    click("btnClose", [this] { ClickTat(); });
    click("btnDangXuat", [this] { ClickDangXuat(); });
    click("btnNgonNgu", [this] { clickshowLanguage(); });
    click("PanelNgonNgu/btnClose", [this] { ClickDongNgonNgu(); });
    // Without an engine no listener is added: input_ stays empty and backListener_ stays 0, which
    // OnDestroy takes as nothing to remove.
    if (engine()) {
        auto& input = ui::InputSystem::For(*engine());
        input_ = &input;
        // Escape closes the language panel first, and only that: the popup under it stays.
        backListener_ = input.AddBackListener([this] {
            // Returns true only for a press that closed the language panel; with that panel hidden
            // the press is not claimed.
            if (!PanelNgonNgu || !PanelNgonNgu->ActiveInHierarchy()) return false;
            ClickDongNgonNgu();
            return true;
        });
    }
}

// The listener captures this, so it must not outlive the component.
void Panel_SettingGame::OnDestroy() {
    // Through the weak reference: at the engine's end the input system may already be gone.
    if (auto* input = input_.Get(); input && backListener_) input->RemoveBackListener(backListener_);
}

// Reads InfoMain afresh each time the popup is enabled, so the toggles start from the current
// values and not from the template's.
void Panel_SettingGame::OnEnable() {
    if (lblUserName) lblUserName->SetText(core::ToolFormat::ShowUserName(InfoMain::TenHienThi, 18));
    if (lblUID) lblUID->SetText(std::to_string(InfoMain::Uid));
    if (btnDangXuat) btnDangXuat->SetActive(false);
    if (txtava) InfoMain::AnhDaiDien.ShowOn(*txtava);
    for (const Switch& s : Switches())
        if (*s.toggle) (*s.toggle)->Set(*s.value);
}

// The toggles are copied first because all the later steps read InfoMain. A toggle that was not
// found leaves its value as it was, and that value is still sent.
void Panel_SettingGame::ClickTat() {
    for (const Switch& s : Switches())
        if (*s.toggle) *s.value = (*s.toggle)->Value();
    // The sound switch is all or nothing: the master volume becomes 1 or 0.
    engine::Audio::Current().SetMasterVolume(InfoMain::AmThanh ? 1.0f : 0.0f);
    // The arguments follow the order of Switches(). They are all bools, so the compiler would not
    // notice two of them swapped.
    net::SendToServer::LuuCaiDat(InfoMain::AmThanh, InfoMain::NhacNen, InfoMain::Chedorung,
                                 InfoMain::NhanMoiChoi, InfoMain::NhanAddFriend, InfoMain::TuDongSanSang,
                                 InfoMain::TuDongMuaVaoNX, InfoMain::BatTatTaiXiu);
    // With no hall screen, or one that holds no panels, the music and the TaiXiu panel are left
    // alone; the settings have been stored and sent by then.
    if (auto* hall = core::HallScreenPort::Current(); hall && hall->HoldsPanels()) {
        hall->ActivePanelDragTaiXiu(InfoMain::BatTatTaiXiu);
        if (!InfoMain::NhacNen)
            core::SoundController::StopBackground();
        else if (!hall->TableOverviewShown())
            // At a table the table's own sounds play; the lobby's music waits for the way back.
            core::SoundController::PlayBackground();
    }
    // Hiding comes last, since it leads to OnDisable, which destroys this node.
    node().SetActive(false);
}

// Nothing is saved here, so hiding the popup by another way than ClickTat drops the changed
// toggles. The hall is told while the node still exists, and unused resources are unloaded only
// after the popup has been given up.
void Panel_SettingGame::OnDisable() {
    // The game screen's reference, when it is this popup the game screen made.
    if (auto* hall = core::HallScreenPort::Current()) hall->ForgetPanelThietLap(node());
    node().Destroy();
    engine::Resources::UnloadUnused();
}

void Panel_SettingGame::ClickDangXuat() {
    net::LogOut();
}

void Panel_SettingGame::clickshowLanguage() {
    if (PanelNgonNgu) PanelNgonNgu->SetActive(true);
}

// Reached from the panel's own close button and from the back listener; the settings popup stays
// open in both cases.
void Panel_SettingGame::ClickDongNgonNgu() {
    if (PanelNgonNgu) PanelNgonNgu->SetActive(false);
}

}  // namespace social
