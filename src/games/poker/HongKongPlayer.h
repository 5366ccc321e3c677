// The seat of the Hong Kong poker table: the poker seat with up to five full-size cards in a row centred
// under the seat (face-down cards drawn as backs) and a plate under the cards naming the seat's hand.
//
//   seat.SetPos(anchor, betPanel, side, platePos);  // once per layout
//   seat.ShowFirstCard(12);                         // a back and the face-up card
//   seat.AddCard(40);                               // the row grows by one, centred again
//   seat.SetCardType(1);                            // "One pair" on the plate
//
// Parts, besides the poker seat's (a missing one is skipped): "CardsArea" (the base seat's; the five card
// views hang under it), "sprNenKieuBai" (a Sprite) with the Label "lblKieuBai".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/poker/PokerPlayer.h"

namespace poker {

class HongKongPlayer : public PokerPlayer {
  public:
    static constexpr size_t kCards = 5;
    // The card row: the own seat's cards are full size and wide apart, every other seat's closer.
    struct Row {
        int spacing, offset;
    };
    static constexpr Row kOwnRow{80, 40}, kSmallRow{35, 17};
    static constexpr float kOwnPlateWidth = 495, kOtherPlateWidth = 265, kPlateHeight = 54;

    HongKongPlayer();
    std::unique_ptr<engine::Component> Clone() const override;

    engine::Node* sprNenKieuBai = nullptr;
    ui::Label* lblKieuBai = nullptr;
    engine::Vec3 posNenKieuBai;

    void SetPos(engine::Vec3 position, engine::Vec3 betPanelPos, int betPanelSide, engine::Vec3 platePos);
    void SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                       TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId) override;
    void SetStatusPlayer(TrangThaiNguoiChoi state) override;
    void ResetAll();

    // The row this seat uses: the own layout for the own seat at the bottom, the small one elsewhere.
    Row CardRow() const;
    // x of card `i` in a row of `n` cards.
    static int RowX(Row row, size_t n, size_t i);

    // ---- cards; a code outside 0 to 51 is drawn as a back on every seat
    void SetCards(const std::vector<int32_t>& cards, int flag = 0);
    void SetBackCards(size_t n);
    void ShowFirstCard(int32_t code);
    void AddCard(int32_t code);
    void ShowCard(int32_t code);
    void HideCard(int32_t code);

    // ---- the hand plate
    void SetCardType(int32_t hand);
    void LightCardType(const std::string& text);
    void DarkCardType();
    static std::string StringHandTypes(int32_t hand);
    void ActiveEffectHandRank(int flag);

  protected:
    HongKongPlayer(const HongKongPlayer& other) = default;
    void Awake() override;
    void CloneCardItems() override;

  private:
    void FindHongKongParts();
    // The own/other layout of the cards and the plate (the bet panel and scales are the poker seat's).
    void ApplyCardLayout();
    // Card view `i` shown at x with the code's face (or a back) at `depth`; false without a view.
    bool PlaceCard(size_t i, int32_t code, bool back, int x, int depth);
    void ShowPlate(bool on);
    bool hongKongPartsFound_ = false;
};

}  // namespace poker
