// A seat template and a table background with every part the base seat and background know, made in
// code so that the tests do not depend on any game's art.
#pragma once

#include <memory>
#include <string>

#include "core/widgets/Fill_Timer.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TweenAlpha.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"

namespace table_test {

// A seat template with every part the base seat knows.
inline std::unique_ptr<engine::Node> MakeSeatTemplate(const std::string& name) {
    // The tree is built detached from any scene, and the returned pointer hands it to the caller.
    // The requested name becomes the root's name.
    auto seat = std::make_unique<engine::Node>(name);
    // BasePlayer is added while the node has no children, so it can find its parts only after this
    // function has gone on to create them.
    seat->AddComponent<table::BasePlayer>();
    seat->AddComponent<ui::Button>();
    // Returning the new child lets a component or an active flag be set on it in the same
    // statement.
    auto add = [](engine::Node& parent, const std::string& child) -> engine::Node& {
        return parent.CreateChild(child);
    };
    add(*seat, "iconOwner");
    // This icon and winLight below start hidden, so a test that sees them shown knows that the
    // seat turned them on. iconOwner starts active.
    add(*seat, "iconReady").SetActive(false);
    engine::Node& infos = add(*seat, "InfosArea");
    add(infos, "lblName").AddComponent<ui::Label>();
    add(infos, "lblBalance").AddComponent<ui::Label>();
    add(infos, "Avatar").AddComponent<ui::Texture>();
    add(*seat, "goMoiChoi").AddComponent<ui::Button>();
    add(*seat, "goNgoiXuong").AddComponent<ui::Button>();
    add(*seat, "CardsArea");
    // The sprite and the timer share one node.
    engine::Node& ring = add(*seat, "FillTimer");
    ring.AddComponent<ui::Sprite>();
    ring.AddComponent<core::Fill_Timer>();
    add(*seat, "quanlyHieuUng");
    add(*seat, "VatPham").AddComponent<ui::Sprite>();
    add(*seat, "winLight").SetActive(false);
    add(*seat, "hieuUngTraTien");
    // Both bubbles have children with the same names, "bg" and "lbl", so a lookup has to go
    // through the panel to reach the right one.
    for (const char* bubble : {"PanelChat0", "PanelChat1"}) {
        engine::Node& panel = add(*seat, bubble);
        add(panel, "bg").AddComponent<ui::Sprite>();
        add(panel, "lbl").AddComponent<ui::Label>();
    }
    engine::Node& emoticon = add(*seat, "chatdong");
    emoticon.AddComponent<ui::Sprite>();
    emoticon.AddComponent<ui::SpriteAnimation>();
    return seat;
}

// The table background with every part, under `parent`.
inline table::BackGroundBoard& MakeBackground(engine::Node& parent) {
    engine::Node& bg = parent.CreateChild("banChoi_TongQuan");
    // Hidden while its parts are added, and returned hidden. The caller activates it once whatever
    // the board depends on is in place.
    bg.SetActive(false);
    auto add = [](engine::Node& under, const std::string& child) -> engine::Node& {
        return under.CreateChild(child);
    };
    // Each name becomes a direct child with a Button, while the plain nodes after the loop carry
    // no component.
    for (const char* button : {"btnStart", "btnReady", "btnThoatNgay", "btnHuyDKThoat", "btnDungLen",
                               "btnThietLap", "btnNap", "btnChupAnh", "btnMoChatText"})
        add(bg, button).AddComponent<ui::Button>();
    add(bg, "goMatMang");
    add(bg, "GiftsArea");
    add(bg, "ListChatText");
    add(bg, "lblDangXem");
    add(bg, "anibantay");
    add(bg, "sprVachSong").AddComponent<ui::Sprite>();
    engine::Node& info = add(bg, "diChuyenTTBan");
    add(info, "lblIDBan").AddComponent<ui::Label>();
    add(info, "lblTienCuoc").AddComponent<ui::Label>();
    add(bg, "lblthongbaovanmoi").AddComponent<ui::Label>();
    engine::Node& preview = add(bg, "NenChatNho");
    preview.AddComponent<ui::Sprite>();
    auto& blink = preview.AddComponent<ui::TweenAlpha>();
    // PingPong makes the alpha run back and forth instead of stopping at its end value, which
    // gives a continuous blink.
    blink.style = ui::Tweener::Style::PingPong;
    // Markup is switched on for this preview and for the chat list below. The other labels keep
    // the default.
    add(preview, "lblchatnho").AddComponent<ui::Label>().SetSupportMarkup(true);
    engine::Node& chat = add(bg, "PanelChat");
    add(chat, "listTxtChat").AddComponent<ui::Label>().SetSupportMarkup(true);
    engine::Node& input = add(chat, "inputChat");
    input.AddComponent<ui::Input>();
    add(chat, "btnGuiChat").AddComponent<ui::Button>();
    add(chat, "btnDongChat").AddComponent<ui::Button>();
    // Added last, unlike the seat's component, so every named part already exists when the board
    // arrives. The reference is valid as long as the node lives under `parent`.
    return bg.AddComponent<table::BackGroundBoard>();
}

}  // namespace table_test
