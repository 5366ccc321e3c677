// The hall port's getters that share their names with the game screen's fields: the screen keeps those
// names for its nodes, and the port reaches each node's panel through this layer instead.
#pragma once

#include "core/ports/HallPanels.h"
#include "platform/engine/Node.h"

namespace lobby {

class HallScreenFields : public core::HallScreenPort {
  public:
    core::Panel_FriendlistPort* panelBanBe() override {
        return PortOn<core::Panel_FriendlistPort>(Field::BanBe);
    }
    core::Popup_MailPort* panelHopThu() override { return PortOn<core::Popup_MailPort>(Field::HopThu); }
    core::Popup_SDGiftCodePort* panelGiftCode() override {
        return PortOn<core::Popup_SDGiftCodePort>(Field::GiftCode);
    }
    core::Popup_EventGamePort* panelSuKien() override {
        return PortOn<core::Popup_EventGamePort>(Field::SuKien);
    }
    core::ExchangeMoneyControllerPort* panelDoiThuong() override {
        return PortOn<core::ExchangeMoneyControllerPort>(Field::DoiThuong);
    }
    core::MiniPokerControllerPort* PanelMiniPoker() override {
        return PortOn<core::MiniPokerControllerPort>(Field::MiniPoker);
    }
    core::LuckyWheelControllerPort* panelVQMM() override {
        return PortOn<core::LuckyWheelControllerPort>(Field::VQMM);
    }

    // The port a panel's subsystem puts on its template; null while that panel is a plain one or gone.
    template <class Port>
    static Port* PortOn(engine::Node* panel) {
        return panel && !panel->PendingDestroy() ? panel->GetComponent<Port>() : nullptr;
    }

  protected:
    enum class Field { BanBe, HopThu, GiftCode, SuKien, DoiThuong, MiniPoker, VQMM };
    virtual engine::Node* FieldNode(Field field) const = 0;

  private:
    template <class Port>
    Port* PortOn(Field field) const {
        return PortOn<Port>(FieldNode(field));
    }
};

}  // namespace lobby
