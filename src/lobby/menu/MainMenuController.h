// The lobby's menu bar: the player's name, id and gold, the counters of mail, gift codes, approved
// exchanges and free wheel turns, the exchange layout of its buttons, and the way back (leave the room or
// log out).
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
}

namespace lobby {

class MainMenuController : public engine::Component {
  public:
    // The x of BtnChinhSach, BtnGifcode, BtnThongBao, BtnHomThu, BtnHoTro and BtnVQMM, with the exchange
    // shown and without it; all sit at y 95.
    static constexpr float kExchangeOnX[6] = {-575, -425, -275, 275, 425, 575};
    static constexpr float kExchangeOffX[6] = {-550, -330, -110, 110, 330, 550};

    ui::Label* lblUsername = nullptr;
    ui::Label* lblSoGold = nullptr;
    ui::Label* lblUID = nullptr;
    engine::Node* goKM = nullptr;
    engine::Node* thumoi = nullptr;
    ui::Label* lblSoEmail = nullptr;
    ui::Label* lblSLGiftcode = nullptr;
    engine::Node* btnNhanThuong = nullptr;
    ui::Label* lblSLDoiThuong = nullptr;
    engine::Node* btnDoiThuong = nullptr;
    engine::Node* gobattatDoiThuong = nullptr;
    engine::Node* TenGame = nullptr;
    ui::Label* lblVqmm = nullptr;
    engine::Node* btnInmenu = nullptr;
    engine::Node* btnInListCuoc = nullptr;
    engine::Node* BtnChinhSach = nullptr;
    engine::Node* BtnGifcode = nullptr;
    engine::Node* BtnThongBao = nullptr;
    engine::Node* BtnHomThu = nullptr;
    engine::Node* BtnHoTro = nullptr;
    engine::Node* BtnVQMM = nullptr;

    void UpdateGold();
    void UpdateNewMail(int count);
    void UpdateSoLuongGiftcode(int count);
    void ActiveNhanThuong(int count);
    void UpdateSoLuotVqmm();
    void ActiveGoDoiThuong();
    void LayoutMenuButtons(bool exchangeOn);
    void ActiveButtonInMenu(bool inLobby);

    void ClickBack();
    void ConfirmExitLog();
    void ClickHoTro();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace lobby
