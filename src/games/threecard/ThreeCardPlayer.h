// The seat of the two three-card banker tables (with the side pot and without): the avatar area at full
// size on the own seat and smaller elsewhere, three card views and their small face-down copies, the bet
// panel, the banker and side-pot marks, the points label, the result line of a round with the side pot,
// and the amount won or lost rising from the seat.
//
//   seat.SetPos(anchor, betPanel, side, cards, gift, chat, points);   // once per layout
//   seat.SetCards({12, 51, 7}, 1);                                     // face up
//   seat.SetActiveWinMoney(-1500, false);                              // "-1,500" in black
//
// Parts, found by name under the seat (a missing one is skipped): "ScaleAva", "ScaleTT", "BetPanel" (a
// table::BetPanel with "lblBet" and "nenBet"), "labai" with the sprites "Bainho1" to "Bainho3",
// "paneltien", "goGopGa", "lblDiem" and its plate "nendiem", "lblWinMoney", "nendiemde", "sprDe",
// "lblHesode", "lblkieuKQ", "lbldiemde", and the animations "SpineDeThua", "SpineDeThang", "SpineDeAtRo".
// The three card views are cloned once from the shared card template.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/Class_LaBai.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"
#include "table/BasePlayer.h"

namespace core {
class SkeletonAnimation;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui
namespace table {
class BetPanel;
class CardScript;
}  // namespace table

namespace threecard {

// The result of a player in a round with the side pot: lost or won, plainly, with ten points, with the
// ace of diamonds, with de.
enum class KQBaCay : uint8_t {
    None = 0,
    ThuaThuong = 1,
    Thua10 = 2,
    Thua10AtRo = 3,
    Thua10De = 4,
    Thua10DeAtRo = 5,
    ThuaDe = 6,
    ThuaDeAtRo = 7,
    ThangThuong = 8,
    Thang10 = 9,
    Thang10AtRo = 10,
    Thang10De = 11,
    Thang10DeAtRo = 12,
    ThangDe = 13,
    ThangDeAtRo = 14,
};

class ThreeCardPlayer : public table::BasePlayer {
  public:
    static constexpr int kCards = 3;
    static constexpr engine::Vec3 kOwnBetPanel{90, 95, 0};
    static constexpr engine::Vec3 kWatcherBetPanel{80, 110, 0};
    static constexpr engine::Vec3 kWatcherSeat{-65, -185, 0};
    static constexpr engine::Vec3 kOtherScaleAva{0.72f, 0.72f, 0};
    static constexpr engine::Vec3 kOtherScaleTT{0.9f, 0.9f, 0};
    static constexpr engine::Vec3 kOtherInfoOffset{0, 7.6f, 0};
    static constexpr engine::Vec3 kOwnCardsArea{225, 5, 0};
    static constexpr float kOwnCardScale = 1, kOtherCardScale = 0.8f, kCardStep = 30;
    static constexpr float kWinMoneyFrom = -65, kWinMoneyTo = 185;
    static constexpr double kWinMoneyRise = 1, kWinMoneyFadeDelay = 3, kWinMoneyFade = 1;
    static constexpr float kPlateWidth = 160, kBankerPlateWidth = 385;
    static constexpr double kLabelMove = 0.05, kFlip = 0.2, kFlipStep = 0.1;
    static constexpr int kLabelDepth = 16, kPlateDepth = 15;

    static const engine::Color kWhite, kGrey, kYellow, kRed, kGreen, kBlack;

    ThreeCardPlayer() = default;
    std::unique_ptr<engine::Component> Clone() const override;

    // ---- parts
    engine::Node* ScaleAva = nullptr;
    engine::Node* ScaleTT = nullptr;
    table::BetPanel* BetPanel = nullptr;
    engine::Node* labai = nullptr;
    ui::Sprite* Bainho1 = nullptr;
    ui::Sprite* Bainho2 = nullptr;
    ui::Sprite* Bainho3 = nullptr;
    engine::Node* paneltien = nullptr;
    engine::Node* goGopGa = nullptr;
    ui::Label* lblDiem = nullptr;
    ui::Sprite* nendiem = nullptr;
    ui::Label* lblWinMoney = nullptr;
    ui::Sprite* nendiemde = nullptr;
    engine::Node* sprDe = nullptr;
    ui::Label* lblHesode = nullptr;
    ui::Label* lblkieuKQ = nullptr;
    ui::Label* lbldiemde = nullptr;
    core::SkeletonAnimation* SpineDeThua = nullptr;
    core::SkeletonAnimation* SpineDeThang = nullptr;
    core::SkeletonAnimation* SpineDeAtRo = nullptr;

