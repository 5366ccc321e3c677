// The player's own profile popup: what the server says of him, and the forms that change his avatar (a
// built-in picture or an uploaded photo), his personal details and his password, or link his account to
// the social network.
#pragma once

#include <array>
#include <string>

#include "core/ports/ShopPorts.h"
#include "platform/engine/Component.h"

namespace engine {
class Node;
struct Picture;
}  // namespace engine
namespace ui {
class Button;
class Input;
class Label;
class Sprite;
class Texture;
class Toggle;
}  // namespace ui
namespace services {
struct PickedPicture;
}

namespace social {

class Popup_MyInfo : public engine::Component, public core::MyInfoPopupPort {
  public:
    // The largest photo the server takes, as PNG bytes.
    static constexpr size_t kMaxUploadBytes = 512000;
    static constexpr size_t kSoAvatar = 9;
    // Where the password button goes when the details button is hidden (players without a password
    // form of their own details).
    static constexpr float kDoiMKY = -220;

    // The four sub-panels and the frame.
    engine::Node* panelThayAvar = nullptr;
    engine::Node* panelThayDoiLyLich = nullptr;
    engine::Node* PanelDoiMK = nullptr;
    engine::Node* panelThongTInNguoiChoi = nullptr;
    engine::Node* panelThongTinCaNhan = nullptr;
    // The information sub-panel.
    ui::Label* lblUIDTT = nullptr;
    ui::Label* lblSoGold = nullptr;
    ui::Label* lblTenHienThi = nullptr;
    ui::Label* lblSDT = nullptr;
    ui::Label* lblGioiTinh = nullptr;
    ui::Label* lblNgaySinh = nullptr;
    ui::Label* lblLanDNCuoi = nullptr;
    ui::Label* lblemail = nullptr;
    ui::Label* lblTenDangNhap = nullptr;
    ui::Sprite* sprLevel = nullptr;
    ui::Texture* texAvatar = nullptr;
    engine::Node* btnDoiMK = nullptr;
    engine::Node* btnDoiTT = nullptr;
    engine::Node* btnKichHoat = nullptr;
    engine::Node* btnDoiTen = nullptr;
    // The details form.
    ui::Input* inputSDT = nullptr;
    ui::Input* inputNgaySinh = nullptr;
    ui::Input* inputEmail = nullptr;
    ui::Toggle* togNam = nullptr;
    ui::Toggle* togNu = nullptr;
    // The password form.
    ui::Input* inputMKCu = nullptr;
    ui::Input* inputMKMoi = nullptr;
    ui::Input* inputNhapLaiMK = nullptr;
    // The avatar form: the built-in avatar chosen ("0" to "8"), and its nine buttons by number.
    std::string urlthayavar;
    std::array<engine::Node*, kSoAvatar> ListBtnAva{};

    static void Register();

    // The answer to the profile request (31).
    void XemThongTinCaNhan(const linklib::OperationResponse& response) override;
    void HideBtnDoiTen() override;
    void Close() override;

    // The buttons.
    void ClickMoThongTinCaNhan();
    void ClickMoThayTen();
    void ClickMoThayAvar();
    void ClickMoDoiKhau();
    void ClickItemAvar(int number);
    void ClickThayAvarta();
    void clickBtnUpload();
    void ClickCapNhatThongTin();
    void clickThayDoiMK();
    void ClickDongBo();
    void ClickKichHoat();
    void ClickMoDoiTenHienThi();
    void ClickNapThe();
    // The photo the picker handed back.
    void GuiAnhChon(const engine::Picture& picture, const std::string& path);
    // The avatar picture changed (SaveData::SetAva).
    void ThietLapAnh();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Bind();
    void HideSubPanels();
    void ShowOnly(engine::Node* panel);
    void ChonAvatar(int number);
    void OnPicked(const services::PickedPicture& picked);
    void SendLinkRequest();
    int avatarListener_ = 0;
    bool listening_ = false;
};

}  // namespace social
