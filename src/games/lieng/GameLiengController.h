// The Lieng table: the poker frame with the dealer, the blinds, the board cards, the result banner and the
// show-cards button taken out, and the ante, a deal of three cards in three rounds, each seat's hand kind
// and four quick-bet buttons put in. The messages whose keys or steps differ from the poker table's are
// handled here; the rest (chips, pots, the player's buttons and slider, the results, the early win) are
// the frame's, fed with the Lieng keys and delays of LiengFrameData.
#pragma once

#include <cstdint>
#include <vector>

#include "games/poker/GamePokerController.h"

namespace lieng {

class LiengPlayer;

// The wire enumeration of a Lieng action; the numbers are the poker table's.
enum class LoaiHanhDongCuocLieng : uint8_t {
    BoBai = 0,
    XemBai = 1,
    TheoCuoc = 2,
    TangCuoc = 3,
    AllIn = 4,
    PhatBai = 5,
    TinhKQ = 6
};

const poker::PokerFrame& LiengFrameData();

class GameLiengController : public poker::GamePokerController {
  public:
    static constexpr size_t kSeats = 9;
    static constexpr int64_t kQuickBetUnit = 50;
    static constexpr engine::Vec3 kDealFrom{0, 200, 0};

    GameLiengController();

    std::vector<int32_t> card3;
    int32_t kieubaincchinh = -1;

    LiengPlayer* LiengSeat(size_t client) const;
    LiengPlayer* LiengSeatOf(int32_t uid) const;

    void ResetGame() override;
    // Button k (1 to 4): k fifths of the own seat's gold, rounded to 50, at least a call and a bet; the
    // whole gold or more is all in.
    void ClickCuocPhan5(int k);
    void ClickCuoc1Phan5() { ClickCuocPhan5(1); }
    void ClickCuoc2Phan5() { ClickCuocPhan5(2); }
    void ClickCuoc3Phan5() { ClickCuocPhan5(3); }
    void ClickCuoc4Phan5() { ClickCuocPhan5(4); }
    // The quick bets show with the raise button.
    void ShowMyActions(const std::vector<int32_t>& allowed) override;
    void ShowQuickBets(bool on);

    // Face up on each playing seat whose cards do not start with -1, with its kind when given.
    void ShowLiengCards(const std::vector<int32_t>& ids, const std::vector<std::vector<int32_t>>& cards,
                        const std::vector<int32_t>* kinds);
    engine::Routine DealLiengCards(std::vector<int32_t> ids, std::vector<int32_t> allowed, int32_t turnTime);

    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    void EventStartGame(const linklib::EventData& event) override;
    void ResponseBetting(const linklib::OperationResponse& response) override;
    void EventStartNewRound(const linklib::EventData& event) override;
    void EventEnd(const linklib::EventData& event) override;
    void EventEarlyWin(const linklib::EventData& event) override;
    // The winner's name, effect, border and white cards among grey seats; Lieng shows no hand name at the
    // result and has no board cards.
    void ShowWinnerHand(int32_t winner, int32_t type, const std::vector<int32_t>& best) override;

  protected:
    void Awake() override;

  private:
    // The last action of a betting round or of the hand, as EventStartNewRound and EventEnd show it.
    void ShowLastAction(int32_t uid, int32_t action, int64_t roundBet, int64_t gold, bool hasGold);
    void BindQuickBets();
    std::vector<engine::Node*> quickBets_;
};

}  // namespace lieng
