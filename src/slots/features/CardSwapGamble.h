// The card-swap gamble of the fruit and monkey-king themes, one implementation for both: two condition
// cards face up, four cards face down; the player picks one, the server draws its face and the amount in
// hand doubles on a match with one condition card, quadruples when both condition cards show the same face,
// or is lost. The player may ask for new condition cards before picking; after every win the panel asks by
// itself. What the two themes do differently is the data of `CardSwapTheme`.
//
// The parts come from the template named by the property "layout", made under the panel the first time it
// is used. Found by name: lblTien, lblTienX2, lblIDVan, lblHeSo_Top, lblHeSo_info, btnRutTien (its label as
// first child), btnDong, Btn_DoiBai, Content, goNhanTien, thang, thua, info, infox2, infox4, sprIconChatx21,
// sprIconChatx22, sprIconChatx4; by position (0 to 3) ListNut<i>, ListVienNut<i>, Bottom_LaBai<i>,
// BottomLight<i> and either Bottom_LaBaiSkeleton<i> with Bottom_LaBaiUp<i> or aniLaBaiChon<i>; by condition
// card (0, 1) TopLight<i> and either TopLaBaiUp<i> with TopLaBaiMo<i> or aniLaBaiDieuKien<i> (each with a
// TweenRotation).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Tween.h"
#include "slots/features/GambleRound.h"

namespace ui {
class Label;
}  // namespace ui

namespace slots {

// A card face: its value on the wire, the animation of the card turned up and of the card turning down,
// and the small picture of it beside the multiplier.
struct CardSwapFace {
    uint8_t value;
    const char* face;
    const char* back;
    const char* icon;
};

// What a theme's card-swap gamble does its own way.
struct CardSwapTheme {
    const char* name;  // for the log
    std::array<CardSwapFace, 4> faces;
    // The condition faces before the first deal.
    uint8_t firstFace1, firstFace2;
    void (*sendDeal)(int64_t stake, bool fresh);
    void (*sendPick)(int32_t position, int64_t stake);
    // A face-down and a face-up animation per condition card (else one animation serves both), and per
    // bottom card (else one serves both, and a card turns down by its animation name with "Up" appended).
    bool twoAnimationsPerCard;
    // The text of lblHeSo_info when the faces differ / are equal; null: the multiplier itself.
    const char* infoTextX2;
    const char* infoTextX4;
    // At opening the round is reset after the new stake is stored (else with the previous gamble's stake),
    // and the condition cards' rotations are reset.
    bool resetsAfterStake;
    // A deal answer writes this log line followed by its key 2 (null: none).
    const char* dealLog;
};

class CardSwapGamble : public GambleRound {
  public:
    static constexpr size_t kCards = 4;
    static constexpr size_t kConditionCards = 2;

    void ReadProperties(const nlohmann::json& properties) override;

    ui::Label *lblTien = nullptr, *lblTienX2 = nullptr, *lblIDVan = nullptr, *lblHeSo_Top = nullptr,
              *lblHeSo_info = nullptr;
    std::array<engine::Node*, kCards> ListVienNut{}, ListNut{};
    engine::Node *btnRutTien = nullptr, *btnDong = nullptr, *Content = nullptr, *goNhanTien = nullptr,
                 *Btn_DoiBai = nullptr, *thang = nullptr, *thua = nullptr;
    engine::Node *sprIconChatx21 = nullptr, *sprIconChatx22 = nullptr, *sprIconChatx4 = nullptr,
                 *infox2 = nullptr, *infox4 = nullptr, *info = nullptr;
    // The bottom cards: backs, turned up, turning down (the last two are the same animation in a theme with
    // one animation per card).
    std::array<engine::Node*, kCards> Bottom_LaBai{}, Bottom_LaBaiSkeleton{}, Bottom_LaBaiUp{}, BottomLight{};
    // The condition cards face down and face up (the same animation in a theme with one per card).
    std::array<engine::Node*, kConditionCards> TopLaBaiUp{}, TopLaBaiMo{}, TopLight{};
    int64_t SoTienCuoc = 0;
    uint8_t _laBai1 = 0, _laBai2 = 0;
    std::array<uint8_t, kCards> dsLaBaiUp{};
    engine::RoutineHandle coDoiBai;
    int64_t sogoldthang = 0;
    int64_t tweenMoney = 0;

    // The face and back animation names and the icon of a face; "" for a value outside the theme's faces.
    std::string FaceName(uint8_t face) const;
    std::string BackName(uint8_t face) const;
    std::string IconName(uint8_t face) const;

    // The slot machine's gamble entry.
    void ThietLapGame(int64_t stake) override;
    void AnNutDoiBai(bool show) override;
    void EnableAllButton(bool on) override;
    void Close() override;
    // The server's answers: a deal of condition cards (or a refused swap), and a pick played.
    void DoiBaiResponse(const RoundAnswer& answer) override;
    void ChoiGambling(const RoundAnswer& answer) override;

    // The buttons.
    void Click_LaBai1() { Pick(0); }
    void Click_LaBai2() { Pick(1); }
    void Click_LaBai3() { Pick(2); }
    void Click_LaBai4() { Pick(3); }
    void ClickDoiBai();
    void ClickRutTien();

  protected:
    explicit CardSwapGamble(const CardSwapTheme& theme);
    // A fresh panel of the same kind made from the same template.
    template <class P>
    std::unique_ptr<engine::Component> CloneAs() const {
        auto copy = std::make_unique<P>();
        copy->layout_ = layout_;
        return copy;
    }
    void Awake() override { Bind(); }

  private:
    void Bind();
    void Pick(int32_t position);
    void ResetRound();
    void EnableCollectButton(bool on);
    void ShowSwapButtonLater();
    void ShowBadges(bool won, bool lost);
    // Turns a card to an animation: played from its start with the card sound, and shown.
    void Turn(engine::Node* card, const std::string& animation);
    // A condition card back to its unturned rotation, its rotation tween rewound and stopped.
    void StraightenConditionCard(size_t i);
    void TurnConditionCardsDown();
    void Refuse(const char* textKey);
    void TweenMoneyTo(int64_t target);
    static void Money(ui::Label* label, int64_t amount);
    engine::Routine DealBottomCards();
    engine::Routine SwapButtonAfter();
    engine::Routine FlipLater(engine::Node* card);
    engine::Routine RevealResult(int32_t vitrilat, uint8_t ketqua, std::vector<uint8_t> dsketqua,
                                 int64_t soGolodThang);
    void Warn(std::string_view what) const;

    const CardSwapTheme& theme_;
    std::string layout_;
    bool bound_ = false;
    // A pick was sent and its answer has not come; the round is busy from the pick to the end of its reveal
    // (or for good after a refusal).
    bool picked_ = false;
    bool busy_ = false;
    engine::RoutineHandle dealing_;
    engine::Tween money_;
};

}  // namespace slots
