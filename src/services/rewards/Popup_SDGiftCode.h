// The gift-code popup: a code typed by the player, or one of the codes the server granted him, redeemed
// with the server; the prizes show on the reward panel.
// Made and held by the game screen (`panelGiftCode`), which types a code into its input "inputma", so the
// input keeps that name. An empty code is refused with a toast and nothing sent; a typed one is sent with
// the loading indicator up. The received-codes tab asks for the list each time it is switched on, so a
// code granted meanwhile shows; the rows follow the descriptions (key 1), and a shorter code or date list
// gives "". An accepted code's prizes on the reward panel hide this popup.
#pragma once

#include <string>

#include "core/ports/HallPanels.h"
#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Input;
class Toggle;
}  // namespace ui

namespace rewards {

class Popup_SDGiftCode : public engine::Component, public core::Popup_SDGiftCodePort {
  public:
    // Where the first code row sits in the list, and how far below it each next one.
    static constexpr float kDongDau = 55;
    static constexpr float kKhoangCach = 105;

    ui::Input* inputma = nullptr;
    std::string linkfanpage;
    engine::Node* lblKcoGC = nullptr;
    ui::Toggle* togNhap = nullptr;
    ui::Toggle* togNhan = nullptr;
    // The clipped list of received codes; the rows are children of its scroll view's content.
    engine::Node* scrollGC = nullptr;

    static void Register();
    // Properties: "linkfanpage".
    void ReadProperties(const nlohmann::json& properties) override;

    void ClickDoiThuong();
    void ThietLapDSMaThuong(const core::Response& response) override;
    void ClickTat();
    void VaoFanpage();
    void Hide() override { ClickTat(); }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void ShowTab(bool received);
    engine::Node* tabNhap_ = nullptr;
    engine::Node* tabNhan_ = nullptr;
    engine::Node* noiDungGC_ = nullptr;  // scrollGC's content
};

}  // namespace rewards
