// The seat of the poker tables: two small hole cards beside the avatar, the round's bet panel, the fold
// mark, the last action in place of the name, the amount won rising from the seat, the two full-size cards
// of a show-down and the buy-in of an empty seat. Hong Kong poker and Lieng seats derive from it and
// forward their own names of these operations here.
//
//   seat.SetPos(anchor, betPanel, side, cards, fold, show, gift, chat, firstCard);  // once per layout
//   seat.SetNameYellow("Big Blind");
//   seat.SetCards({12, 51}, 1);
//
// Parts, found by name under the seat (a missing one is skipped): "ScaleAva", "ScaleTT", "BetPanel" (a
// table::BetPanel), "sprBoBai", "labai" with the sprites "Bainho1" and "Bainho2", "lblWinMoney" (a Label).
// The two full-size card views are cloned once from the shared card template.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/ClientConfig.h"
#include "core/records/Class_LaBai.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"
#include "table/BasePlayer.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace table {
class BetPanel;
class CardScript;
}  // namespace table

namespace poker {

// What tells the seats of the poker frame apart, as data: where the bet panel goes on the own seat and on
// a watcher's bottom seat, how much smaller other players' seats are drawn, and which buy-in factors of
// the client configuration the seat's buy-in uses. The defaults are the poker seat's; Hong Kong poker
// and Lieng seats hand their own.
struct PokerSeatStyle {
    engine::Vec3 ownBetPanel{130, 95, 0};          // the own seat as it is laid out
    engine::Vec3 ownBetPanelPlaying{124, 104, 0};  // the own seat after a status change
    engine::Vec3 watcherBetPanel{123, 119, 0};     // another player in the bottom seat
    engine::Vec3 watcherSeat{-65, -185, 0};
    engine::Vec3 otherScaleAva{0.8f, 0.8f, 0};
    engine::Vec3 otherScaleTT{0.9f, 0.9f, 0};
    std::optional<core::PokerConfig> core::ClientConfig::*buyInFactors = &core::ClientConfig::pokerConfig;
    int cardViews = 2;  // full-size card views cloned for the seat
    // Where the seat's "CardsArea" stands on the own seat (at the origin on the others), the card views
    // hanging under it; without it they hang under the seat itself.
    std::optional<engine::Vec3> ownCardsArea;
};

class PokerPlayer : public table::BasePlayer {
  public:
    static constexpr engine::Vec3 kOtherInfoOffset{0, 7.6f, 0};
    static constexpr float kMoveSeconds = 0.4f;
    static constexpr int kNameLimit = 13;
    // The win-money label: start and end heights, rise and fade times.
    static constexpr float kWinMoneyFrom = -65, kWinMoneyTo = 115;
    static constexpr double kWinMoneyRise = 1, kWinMoneyFadeDelay = 3, kWinMoneyFade = 1;
    static const engine::Color kYellow;

    PokerPlayer() = default;
    explicit PokerPlayer(const PokerSeatStyle& style) : style_(style) {}
    std::unique_ptr<engine::Component> Clone() const override;
    const PokerSeatStyle& Style() const { return style_; }

    // ---- parts
    engine::Node* ScaleAva = nullptr;
    engine::Node* ScaleTT = nullptr;
    table::BetPanel* BetPanel = nullptr;
    engine::Node* sprBoBai = nullptr;
    engine::Node* labai = nullptr;
    ui::Sprite* Bainho1 = nullptr;
    ui::Sprite* Bainho2 = nullptr;
    ui::Label* lblWinMoney = nullptr;

    // ---- state
    engine::Vec3 cardpos;
    engine::Vec3 cardfold;
    engine::Vec3 vitrishowbai;
    int64_t mBetRound = 0;
    int64_t sumBet = 0;
    engine::Vec3 vitribaidautien;
    float xtien = 0;
    bool clonedcard = false;
    // The seat's card records and its two full-size card views.
    std::vector<core::Class_LaBai> ListCards;
    std::vector<table::CardScript*> ListCardItems;

