// The chips and pot digits of a Shan Koe Mee table on its three layers: the stake stacks of the seats
// (ListChipCuoc), the pot (ListChipCuocBanker) and the pile losers add to it (ListChipPhinh), each chip a
// copy of the table's "Chip_prefab". Every random landing point comes from one seedable source.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/shankoemee/ShanKoeMeeChipValues.h"
#include "games/shankoemee/ShanKoeMeeChips.h"
#include "table/PotDigits.h"
#include "table/effects/ChipStack.h"
#include "table/effects/EffectRandom.h"

namespace engine {
class Node;
}

namespace shankoemee {

class ShanKoeMeeFrame;

class ShanKoeMeeChipLayers : public ShanKoeMeeChips {
  public:
    static constexpr int chipRange = 30;       // above this many chips of a value the pot area widens
    static constexpr int chipPhinhLimit = 20;  // the pile takes no chip once it holds more
    static constexpr double kStackStepSeconds = 0.15;
    static constexpr float kStackStep = 5;
    static constexpr float kRiseFrom = 30;  // a chip rises from this far below its start

    explicit ShanKoeMeeChipLayers(ShanKoeMeeFrame& table,
                                  table::EffectRandom& random = table::EffectRandom::Shared());

    // The values kept for the table, largest first.
    std::vector<ChipValue> listTienLong = AllChipValues();
    // Each client seat's chips: a player's stake, or the pot in the banker's slot.
    std::vector<table::ChipStack> listChipsNC;
    table::PotDigits digits;

    void TaoListChip(int seats) override;
    void LocMucChip(int64_t tableBet) override;
    void HienThiTienPot(int64_t amount, bool animate) override;
    void ResetSoPot() override;
    void TaoChipBanker(int seat, int64_t amount, engine::Vec3 at) override;
    void TaoChipPlayer(int seat, int64_t amount, engine::Vec3 from, engine::Vec3 to) override;
    void TaoChipPhinh(int seat, int64_t amount) override;
    void TaoChipTraChipVePot(int fromSeat, int toSeat, int64_t amount) override;
    void TraChipVePot(int playerSeat, int toSeat) override;
    void TraChip(int fromSlot, int toSeat) override;
    void TaoLaiChipBanker(int seat, int64_t amount) override;
    void TraTienPotChoNguoiChoi(int seat, int64_t amount) override;
    void RemoveChipPhinh() override;
    void XoaChipCuaGhe(int seat) override;
    void ClearBetChip(int seat) override;
    void XoaChipCuoc() override;
    void XoaChipPhinh() override;
    void XoaTatCaChip() override;
    void TraChipVeNhaCai(int seat, engine::Vec3 to) override;
    void TraChipNhaCai(int seat, engine::Vec3 from) override;
    // The dealer's chips to a winner: from 3 to 9, each of a face from "Chip1" to "Chip13".
    static constexpr int kDealerChipsLeast = 3;
    static constexpr int kDealerChipsMost = 9;
    static constexpr int kDealerChipFaces = 13;

    // A chip of `sprite` under `parent` at a local position, named after its sprite; null without a
    // template.
    engine::Node* CloneChip(engine::Node* parent, engine::Vec3 position, const std::string& sprite);
    engine::Node* CloneChipPlayer(engine::Vec3 from, engine::Vec3 to, int64_t j, const std::string& sprite);
    engine::Node* CloneChipBanker(engine::Vec3 at, int64_t j, int64_t n, const std::string& sprite);
    engine::Node* CloneChipPhinh(int64_t j, int64_t n, const std::string& sprite);
    engine::Node* CloneLaiChipBanker(int64_t n, const std::string& sprite);
    // n chips of `sprite` from the pot's middle to the seat, vanishing there.
    void TraChipTuPot(int64_t n, int seat, const std::string& sprite);
    // A random landing point in the pot: x from -100 to 99 when `wide`, else -70 to 69; y 60 to 114.
    engine::Vec3 ViTriNgauNhienTrongPot(bool wide);

  private:
    table::ChipStack* Slot(int seat);
    engine::Vec3 SeatPosition(int seat) const;
    // The seat's position less a random offset of -30 to 29 each way.
    engine::Vec3 NearSeat(int seat);
    void BindDigits();

    ShanKoeMeeFrame& table_;
    table::EffectRandom& random_;
    bool digitsBound_ = false;
};

}  // namespace shankoemee
