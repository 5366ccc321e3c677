// The three jackpot tiers of the open slot game: each tier's amount (counted when it changes), the
// minimum bet it needs and whether the amount given (the bet, or the player's gold when shown) reaches
// it. The slot controller holds two: the one that opens with the game, whose tier buttons pick the bet of
// a tier and whose close leaves the game, and the jackpot guide, which only shows the amounts.
//
// Parts by child path: toggles "togMinor", "togMajor", "togGrand"; labels "lblTienJack1".."3" (amounts)
// and "lblTongCuocHu1".."3" (minimum bets); buttons "btnMinor", "btnMajor", "btnGrand", "btnOK",
// "btnClose", and the guide's "btnHide" (each optional).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/records/SlotRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"
#include "slots/machine/JackpotChoiceOps.h"

namespace ui {
class Label;
class Toggle;
}  // namespace ui

namespace slots {

class Panel_ChooseJackPot : public engine::Component, public JackpotChoiceOps {
  public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<Panel_ChooseJackPot>();
    }

    // A reached tier is white, one out of reach this purple.
    inline static const engine::Color kReached{1, 1, 1, 1};
    inline static const engine::Color kOutOfReach{0.8509804f, 0.3372549f, 1, 1};

    ui::Toggle *togMinor = nullptr, *togMajor = nullptr, *togGrand = nullptr;
    std::array<ui::Label*, 3> listlblTienJack{};
    std::array<ui::Label*, 3> lblTongCuocHu{};
    int64_t tienGrand = 0, tienMajor = 0, tienMinor = 0;
    int64_t tweenMoneyminor = 0, tweenMoneymajor = 0, tweenMoneygrand = 0;
    int64_t betchoose = 0;

    // JackpotChoiceOps
    void SetMoney(int64_t minor, int64_t major, int64_t grand) override;
    void CheckHu(int64_t amount) override;

    void SetColor(ui::Label* label, bool reached);
    void ResetTog();
    ui::Toggle* GetTogJack(core::JackpotType type) const;
    void CapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>& list);

    void ClickMinor();
    void ClickMajor();
    void ClickGrand();
    void ClickOK();
    void ClickClose();
    // The guide's close: only hides it.
    void Hide();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void Bind();
    void ClickTier(int64_t minimum, const char* name);

    std::array<engine::Tween, 3> tweens_;
    bool bound_ = false;
};

}  // namespace slots
