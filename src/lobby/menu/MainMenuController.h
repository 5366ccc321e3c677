// The lobby's menu bar: the player's name, id and gold, the counters of mail, gift codes, approved
// exchanges and free wheel turns, the exchange layout of its buttons, and the way back (leave the room or
// log out).
// The counters reach it from the dispatch through the game screen. Back on the icon grid asks before
// logging out (a new game-link peer, then "Scene_Login"); back on a table list leaves the room.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Texture;
}  // namespace ui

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
    ui::Texture* txtAva = nullptr;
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

    // Shows the player's avatar as the session store holds it.
    void SetTexture();

    void ClickBack();
    void ConfirmExitLog();
    void ClickHoTro();
    void ClickThietLap();
    void ClickBanBe();
    void ClickHopThu();
    void ClickNapThe();
    void ClickNapTheCallBack();
    void ClickGoToAnotherIAP();
    void ClickGiftCode();
    void ClickGiftCodeWithParam(const std::string& code);
    void ClickThongBao();
    void ClickXepHang();
    void ClickXemThongTinCaNhan();
    void ClickHuongDan();
    void ClickDieuKhoan();
    void ClickLuatChoi();
    void ClickDoiThuong();
    void ClickNhanThuong();
    void ClickMoTaiXiu();
    void CloseXacNhan() {}
    // The lucky wheel: asks the server to enter it (the answer opens it).
    static void MoVqmm();

    // The question before leaving the lobby, and the logout on its OK; the bottom bar asks the same.
    static void AskLogout();
    static void LogOut();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    int avatarListener_ = 0;
};

}  // namespace lobby
