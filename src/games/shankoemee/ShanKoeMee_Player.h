// The seat of one player at both Shan Koe Mee tables: up to three cards (two dealt, a third drawn), small
// backs for the other players' cards, the point or the automatic hand kind after the reveal, the
// multiplier, the win or loss mark, the money won or lost, the stake panel, the name line, and for the own
// seat the swipe area that turns the own cards over. The seat decides nothing; the table hands it every
// value the server sent.
//
//   seat.SetPosPlayer(at, betAt, betRight, cardsAt, itemAt, chatIndex, bankerAt);  // once per layout
//   seat.SetCards({12, 40}, 1);                                // two cards, face up
//   seat.SetDiemLatBaiShanKoeMee(8, KieuShanKoeMee::Auto8, 2, true, InfoMain::Uid);
//
// Parts, found by name under the seat (each may be missing): "labai" (holder of the three card objects
// "LaBai0".."LaBai2", each a CardScript), "GoLatBai", "Swipe" (a table::SwipeTrigger), "ScaleAva",
// "ScaleTT", "paneltien", "sprAuto89", "nendiem" (Sprite), "lblDiem", "lblHesode", "lblWinMoney",
// "LabelKieuBai" (Labels), "SpineAuto8", "SpineAuto9", "SpineBaLa" (core::SkeletonAnimation, played as
// "AnimAuto8", "AnimAuto9", "AnimBaLa"), "BetPanel" (a table::BetPanel).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/records/Class_LaBai.h"
#include "games/shankoemee/ShanKoeMeeEnums.h"
#include "platform/engine/Math.h"
#include "table/BasePlayer.h"

namespace core {
class SkeletonAnimation;
}
namespace ui {
class Label;
class Widget;
class Sprite;
}  // namespace ui
namespace table {
class BetPanel;
class CardScript;
class SwipeTrigger;
}  // namespace table

namespace shankoemee {

class ShanKoeMee_Player : public table::BasePlayer {
  public:
    static constexpr int kCardCount = 3;
    static constexpr engine::Vec2 kCardSize{107, 144};
    static constexpr double kMoneyRiseSeconds = 1;
    static constexpr double kMoneyFadeDelay = 3;
    inline static const engine::Vec3 kOwnCardsArea{155, 0, 0};
    inline static const engine::Vec3 kOtherAvatarScale{0.72f, 0.72f, 0};
    inline static const engine::Vec3 kOtherInfoScale{0.9f, 0.9f, 0};
    inline static const engine::Vec3 kOtherGroupsRaise{0, 7.6f, 0};
    inline static const engine::Vec3 kOtherCardsScale{0.6f, 0.6f, 0};
    // The point plate, its point, the multiplier and the hand's kind share one line: the template's under
    // the own cards; under another seat's shrunk name and gold, as its cards stand too close to the name
    // to carry it and would be drawn over it.
    static constexpr float kOtherPlateY = -97;
    inline static const engine::Color kWhite{1, 1, 1, 1};
    inline static const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    inline static const engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    inline static const engine::Color kBlack{0, 0, 0, 1};

    ShanKoeMee_Player() = default;
    std::unique_ptr<engine::Component> Clone() const override;

    // ---- parts
    table::BetPanel* BetPanel = nullptr;
    engine::Node* labai = nullptr;
    engine::Node* GoLatBai = nullptr;
    table::SwipeTrigger* Swipe = nullptr;
    std::array<engine::Node*, kCardCount> DSLaBaiNho{};
    engine::Node* ScaleAva = nullptr;
    engine::Node* ScaleTT = nullptr;
    engine::Node* paneltien = nullptr;
    ui::Sprite* sprAuto89 = nullptr;
    ui::Sprite* nendiem = nullptr;
    ui::Label* lblDiem = nullptr;
    ui::Label* lblHesode = nullptr;
    ui::Label* lblWinMoney = nullptr;
    core::SkeletonAnimation* SpineAuto8 = nullptr;
    core::SkeletonAnimation* SpineAuto9 = nullptr;
    core::SkeletonAnimation* SpineBaLa = nullptr;
    ui::Label* LabelKieuBai = nullptr;

    // ---- state
    int64_t sumBet = 0;
    bool clonedcard = false;
    int64_t mBetRound = 0;
    float xtien = 0;
    engine::Vec3 cardpos;
    // The card records of the cards shown, and the seat's three card objects in dealing order.
    std::vector<core::Class_LaBai> ListCards;
    std::vector<table::CardScript*> ListCardItems;

