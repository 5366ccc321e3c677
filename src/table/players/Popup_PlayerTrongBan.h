// One player's card at a table: avatar, name, gold, level, wins, losses and vehicle, with the friend and
// remove-friend requests and, on the player's own card, the way to edit the avatar. Made by the game
// screen from "Popup_TTNCCungBan" when the answer (message 32) arrives, and destroyed when hidden.
#pragma once

#include <cstdint>

#include "core/avatar/ListAvatars.h"
#include "platform/engine/Component.h"

namespace linklib {
struct OperationResponse;
}
namespace ui {
class Label;
class Sprite;
class Texture;
}  // namespace ui

namespace table {

class Popup_PlayerTrongBan : public engine::Component {
  public:
    ui::Label* lblUsername = nullptr;
    ui::Label* lblGold = nullptr;
    ui::Label* lblSoVanThua = nullptr;
    ui::Label* lblSoVanThang = nullptr;
    ui::Texture* anhavarta = nullptr;
    ui::Label* lblUID = nullptr;
    ui::Label* lblTieude = nullptr;
    ui::Sprite* sprLevel = nullptr;
    ui::Label* lblPhuongTien = nullptr;
    engine::Node* btnSuaAva = nullptr;
    int32_t idnc = 0;

    static void Register();

    // Fills and shows the card: id (key 1), avatar (2), name (3), gold (4), level (5), won (6), lost (7),
    // vehicle (8). An answer without the id is dropped and the card closes.
    void XemThongTinNguoiChoiCungBan(const linklib::OperationResponse& response);
    void KetBan();
    void HuyKetBan();
    void Close();
    void ClickEditAva();

    const core::ListAvatars& Avatar() const { return avatar_; }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void Bind();
    bool bound_ = false;
    core::ListAvatars avatar_;
};

}  // namespace table
