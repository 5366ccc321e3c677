// The Hong Kong poker table (five-card stud, one card kept face down): the poker table's frame with five
// seats, an ante at the start of a hand in place of the blinds, and the betting answer's own keys. Seats
// are HongKongPlayer views.
//
// A table of another size lays out its first five seats and hides the others.
//
// The end of a hand (HongKongResults.cpp): every remaining hand turned up from the JSON card record with
// its hand plate, each winner's cards lit and the others dark, the pots paid (a shared pot split between
// its winners), and the early win that pays every pot and stack without turning up a card.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Routine.h"

#include "games/poker/GamePokerController.h"

namespace ui {
class Sprite;
}

namespace poker {

class HongKongPlayer;

// Bet actions of the Hong Kong poker table (the betting request's key 1); 0 to 4 are the poker table's.
enum class LoaiHanhDongCuocXiTo : uint8_t {
    BoBai = 0,
    NhuongTo = 1,
    TheoTo = 2,
    TangTo = 3,
    ToTatTay = 4,
    PhatBai = 5,
    TinhKQ = 6,
    PhatThemBai = 7
};

class HongKongPokerController : public GamePokerController {
  public:
    static constexpr size_t kSeats = 5;
    static constexpr float kSliderFloor = 0.05f;

    HongKongPokerController();

    std::vector<engine::Vec3> posbaybai, posNenKieuBai;
    std::vector<int32_t> cardsMainPlayer;
    bool startedgame = false;  // a hand has been dealt
    // The choice of the face-down card (found by name under the table; any may be missing).
    engine::Node *panelTayBai = nullptr, *viensangbai1 = nullptr, *viensangbai2 = nullptr;
    ui::Sprite *sprBai1 = nullptr, *sprBai2 = nullptr;
    engine::Node* donghoDemNgcTayBai = nullptr;

    HongKongPlayer* HongKongSeat(size_t client) const;
    HongKongPlayer* HongKongSeatOf(int32_t uid) const;

    void InitPositions() override;
    void EventStartGame(const linklib::EventData& event) override;
    void ResponseBetting(const linklib::OperationResponse& response) override;
    void ResponseHideCard(const linklib::OperationResponse& response) override;
    void EventStartNewRound(const linklib::EventData& event) override;
    // The own hand's name, by this table's hand names.
    void ResponseHandRank(const linklib::OperationResponse& response) override;
    // The poker table's early win, with the choice panel closed.
    void EventEarlyWin(const linklib::EventData& event) override;
    void EventEnd(const linklib::EventData& event) override;
    // The poker table's result, with the choice panel closed and this table's winner display.
    void EventShowResult(const linklib::EventData& event) override;
    // Every seat's plate dark and cards grey; the winner's plate lit with the hand's name and its cards
    // bright. `best` is not used: every card of the winner is lit.
    void ShowWinnerHand(int32_t winner, int32_t type, const std::vector<int32_t>& best) override;
    // Array i of `hands` belongs to ids[i]; a playing seat shows it (the own seat too) and, when `types`
    // are given, its hand plate and the own hand's name.
    void ShowHongKongCards(const std::vector<int32_t>& ids, const std::vector<std::vector<int32_t>>& hands,
                           const std::vector<int32_t>* types);
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    // The poker table's, and the own stand-up closes the choice panel.
    void EventStandUp(const linklib::EventData& event) override;
    void ResetGame() override;
    engine::Routine DealExtraCards(std::vector<int32_t> ids, std::vector<int32_t> cards);
    void EventHideCard(const linklib::EventData& event) override;

    // ---- the deal and the face-down card
    engine::Routine DealHongKongCards(std::vector<int32_t> ids, int32_t choiceSeconds);
    void StartHideCardCountdown(int32_t seconds);
    void ClickChonBai1();
    void ClickChonBai2();
    void ClickTayBai() {}
    void clickOpenLuatchoi() { OpenRulesUrl(); }

  protected:
    void Update() override;

  private:
    void FindHongKongParts();
    void HideChoicePanel();
    void ChooseCard(size_t i);
    bool hongKongPartsFound_ = false;
};

// The Hong Kong poker table's frame: game 11, five seats, its keys and labels.
const PokerFrame& HongKongFrameData();

}  // namespace poker