    // ---- state
    engine::Vec3 cardpos;
    int64_t mBetRound = 0;
    int64_t sumBet = 0;
    engine::Vec3 vitrilabaidau;
    float xtien = 0;
    bool clonedcard = false;
    std::vector<core::Class_LaBai> ListCards;
    std::vector<table::CardScript*> ListCardItems;

    // The horizontal offset of the win-money label for a seat at x.
    static float WinMoneyOffset(float x);

    // ---- set-up and status
    void SetPos(engine::Vec3 position, engine::Vec3 betPanelPos, int betPanelSide, engine::Vec3 cardPos,
                engine::Vec3 giftPos, int chatIndex, engine::Vec3 firstCardPos);
    void SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                       TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId) override;
    void SetStatusPlayer(TrangThaiNguoiChoi state) override;
    void ResetAll();
    void ActiveOwner(bool on);
    void ActiveChicken(bool on);
    // The sit-down button of an empty seat: the server picks the seat.
    void ClickNgoiXuong3Cay();
    // The server seat of this seat.
    int GetViTri() const;

    // ---- cards
    // mode 1 turns the cards face up; any other mode keeps their backs.
    void SetCards(const std::vector<int32_t>& cards, int mode);
    void SetCards(const std::vector<int32_t>& cards, bool open) { SetCards(cards, open ? 1 : 0); }
    void OpenCards();
    // The player touched card `index`: it opens; the third one open tells the server.
    void onSelectCards(int index);
    void ActiveBackCard1(bool on);
    void ActiveBackCard2(bool on);
    void ActiveBackCard3(bool on);
    void ActiveBackCards(bool on);
    void Fold() { ActiveBackCards(true); }
    void ClearCard();
    void ShowOwnerCards();
    // Card `index` shows its face.
    bool CardOpen(int index) const;

    // ---- bets and money
    int64_t GetBetRound() const { return mBetRound; }
    void SetBetRound(int64_t amount) { mBetRound = amount; }
    void ResetBetRound() { mBetRound = 0; }
    void addBetRound(int64_t amount);
    void ResetSumBet() { sumBet = 0; }
    void SetBetPanel(int64_t amount);
    void UpdateBetPanel(int64_t amount) { SetBetPanel(amount); }
    void updateBetPanel() { SetBetPanel(sumBet); }
    void ActiveBetPanel(bool on);
    void ActivePanelBet(bool on);
    void ResetBetChip();
    void OnEnd();
    void SetBalance(int64_t gold) { SetGold(gold); }
    int64_t getDisplayBalance() const { return Gold; }
    void SetActiveWinMoney(int64_t amount, bool chicken);
    void HideWinMoney();

    // ---- points and result
    static std::string StringDiem(int32_t point);
    static std::string ParseKieuBaiCao(int32_t kind);
    // Another player's points.
    void ShowPoint(int32_t point);
    // The player's own (or the banker's) points.
    void SetPoint(int32_t point);
    void SetDiemCoHeSo(int32_t multiplier);
    void SetKieuBaiBaiCao(int32_t kind);
    void SetResult(int32_t point, KQBaCay kind, int32_t multiplier, int side);
    void ClearResult();
    void PlaceResultEffect(core::SkeletonAnimation* animation, engine::Vec3 scale, ui::Label* label,
                           int side);

  protected:
    ThreeCardPlayer(const ThreeCardPlayer& other) : table::BasePlayer(other) {}
    void Awake() override;

  private:
    void FindSeatParts();
    void CloneCards();
    void ApplyOwnOrOtherLayout();
    void MoveLabel(ui::Label* label, engine::Vec3 to);
    // The label's colour, its lower gradient when given, and the plate's sprite.
    void PointStyle(ui::Label* label, const engine::Color& color, ui::Sprite* plate, const char* plateSprite,
                    std::optional<engine::Color> lower = std::nullopt);
    bool seatPartsFound_ = false;
    std::vector<engine::Tween> winMoneyTweens_;
};

}  // namespace threecard
