// The lobby's bottom bar: the player's name and money, the mail and gift-code badges, the buttons of a
// menu that opens over the lobby, and the way back out of the lobby.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Texture;
}  // namespace ui

namespace lobby {

class Panel_ThanhMenuDuoi : public engine::Component {
  public:
    static constexpr int kNameLength = 18;
    static constexpr double kCloseSeconds = 0.5;

    ui::Label* lblUsername = nullptr;
    ui::Label* lblSoLua = nullptr;
    ui::Texture* txtAva = nullptr;
    engine::Node* goKM = nullptr;
    engine::Node* goGCMoi = nullptr;
    engine::Node* imgBaoMail = nullptr;
    ui::Label* lblSoEmail = nullptr;
    engine::Node* imgBaoMailNgoai = nullptr;
    engine::Node* btnMaMoiChoi = nullptr;
    engine::Node* btnMaDoiThuong = nullptr;
    engine::Node* thumoi = nullptr;
    ui::Label* lblSoluongthumoi = nullptr;
    ui::Label* lblSLGiftcode = nullptr;
    engine::Node* TOPRIGHT = nullptr;
    engine::Node* goTBChatRieng = nullptr;
    engine::Node* Menu = nullptr;
    engine::Node* goTBGift = nullptr;
    engine::Node* txtMenuMo = nullptr;
    engine::RoutineHandle dongmenu;

    void ClickMoThongTinCaNhan();
    void clickShop();
    void ClickSuKien();
    void ClickHopThu();
    void click_btnEmail() { ClickHopThu(); }
    void ClickGiftCode();
    void ClickMaDoiThuong() { ClickGiftCode(); }
    void ClickHuongDan();
    void ClickBanBe();
    void ClickXepHang();
    void ClickCaiDat();
    void ClickMaskTrong() {}
    void ClickBack();
    void BatMenu();
    // Closes the open menu after a short moment (the tap that closes it plays out first).
    void DongMenu();

    void showEmail();
    void ShowThuMoi(int count);
    void ShowSLGiftcodeMoi(int count);
    // The name (cut short) and the money, shortened and never below 0.
    void RefreshPlayerLine();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    engine::Routine CloseMenu();
    void ShowClosedMenuMail();
};

}  // namespace lobby
