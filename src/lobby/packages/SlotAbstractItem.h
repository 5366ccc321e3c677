// A slot game's tile in the lobby: its three jackpots counting to the server's amounts, and the download
// or the entry of its game on a tap. Each slot game's tile only says which game it is.
#pragma once

#include <cstdint>
#include <vector>

#include "core/ports/SlotPorts.h"
#include "lobby/packages/DownLoad_SlotGame.h"
#include "platform/engine/Tween.h"

namespace ui {
class Label;
}

namespace lobby {

class SlotAbstractItem : public DownLoad_SlotGame {
  public:
    ui::Label* LblGrand = nullptr;
    ui::Label* LblMajor = nullptr;
    ui::Label* LblMinor = nullptr;
    int64_t _tweenGrand = 0;
    int64_t _tweenMinor = 0;
    int64_t _tweenMajor = 0;

    virtual core::EnumGameId GetGameId() const = 0;
    virtual void SetGameId(core::EnumGameId id) = 0;
    core::EnumGameId IconGameId() const override { return GetGameId(); }

    // Counts the three labels to the first entry of the tile's game; a list without one changes nothing.
    void CapNhatJackPot(const std::vector<core::ClassCapNhatJackPot>& list);
    void TweenGrandTo(int64_t amount);
    void TweenMajorTo(int64_t amount);
    void TweenMinorTo(int64_t amount);
    void ClickVaoGameSlot();

  protected:
    void Awake() override;

  private:
    void Count(engine::Tween& tween, int64_t& shown, ui::Label* label, int64_t amount);
    engine::Tween grand_, major_, minor_;
};

// One tile class per slot game; the template may name another game ("gameId").
template <core::EnumGameId Game>
class SlotItemOf : public SlotAbstractItem {
  public:
    core::EnumGameId gameId = Game;
    core::EnumGameId GetGameId() const override { return gameId; }
    void SetGameId(core::EnumGameId id) override { gameId = id; }
    void ReadProperties(const nlohmann::json& properties) override;
};

using SlotBauCuaItem = SlotItemOf<core::EnumGameId::GSlotBauCua>;
using SlotTamQuocItem = SlotItemOf<core::EnumGameId::GSlotTamQuoc>;
using SlotTayDuKyItem = SlotItemOf<core::EnumGameId::GSlotTayDuKy>;
using SlotThanTaiItem = SlotItemOf<core::EnumGameId::GSlotThanTai>;
using SlotXengHoaQuaItem = SlotItemOf<core::EnumGameId::GSlotHoaQua>;

// Registers the five tile classes for the template files.
void RegisterSlotItems();

}  // namespace lobby