    // ---- layout and identity
    void SetPos(engine::Vec3 position, engine::Vec3 betPanelPos, int betPanelSide, engine::Vec3 cardPos,
                engine::Vec3 foldPos, engine::Vec3 showPos, engine::Vec3 giftPos, int chatIndex,
                engine::Vec3 firstCardPos);
    void SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                       TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId) override;
    void SetStatusPlayer(TrangThaiNguoiChoi state) override;
    void ChangeColorAvatar(bool grey);
    void SetNameWhite(const std::string& name);
    // Action labels and blinds: shown as given (they may carry colour markup).
    void SetNameYellow(const std::string& text);
    void ResetAll();

    // ---- the two small hole cards
    void Active2BackCards(bool visible);
    void ActiveBackCard1(bool visible);
    void ActiveBackCard2(bool visible);
    void HideBackCards() { Active2BackCards(false); }
    void Fold();
    void Set2Cards(const std::vector<int32_t>& cards);

    // ---- full-size cards; the flag changes nothing
    void SetCards(const std::vector<int32_t>& cards, int flag = 0);
    void ClearCards();

    // ---- bets and gold
    void SetBetPanel(int64_t amount);
    void UpdatePanelBet(int64_t amount) { SetBetPanel(amount); }
    void Active_PanelBet(bool visible);
    void ActivePanelBet(bool visible) { Active_PanelBet(visible); }
    void ResetBet();
    void OnEnd();
    int64_t GetBetRound() const { return mBetRound; }
    void SetBetRound(int64_t amount) { mBetRound = amount; }
    void ResetBetRound() { mBetRound = 0; }
    void ResetSumBet() { sumBet = 0; }
    void SetBalance(int64_t amount) { SetGold(amount); }
    // A blind taken from the seat: the gold shown drops by it.
    void SetExceptDisplayBalance(int64_t amount) { SetGold(Gold - amount); }
    // The buy-in of an empty seat: the game screen's buy-and-sit popup for this seat's server seat.
    void ClickMuaVaoNX();

    // ---- effects
    void ActiveEffect(bool visible);
    void SetTextWinMoney(int64_t amount, const engine::Color& color);
    void ActiveWinMoney();
    void HideWinMoney();

    // ---- the same operations under the names the Hong Kong poker and Lieng seats give them
    void UpdateBet(int64_t amount) { SetBetPanel(amount); }
    void SetBet(int64_t amount) { SetBetPanel(amount); }
    void ThietLapBetPanel(int64_t amount) { SetBetPanel(amount); }
    void ActiveBetPanel(bool visible) { Active_PanelBet(visible); }
    void ActiveBet(bool visible) { Active_PanelBet(visible); }
    void ResetBetChip() { ResetBet(); }
    void DisableBet() { OnEnd(); }
    void SetTextName(const std::string& name) { SetNameWhite(name); }
    void StringHanhDong(const std::string& text) { SetNameYellow(text); }
    void HienThiBoBai() { Fold(); }
    void ShowBai(const std::vector<int32_t>& cards) { Set2Cards(cards); }
    void HienThiBai(const std::vector<int32_t>& cards, int flag = 0) { SetCards(cards, flag); }
    void SetLabelWinMoney(int64_t amount, const engine::Color& color) { SetTextWinMoney(amount, color); }
    void EffectWin() { ActiveWinMoney(); }

  protected:
    PokerPlayer(const PokerPlayer& other) : table::BasePlayer(other), style_(other.style_) {}
    void Awake() override;
    void FindPokerParts();
    // The seat's full-size card views, made once; a seat of another game makes its own number of them.
    virtual void CloneCardItems();
    // Once per seat: one card view under `parent` for each depth, reset and hidden.
    void CloneCardViews(engine::Node& parent, const std::vector<int>& depths);
    // Step 5 of the layout: own seat at full size, the others smaller; `ownBetPanel` for the own seat.
    void ApplyScale(engine::Vec3 ownBetPanel);

  private:
    PokerSeatStyle style_;
    bool pokerPartsFound_ = false;
    engine::Tween foldTween_;
    std::vector<engine::Tween> winMoneyTweens_;
};

}  // namespace poker
