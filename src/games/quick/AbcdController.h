// The ABCD table (game 41): four doors A to D and the banker's hand, five hands of two or three cards
// dealt each round, on the quick tables' frame. The player bets on the doors with four chip levels; the
// server deals the hands, completes them at the deal event and names the won and lost doors at the
// result, with each hand's points, kind and multiplier. Players on a losing door may pay extra chips (the
// door's extra-chip list carries them), the bank pays the winning doors and the winners collect.
//
// Parts, found by name under the table (each may be missing), S standing for A, B, C, D or Banker:
// "door<A..D>" (Button) with "LblTongCuoc", "LblCuoc" (the own stake), "Light", "Win", "Lose" under it;
// "ListCard<S>" holding the hand's cards "Card0".."Card2" (CardScript); "LblDiem<S>"; "NenDiem<A..D>"
// (Sprite behind a door's points); "KieuBai<S>" (the kind mark) with "LblKieuBai<S>"; "AniBaLa<S>",
// "AniAuto8<S>", "AniAuto9<S>" (SkeletonAnimation); "LblHeSoNhan<S>"; "LblHeSoNhanThang<A..D>",
// "LblHeSoNhanThua<A..D>", "LblTienThangThua<S>", "SpriteAuto<S>" (only ever hidden); "GridLichSu<A..D>";
// and the frame's parts (four "BtnCuocx<n>", "BtnDatLai", "BtnGapDoi", "DongHo", "LblTongSoNguoiChoi" ...).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/setup/MessageEnums.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "table/betting/HistoryStrip.h"
#include "table/quick/QuickTable.h"

namespace core {
class SkeletonAnimation;
}
namespace table {
class CardScript;
}
namespace ui {
class Sprite;
}

namespace quick {

// The kind of a hand as the server classifies it.
enum class AbcdHandKind : uint8_t { None = 0, BaLa = 1, Auto8 = 2, Auto9 = 3 };
// A door's history entry.
enum class TKKetQuaABCD : uint8_t { Thang = 0, Thua = 1 };

// One door of the table: its value, its own-stake label and its object.
struct ClassBetPlaceAbcd {
    core::CuaABCD TenCua = core::CuaABCD::A;
    ui::Label* LblTheHien = nullptr;
    engine::Node* GameObCua = nullptr;
};

class GameAbcdController : public QuickTable {
  public:
    static constexpr int kDoors = 4;
    static constexpr int kHands = 5;
    static constexpr int kBanker = 4;
    static constexpr int kCardsPerHand = 3;
    static constexpr int kChipCap = 50;
    static constexpr size_t kHistoryCap = 8;
    static constexpr float kHistoryCell = 20;
    static constexpr float kStepSeconds = 1.5f;
    static constexpr float kDealSeconds = 0.2f;
    static constexpr float kHandGapSeconds = 0.4f;
    static constexpr float kBackSeconds = 0.5f;
    static constexpr float kDoorCardScale = 0.8f;

    GameAbcdController();
    static QuickTableSpec Describe();

    std::vector<ClassBetPlaceAbcd> _dsCuaAbcd;
    std::array<engine::Node*, kDoors> LightCua{}, ListWin{}, ListLose{};
    // The extra chips each door's payers bring (ListchipthemA to ListchipthemD).
    std::array<std::vector<engine::Node*>, kDoors> ListchipThem;
    // The drawing depth of the next own chip on each door (_depthA to _depthD).
    std::array<int, kDoors> _depth{};
    std::array<engine::Node*, kDoors> GridLichSu{};
    std::array<std::unique_ptr<table::betting::HistoryStrip>, kDoors> history;

    // ---- the hands, index = hand (A, B, C, D, banker)
    std::array<std::vector<table::CardScript*>, kHands> ListCard;
    std::array<ui::Label*, kHands> LblDiems{}, LblKieuBai{}, LblHeSoNhan{};
    std::array<ui::Sprite*, kDoors> LblSpriteNenDiems{};
    std::array<engine::Node*, kHands> KieuBai{}, LblTienThangThua{}, SpriteAuto{};
    // The kind animations: [kind - 1][hand] for BaLa, Auto8 and Auto9.
    std::array<std::array<core::SkeletonAnimation*, kHands>, 3> AniKieuBai{};
    std::array<ui::Label*, kDoors> LblHeSoNhanThang{}, LblHeSoNhanThua{};
    std::array<engine::Vec3, kHands> _poscard{};
    engine::Vec3 _posdealer{0, 300, 0};
    engine::Vec3 _poschauria{380, 325, 0};
    engine::RoutineHandle _hieuungchiabai, _hieulatbaitinhdiem;

