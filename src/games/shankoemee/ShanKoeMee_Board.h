// The plain Shan Koe Mee table (game 45): one seated player holds the bank and every other player of a
// game stakes part of its pot. On top of the shared frame it keeps the banker (marker, bank-rounds
// badge, pot), restores a game joined in any phase, and starts each game.
//
// Parts, besides the frame's: "sprbanker", "NenPotChotVan" with its label "LabelPot", "lblTienPot"; the
// stake controls: "btnCuoc" (opens the slider), "btnCuocMacDinh" (the table bet), "btnCuocAllIn" (the
// whole pot), the stake buttons "btnMucCuoc0" to "btnMucCuoc3" (1/4, 2/5, 1/2, 2/3 of the pot) each with
// its label "lbl", the slider "BetSlider" (a Slider) with its label "lblBetValue"; and the pot digits
// "SoPot" (table::PotDigits).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/shankoemee/ShanKoeMeeFrame.h"

namespace ui {
class Slider;
}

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

    // ---- stakes
    std::array<engine::Node*, 4> btnMucCuoc{};
    std::array<ui::Label*, 4> lblMucCuoc{};

    // Stakes num / den of the pot the fractions divide, when the own gold covers it.
    void CuocTheoPhanPot(int64_t num, int64_t den);
    void ClickCuoc1Phan4() { CuocTheoPhanPot(1, 4); }
    void ClickCuoc2Phan5() { CuocTheoPhanPot(2, 5); }
    void ClickCuoc1Phan2() { CuocTheoPhanPot(1, 2); }
    void ClickCuoc2Phan3() { CuocTheoPhanPot(2, 3); }
    void ClickCuocMacDinh() { SendBetToServer(Bet); }
    void clickCuocAllIn() { SendBetToServer(_tientrongpot); }
    // The four stake buttons of a game whose pot is `pot`.
    void HienMucCuoc(int64_t pot);
    // The slider's stake from its value, each frame while it is open.
    void UpdateSlider();
    void ActiveDatCuoc(bool show) override;

    void EventStartBet(const linklib::EventData& event) override;

    // ---- the check, the result and the early end of a bank
    static constexpr double kCheckFirstSeconds = 1;
    static constexpr double kCheckNextSeconds = 2;
    static constexpr double kCheckPointSeconds = 0.6;
    static constexpr double kReturnLabelSeconds = 1;  // the pot handed back rises, then flies
    static constexpr double kReturnLabelFastSeconds = 0.5;
    inline static const engine::Vec3 kReturnLabelAt{0, 10, 0};

    // The result event's values, read once.
    struct KetThuc {
        std::vector<int32_t> ids, results, points, kinds, multipliers;
        bool hasPoints = false;
        std::vector<std::vector<int32_t>> hands;
        std::vector<int64_t> golds;
        std::vector<int32_t> winners;
        std::vector<int64_t> winnings, winnerGolds, potAfterEach;
        std::vector<int32_t> losers;
        std::vector<int64_t> losings, loserGolds;
        int64_t potBeforePayouts = 0, potAtEnd = 0, bankerGold = 0, returnedToBanker = 0;
        int32_t banker = -1;
        bool bankerWins = false;
    };
    // The check event's values.
    struct XetBai {
        std::vector<int32_t> ids, points, kinds, multipliers, results;
        std::vector<std::vector<int32_t>> hands;
        int32_t banker = -1;
        std::vector<int32_t> bankerCards;
        int32_t bankerPoint = 0, bankerMultiplier = 0;
        KieuShanKoeMee bankerKind = KieuShanKoeMee::None;
    };

    void EventEndBlackJack(const linklib::EventData& event) override;
    void EventShowResult(const linklib::EventData& event) override;
    void EventEarlyWin(const linklib::EventData& event) override;
    engine::Routine HieuUngXetBai(XetBai check);
    engine::Routine HieuUngTinhKQ(KetThuc result);
    engine::Routine HieuUngEarlyWin(int32_t banker, int64_t returned, int64_t bankerGold);
    void ThuNhoTienTraBanker();
    void ThuNhoTienTraBankerNhanh();

  protected:
    const ShanKoeMeeLayout& Layout() const override { return PlainShanKoeMeeLayout(); }
    engine::Vec3 ChipPlace(int clientSeat) const override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void FindBoardParts();
    void FindStakeParts();
    void BindStakeButtons();
    // The game in progress of a join answer whose table is playing.
    void RestoreGame(const linklib::Params& p);
    // The pot handed back to the banker: the label shows it, grows, then flies to the seat in `seconds`.
    void ShowReturnToBanker(const ShanKoeMee_Player& banker, int64_t amount, double seconds);
    // The bank is over: the badge and its count go, and the pot digits start again.
    void EndBank();
    // Once a bank has ended every player of the game shows its gold after the game, the banker its own.
    void ShowGoldsAfterBank(const KetThuc& result);
    bool boardPartsFound_ = false;
};

}  // namespace shankoemee
