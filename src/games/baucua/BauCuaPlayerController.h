// A seat made for the Bau Cua board that keeps, for each of the board's eight doors, the chips its player
// bet there and the chips he won there, and moves or removes them at the end of a round: the bets flown
// home, one door's chips returned, one door's bets paid to the banker, the banker's payment flown onto a
// door, and the clears. The board itself draws its rounds on its own door pools; this seat's flows are
// there for the interface (controls, animation events) to bind.
//
// Doors are core::Cua values; the seat acts on Bau (12) to XapBa (19) only. A flow that covers every door
// walks them in the order Tom, Bau, Ca, Cua, Ga, Huou, XapDoi, XapBa.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/setup/MessageEnums.h"
#include "platform/engine/Math.h"
#include "table/BasePlayer.h"

namespace baucua {

class BauCuaPlayerController : public table::BasePlayer {
  public:
    using Chips = std::vector<engine::Node*>;
    // Flights take this long; the scheduled clears run this long after the flow that set them.
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr double kClearAfter = 0.5;

    BauCuaPlayerController() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    static void Register();

    // The bet chips of each door, then the won chips.
    Chips listChipTom, ListChipCa, ListChipHuou, ListChipCua, ListChipGa, ListChipBau, ListChipXapDoi,
        ListChipXapBa;
    Chips listChipTomThang, ListChipCaThang, ListChipHuouThang, ListChipCuaThang, ListChipGaThang,
        ListChipBauThang, ListChipXapDoiThang, ListChipXapBaThang;

    // Forgets every chip the lists hold (they stay on screen) and hides the money effect.
    void SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                       TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId) override;
    // Every door's bet chips fly home; 0.5 s later the bet chips, then the won chips, are destroyed.
    void HuyCuoc();
    // The door's won chips, then its bet chips, fly home; 0.5 s later every door's won chips, then its bet
    // chips, are destroyed (for any door value).
    void TraTienVe(core::Cua door);
    // The door's bet chips fly to the banker at `target` and are destroyed there; the seat forgets them.
    void TraTienNhaCai(core::Cua door, engine::Vec3 target);
    // The door's won chips fly from `start` to points of the door's landing area.
    void NhaCaiBayVeCua(core::Cua door, engine::Vec3 start);
    // Destroy every bet chip; every won chip; one door's bet chips. Each leaves the lists empty.
    void XoaChip();
    void XoaChipThang();
    void XoaChipThua(core::Cua door);

    // The landing area of the banker's payment onto a door (both bounds included).
    struct Landing {
        float xFrom, xTo, yFrom, yTo;
    };
    // The door's bet list, won list and landing area; null lists for a door the seat does not know.
    Chips* BetList(core::Cua door);
    Chips* WonList(core::Cua door);
    static const Landing* LandingOf(core::Cua door);

  protected:
    BauCuaPlayerController(const BauCuaPlayerController& other) : table::BasePlayer(other) {}

  private:
    void FlyHome(Chips& chips);
    // Both clears, 0.5 s from now, in the order given.
    void ScheduleClears(bool wonFirst);
    static void DestroyAll(Chips& chips);
};

}  // namespace baucua