    static constexpr std::array<engine::Vec3, 3> listPosCard{{{-40, 0, 0}, {0, 0, 0}, {40, 0, 0}}};
    static constexpr std::array<engine::Vec3, 3> listPosCardNho{{{-20, 0, 0}, {0, 0, 0}, {20, 0, 0}}};
    static constexpr std::array<engine::Vec3, 3> listRoCard{{{0, 0, 10}, {0, 0, 0}, {0, 0, -10}}};
    static constexpr std::array<engine::Vec3, 2> listPosCard2{{{-20, 0, 0}, {20, 0, 0}}};
    static constexpr std::array<engine::Vec3, 2> listPosCardNho2{{{-10, 0, 0}, {10, 0, 0}}};
    static constexpr std::array<engine::Vec3, 2> listRoCard2{{{0, 0, 10}, {0, 0, -10}}};

    // The revealed hand is an automatic one (BaLa, Auto8, Auto9): no turn clock when drawing begins.
    bool DungTimer() const { return dungTimer_; }
    void SetDungTimer(bool on) { dungTimer_ = on; }

    // ---- placement and name line
    void SetPosPlayer(engine::Vec3 seatPosition, engine::Vec3 betPanelPosition, bool betLabelRight,
                      engine::Vec3 cardPosition, engine::Vec3 itemPosition, int panelChatIndex,
                      engine::Vec3 bankerPosition);
    void ThietLapTenHienThi(const std::string& name);
    void ThietLapTrangThai(const std::string& text, const engine::Color& colour, bool formatName);
    void SetColorNamePlayer(int kind);

    // ---- cards (show 1: face up; anything else: face down)
    void SetCards(std::span<const int32_t> cardIds, int show);
    void AddCard(int32_t cardId, int show);
    void SetCardChiaBaiXong2La(std::span<const int32_t> cardIds);
    void OpenCard(int index);
    void OnOpenAllCard();
    void onSelectCards(int index);
    void removeCard();
    void SetLaBaiNhoUp(int count, bool active);
    void ActiveBaiNho1(bool active, int index);
    void ActiveBaiNho2(bool active, int index);
    void ActiveBaiNho3(bool active, int index);
    void activeBaiNho(std::span<const int> indexes, bool active);
    void activeLaBai(std::span<const int> indexes, bool active);
    void active2Card(bool active);
    void BoBai() { active2Card(true); }
    // Shows or hides the swipe area over the own cards; showing it arms the swipe once more.
    void ActiveGoShowCard(bool active);

    // ---- point, kind and result
    void SetDiemLatBaiShanKoeMee(int32_t point, KieuShanKoeMee kind, int32_t multiplier, bool playSound,
                                 int32_t soundUid);
    static std::string ParsePoint(int32_t point);
    // 1 win, -1 loss; anything else changes nothing.
    void ShowResult(int32_t result, bool playSound, int32_t soundUid);
    void EffectChangeMoney(int64_t amount);
    void AnTienThang();
    void SetDisplayGold(int64_t gold) { SetGold(gold); }

    // ---- stake
    void AnHienBetPanel(bool show);
    void ActiveBetPanel(bool active) { AnHienBetPanel(active); }
    void setBetPanel(int64_t bet);
    void UpdateBetPanel(int64_t bet);
    void setBetRound(int64_t bet) { mBetRound = bet; }
    int64_t GetBetRound() const { return mBetRound; }
    void ResetBetRound() { mBetRound = 0; }
    void ResetSumBet() { sumBet = 0; }
    void SetChuong(bool /*banker*/) {}

    void ResetAll();

  protected:
    ShanKoeMee_Player(const ShanKoeMee_Player& other);
    void Awake() override;

  private:
    void FindMyParts();
    std::array<ui::Widget*, 4> PlateParts() const;
    void PlacePlate(bool own);
    // Where the template puts the plate's parts (nendiem, lblDiem, lblHesode, LabelKieuBai), read once.
    std::array<engine::Vec3, 4> plateAt{};
    void TaoListCardItems();
    table::CardScript* CardAt(int index) const;
    void ThietLapLaBai(table::CardScript& card, int index, const core::Class_LaBai& record, int show);
    void PlaceCard(int index, engine::Vec3 position, engine::Vec3 rotation);
    void SetBack(int index);
    void ShowObject(int index, bool shown);
    void SizeNenDiem();

    bool dungTimer_ = false;
    bool myPartsFound_ = false;
};

}  // namespace shankoemee
