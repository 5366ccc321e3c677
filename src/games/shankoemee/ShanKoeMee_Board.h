// The plain Shan Koe Mee table (game 45): one seated player holds the bank and every other player of a
// game stakes part of its pot. On top of the shared frame it keeps the banker (marker, bank-rounds
// badge, pot), restores a game joined in any phase, and starts each game.
//
// Parts, besides the frame's: "sprbanker", "NenPotChotVan" with its label "LabelPot", "lblTienPot".
#pragma once

#include <cstdint>

#include "games/shankoemee/ShanKoeMeeFrame.h"

namespace shankoemee {

class ShanKoeMee_Board : public ShanKoeMeeFrame {
  public:
    ShanKoeMee_Board() = default;

    engine::Node* sprbanker = nullptr;
    engine::Node* NenPotChotVan = nullptr;
    ui::Label* LabelPot = nullptr;
    ui::Label* lblTienPot = nullptr;

    engine::Vec3 vecposBaker;   // where the banker marker went last
    int64_t _tientrongpot = 0;  // the pot as last shown
    int64_t tienPot = 0;        // the pot the stake fractions divide
    int32_t soVanChotLai = 0;   // rounds left in the bank
    // Entry 0 of the chip places: the bottom seat's stake lands further left while another player holds it.
    engine::Vec3 chipPosSeat0{-95, -85, 0};

    void ActiveBanker(bool show);
    void SetPosBanker(engine::Vec3 from, engine::Vec3 to);
    void HienThiBanker(int32_t bankerId, int64_t pot);
    void SetSoVanChotLai(int32_t rounds, int64_t pot, bool showPot);
    void AnBetPanelBanker();
    void HienThiTienPot(int64_t amount, bool animate);

    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    void ChangeOwnerEvent(const linklib::EventData& event) override;
    void EventStartGame(const linklib::EventData& event) override;

  protected:
    const ShanKoeMeeLayout& Layout() const override { return PlainShanKoeMeeLayout(); }
    engine::Vec3 ChipPlace(int clientSeat) const override;
    void Awake() override;
    void OnEnable() override;

  private:
    void FindBoardParts();
    // The game in progress of a join answer whose table is playing.
    void RestoreGame(const linklib::Params& p);
    bool boardPartsFound_ = false;
};

}  // namespace shankoemee
