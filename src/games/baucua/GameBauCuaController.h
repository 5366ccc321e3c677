// The house-banked Bau Cua table (game 4) on the quick tables' frame: 21 doors (the six symbols and the
// fifteen pairs, a door's value the bit set of its symbols), the bowl shaken at each round's start and
// lifted at its result, and two history lists of dice (the newest round, and every die of the rounds
// before, newest first).
//
// Its own parts, found by name under the table: the door records (CuaBauCuaScript on "door<Name>", in
// the order of Doors()), "BoBat" (the bowl set) with "Dia", "XucXac" (the dice, "sprXucXac1".."3"),
// "Bat" (the bowl) and "XocBat" (the bowl's clips "UpBat", "XocXoc", "TatBatXocDia", "ResetBat");
// "GridLichSu" in "TatCaLichSu" with "spriteMaskTatcalichsu", "GridLichSuMoi" in "LichSuMoiNhat",
// "XemThemLichSu"; the labels "HeSoX1", "HeSoX2", "HeSoX3", "HeSoCombo". Templates "Chip_prefab" and
// "ItemLichSuBauCua" (a LichSuBauCuaScript).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/setup/MessageEnums.h"
#include "platform/engine/Routine.h"
#include "table/quick/QuickTable.h"

namespace ui {
class ClipPlayer;
class Sprite;
}  // namespace ui

namespace baucua {

class CuaBauCuaScript;

class GameBauCuaController : public quick::QuickTable {
  public:
    static constexpr int kCapSymbol = 20;    // SlChipCuaTo
    static constexpr int kCapPair = 10;      // SlChipCuaBe
    static constexpr int kCapNeighbour = 5;  // SlChipCuaCucBe
    static constexpr int kMaxGridChildCount = 56;
    static constexpr float kShakeDown = 1, kShaking = 3.5f;

    GameBauCuaController();
    static quick::QuickTableSpec Describe();
    // The 21 doors in the order of the door records.
    static std::span<const core::CuaBauCua> Doors();

    // ---- pictures by door value (the country is read each time)
    static std::string DoorSpriteName(int32_t door);
    static std::string DiceSpriteName(int32_t door);
    static std::string HistoryIconName(int32_t door);

    std::vector<CuaBauCuaScript*> DanhSachCua;
    engine::Node* BoBat = nullptr;
    engine::Node* Dia = nullptr;
    engine::Node* Bat = nullptr;
    engine::Node* XucXac = nullptr;
    ui::ClipPlayer* XocBat = nullptr;
    std::vector<ui::Sprite*> sprXucXac;
    engine::Node* GridLichSu = nullptr;
    engine::Node* GridLichSuMoi = nullptr;
    engine::Node* LichSuMoiNhat = nullptr;
    engine::Node* TatCaLichSu = nullptr;
    engine::Node* XemThemLichSu = nullptr;
    engine::Node* spriteMaskTatcalichsu = nullptr;
    std::array<ui::Label*, 4> HeSo{};  // HeSoX1, HeSoX2, HeSoX3, HeSoCombo
    int maxGridChildCount = kMaxGridChildCount;
    engine::RoutineHandle _hieuungxocbat{};

    // ---- the bowl
    void ResetBowl();
    // Starts the bowl's shake, stopping the one held before.
    void PlayShake();
    bool Shaking() const;
    // The dice sprites take the dice's faces, as far as both go.
    void ShowDice(std::span<const int32_t> dice);

    // ---- the history lists
    void BuildHistory(const std::vector<std::vector<int32_t>>& rows, std::span<const int32_t> lastDice);
    using quick::QuickTable::AppendHistory;
    void AppendHistory(std::span<const int32_t> dice);
    void ClickXemListLichSu();
    void ClickTatListLichSu();

    // ---- chips (the result's payment)
    std::vector<engine::Node*>* DoorChipList(int32_t door);
    std::vector<engine::Node*>* EnsureDoorChipCount(int n, int32_t door);

    // ---- the server's messages
    void EventStartBet(const linklib::EventData& event) override;
    void EventShowResult(const linklib::EventData& event) override;

  protected:
    void Awake() override;
    void JoinPrepare(const linklib::Params& join) override;
    void JoinRoundState(const linklib::Params& join) override;
    void BuildHistory(const linklib::Params& join) override;
    void ShowRoundStartCards() override;
    engine::Routine ResultPrelude(table::betting::ResultRunner& run,
                                  const quick::QuickResult& result) override;
    // The round's history is its dice.
    void AppendResultHistory(const std::vector<int32_t>& dice) override;
    std::optional<table::betting::PayoutPool> PayoutPoolFor(size_t k, int32_t won,
                                                            const quick::QuickResult& result) override;

  private:
    engine::Routine ShakeRoutine();
    engine::Node* AddHistoryItem(engine::Node& grid, const std::string& background, int32_t die);
    void StopShake();

    std::vector<int32_t> cuaThang_;  // the running result's winning doors
};

}  // namespace baucua
