// The mailbox popup (template "Popup_HopThu"): the received or sent mails (answer 80), the form of a new
// mail (78), and the way to the friends list. Made and shown by the game screen on the first answer;
// destroyed when hidden.
#pragma once

#include "core/ports/HallPanels.h"
#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Input;
class Toggle;
}  // namespace ui

namespace social {

class Popup_Mail : public engine::Component, public core::Popup_MailPort {
  public:
    // Where the list stands once it holds mails.
    static constexpr float kListThuY = 80;

    ui::Toggle* tabThuDaNhan = nullptr;
    ui::Toggle* tabThuDaGui = nullptr;
    ui::Toggle* tabSoanThu = nullptr;
    engine::Node* ListThu = nullptr;
    engine::Node* contentSoanThu = nullptr;
    engine::Node* contentThu = nullptr;  // the scroll view's node
    engine::Node* PanelThu = nullptr;
    ui::Input* inputTieuDe = nullptr;
    ui::Input* inputNoiDung = nullptr;
    engine::Node* lblKhongcothu = nullptr;

    static void Register();

    void XemHopThu(const core::Response& response) override;
    void XoaThu() override {}
    void ClickThuDaNhan();
    void ClickThuDaGui();
    void CLickSoanThu();
    void ClickGuiThu();
    // Clears the form: what the inputs show and what a send would take.
    void HuyBo();
    void ClickBanBe();
    void Close();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Bind();
    void AskBox(uint8_t box);
    void ShowList();
    bool bound_ = false;
    // The tabs are set by the popup itself as it shows: that is no player's choice.
    bool settingTabs_ = false;
};

}  // namespace social
