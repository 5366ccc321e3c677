// The golden Shan Koe Mee table (game 47): every player plays against the house dealer, who has no seat.
// On top of the shared frame it draws the dealer's hand in the middle of the table, offers five fixed
// stakes (1, 2, 5 and 10 bets and the table's top multiplier of the bet) and a slider of whole bets, shows
// the stakes the server placed at a game's start, and settles each player with the dealer.
//
// Parts, besides the frame's: the dealer's cards "LaBaiBanker0" to "LaBaiBanker2" (CardScripts), its
// point "LabelDiemBanker" (shown through its parent), "LabelKieuBaiBanker", "LabelHeSoBanker", the kind
// animations "Spine3LaBanker", "SpineAuto8Banker", "SpineAuto9Banker"; the stake buttons "btnCuoc0" to
// "btnCuoc4" each with its label "lbl"; "btnDatCuoc" (opens the slider) in "goDatCuoc"; the slider
// "BetSlider" with "lblBetValue".
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "games/shankoemee/ShanKoeMeeFrame.h"

namespace core {
class SkeletonAnimation;
}
namespace table {
class CardScript;
}

namespace shankoemee {

class ShanKoeMeeGolden_Board : public ShanKoeMeeFrame {
  public:
    static constexpr int kStakes = 5;
    static constexpr int kDealerCards = 3;
    static constexpr double kDealerTurnSeconds = 0.2;  // each dealer card turning, started 0.1 s apart
    static constexpr double kDealerTurnGapSeconds = 0.1;
    static constexpr double kCheckEachSeconds = 2;
    inline static const engine::Vec3 kDealerAt{0, 200, 0};  // the dealer's cards and chips leave from here

    ShanKoeMeeGolden_Board() = default;

    // ---- parts
    std::array<table::CardScript*, kDealerCards> LaBaiBanker{};
    ui::Label* LabelDiemBanker = nullptr;
    ui::Label* LabelKieuBaiBanker = nullptr;
    ui::Label* LabelHeSoBanker = nullptr;
    core::SkeletonAnimation* Spine3LaBanker = nullptr;
    core::SkeletonAnimation* SpineAuto8Banker = nullptr;
    core::SkeletonAnimation* SpineAuto9Banker = nullptr;
    std::array<engine::Node*, kStakes> btnCuoc{};
    std::array<ui::Label*, kStakes> lblTiencuoc{};

    // ---- state
    std::array<int64_t, kStakes> tiencuoc{};
    int32_t _hesotangcuoc = 0;
    int64_t TienTruocKhiDat = 0;  // the own gold at the game's start; decides the stake buttons

    // ---- stakes
    void clickCuoc(int64_t amount) { SendBetToServer(amount); }
    void ClickCuoc1() { clickCuoc(tiencuoc[0]); }
    void ClickCuoc2() { clickCuoc(tiencuoc[1]); }
    void ClickCuoc5() { clickCuoc(tiencuoc[2]); }
    void ClickCuoc10() { clickCuoc(tiencuoc[3]); }
    void ClickCuocHesoTangCuoc() { clickCuoc(tiencuoc[4]); }
    // The five stake buttons shown or hidden; a shown one is usable when the gold at the game's start
    // covers it.
    void ActiveNutMucCuoc(bool show);
    void UpdateSlider();

    // ---- the table
    // The frame's clearing, then the dealer's hand goes and the dealer stands at rest.
    void ResetVanMoi();
    // The own actions offered (buttons, or toggles for a pre-registration).
    void ActiveNutHanhDong(int32_t flags) { HienNutHanhDong(flags); }
    // The own registrations the server kept, shown on the toggles.
    void SetHanhDongDaDangKy(int32_t flags);

    // ---- the dealer's hand
    // Two cards at x -25 and 25, three at -50, 0 and 50; opened, a card still showing its back turns,
    // one after the other.
    void SetCardsBanker(std::span<const int32_t> cards, bool opened);
    void SetPointBanker(int32_t point, KieuShanKoeMee kind, int32_t multiplier);

    // ---- handlers
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    void EventStartGame(const linklib::EventData& event) override;
    void EventStartBet(const linklib::EventData& event) override;
    void EventExitTable(const linklib::EventData& event) override;
    void EventCountDownStartRound(const linklib::EventData& event) override;
    void ResponseDoDealCards(const linklib::OperationResponse& response) override;
    void LatBaiResponse(const linklib::OperationResponse& response) override;
    void EventEndBlackJack(const linklib::EventData& event) override;
    void EventShowResult(const linklib::EventData& event) override;

    // The check event's values, read once.
    struct XetBai {
        std::vector<int32_t> ids, points, kinds, multipliers, results;
        std::vector<std::vector<int32_t>> hands;
        int32_t banker = -1;
        std::vector<int32_t> dealerCards;
        int32_t dealerPoint = 0, dealerMultiplier = 0;
        KieuShanKoeMee dealerKind = KieuShanKoeMee::None;
    };
    // The result event's values.
    struct KetThuc {
        std::vector<int32_t> ids, results, points, kinds, multipliers;
        bool hasPoints = false;
        std::vector<std::vector<int32_t>> hands;
        std::vector<int64_t> golds;
        std::vector<int32_t> winners, losers;
        std::vector<int64_t> winnings, winnerGolds, losings, loserGolds;
        std::vector<int32_t> dealerCards;
        int32_t dealerPoint = 0, dealerMultiplier = 0;
        KieuShanKoeMee dealerKind = KieuShanKoeMee::None;
    };
    engine::Routine HieuUngXetBai(XetBai check);
    engine::Routine HieuUngTinhKQShanKoeMee(KetThuc result);

  protected:
    const ShanKoeMeeLayout& Layout() const override { return GoldenShanKoeMeeLayout(); }
    engine::Vec3 DealFrom() const override { return kDealerAt; }
    bool DealDealerCard(int card) override;
    void DealerDraws() override;
    bool DrawnCardLandsFirst() const override { return false; }
    bool TimesTheBankersTurns() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void FindGoldenParts();
    void BindStakeButtons();
    void HideDealer();
    void RestoreGame(const linklib::Params& p);
    // A player's stake of this game on its panel and as chips.
    void ShowStake(ShanKoeMee_Player& seat, int64_t stake);
    bool goldenPartsFound_ = false;
};

}  // namespace shankoemee