    // ---- doors and chips
    void ResetDoors() override;
    void ResetDoorChips();
    void BuildDoorRecords();
    static void HideAllInList(const std::vector<engine::Node*>& list);
    // The door's chips, or none for a value outside the doors.
    std::vector<engine::Node*>* DoorChipList(int32_t door);
    // The door's extra chips, first made up to as many as the door's chips; none outside the doors.
    std::vector<engine::Node*>* DoorExtraChips(int32_t door);
    std::vector<engine::Node*>& TopUpExtraChips(const std::vector<engine::Node*>& chips,
                                                std::vector<engine::Node*>& extras);

    // ---- the server's messages
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;
    void ResponseBet(const linklib::OperationResponse& response) override;
    void EventReBet(const linklib::EventData& event) override;
    void EventCountDownStartRound(const linklib::EventData& event) override;
    void EventDoDealCards(const linklib::EventData& event) override;
    void EventShowResult(const linklib::EventData& event) override;

    void BuildHistory(const linklib::Params& join) override;
    using QuickTable::AppendHistory;
    // One entry per door; anything else is not this round's history and changes nothing.
    void AppendHistory(const std::vector<int32_t>& entries);

    // ---- the hands
    void ShowTypeCards(int32_t hand, int32_t points, int32_t kind, int32_t multiplier);
    void HideCardsAndWinLabels(bool animate);
    void SendCardsToDealer(const std::vector<table::CardScript*>& cards);
    void DealHiddenCard(table::CardScript* card, engine::Vec3 place, int cardIndex, bool animated,
                        bool banker);
    engine::Routine FirstDealRoutine(float bettingSeconds, bool animated);
    void ShowHandCards(const std::vector<int32_t>& codes, size_t entry,
                       const std::vector<table::CardScript*>& cards, bool banker);
    void DealHandCards(const std::vector<int32_t>& codes, size_t entry,
                       const std::vector<table::CardScript*>& cards, bool banker);
    engine::Routine DealRoutine(linklib::Bytes hands, std::vector<std::vector<int32_t>> codes,
                                std::vector<int32_t> points, linklib::Bytes kinds,
                                std::vector<int32_t> multipliers);
    void PlaceResultCard(table::CardScript* card, const std::vector<int32_t>& codes, int cardIndex,
                         size_t entry, bool banker);
    engine::Routine FlipRoutine(linklib::Bytes hands, std::vector<int32_t> points, linklib::Bytes kinds,
                                std::vector<std::vector<int32_t>> codes, std::vector<int32_t> multipliers,
                                std::vector<int32_t> wins, std::vector<int32_t> losses);

    // Opens card 2 of a hand when its flight ends.
    struct ThirdCardOpener {
        std::vector<table::CardScript*> cards;
        void OnBankerCardArrived() const { Open(); }
        void OnDoorCardArrived() const { Open(); }
        void Open() const;
    };

  protected:
    void Awake() override;
    void HideCards() override { HideCardsAndWinLabels(false); }
    void StartBetting(int32_t seconds) override;
    void JoinBettingState(const linklib::Params& join) override;
    void JoinRoundState(const linklib::Params& join) override;

  private:
    // What the result event hands the result routine.
    struct AbcdResult {
        std::vector<int32_t> ids;
        std::vector<int64_t> wins, golds;
        std::vector<int32_t> losses;
        std::vector<PaidDoor> payers, winners;
    };
    void FindAbcdParts();
    void StopRoundRoutines();
    engine::Routine ResultRoutine(table::betting::ResultRunner& run, AbcdResult result);
    // Every shown chip of the door (and its extra chip of the same index) flies to the bank; whether any
    // did.
    bool CollectToBank(int32_t door, bool withExtras);
    // The door's extra chips take the faces of its chips and fly from `start` onto the door.
    bool BringExtraChips(int32_t door, engine::Vec3 start);
    // The card list of a hand value 0 to 4; none for another value.
    const std::vector<table::CardScript*>* HandCards(int32_t hand) const;
    // A hand's card i at its place, row and scale, at once.
    void LayCard(table::CardScript& card, size_t entry, int index, size_t count, bool banker);
    void MarkDoor(int32_t door, bool won);

    engine::RoutineHandle firstDeal_;
    int32_t joinSeconds_ = 0;
};

}  // namespace quick
