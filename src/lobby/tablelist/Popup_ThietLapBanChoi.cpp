#include "lobby/tablelist/Popup_ThietLapBanChoi.h"

#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

namespace lobby {

void Popup_ThietLapBanChoi::Register() {
    engine::ComponentFactory::Register<Popup_ThietLapBanChoi>("Popup_ThietLapBanChoi");
}

void Popup_ThietLapBanChoi::Awake() {
    Bind();
}

void Popup_ThietLapBanChoi::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    // A table without the card-count rule leaves the toggle and its picture out of its copy.
    if (engine::Node* t = n.Find("togAnSoBai")) togAnSoBai = t->GetComponent<ui::Toggle>();
    goSoBai = n.Find("goSoBai");
    togKhoaBan = engine::RequireChild<ui::Toggle>(n, "togKhoaBan", "Toggle");
    sprKhoaBan = engine::RequireChild<ui::Sprite>(n, "btnMoDong/sprKhoaBan", "Sprite");
    mask = engine::RequireNode(n, "mask");
    if (auto* b = engine::RequireChild<ui::Button>(n, "btnMoDong", "Button"))
        b->onClick.Add([this] { ClickMoDong(); });
    if (auto* b = engine::RequireChild<ui::Button>(n, "btnXacNhan", "Button"))
        b->onClick.Add([this] { ClickXacNhan(); });
}

void Popup_ThietLapBanChoi::Start() {
    if (mask) mask->SetActive(false);
}

void Popup_ThietLapBanChoi::Update() {
    if (dong) return;
    if (togAnSoBai && goSoBai) goSoBai->SetActive(!togAnSoBai->Value());
    if (sprKhoaBan) sprKhoaBan->SetSpriteName(togKhoaBan && togKhoaBan->Value() ? "khoabandong" : "khoaban");
}

void Popup_ThietLapBanChoi::Slide(engine::Vec3 from, engine::Vec3 to, bool opening) {
    // A tap during the slide replaces it: the slide it cut short must not show the mask over a closed panel.
    slide_.Kill();
    node().localPosition = from;
    slide_ = engine::Tween::MoveLocal(node(), to, kSlideSeconds);
    if (opening)
        slide_.OnComplete([this] {
            if (mask) mask->SetActive(true);
        });
}

void Popup_ThietLapBanChoi::ClickMoDong() {
    Bind();
    if (dong) {
        dong = false;
        Slide(kClosed, kOpen, true);
    } else {
        if (mask) mask->SetActive(false);
        dong = true;
        Slide(kOpen, kClosed, false);
    }
}

void Popup_ThietLapBanChoi::RemoveCardCount() {
    Bind();
    if (togAnSoBai) togAnSoBai->node().Destroy();
    if (goSoBai) goSoBai->Destroy();
    togAnSoBai = nullptr;
    goSoBai = nullptr;
}

void Popup_ThietLapBanChoi::ClickXacNhan() {
    Bind();
    // Without the toggle the game has no count to show: the table keeps it hidden.
    net::SendToServer::ThietLapBanChoi(togAnSoBai ? togAnSoBai->Value() : true,
                                       togKhoaBan && togKhoaBan->Value());
    if (!dong) ClickMoDong();
}

}  // namespace lobby
