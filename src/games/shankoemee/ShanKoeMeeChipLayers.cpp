/*
 * Splits an amount into runs of chips by the values in listTienLong, clones the table's template
 * for each chip onto a layer and tweens it. Stake and pot chips are also remembered in listChipsNC
 * by seat, and later calls move, pay out or destroy them through that slot. Pile chips and payout
 * chips are in no slot and are reached only through their layer. TaoListChip must run before chips
 * can be remembered, and LocMucChip before an amount is split by the table's own values.
 */
#include "games/shankoemee/ShanKoeMeeChipLayers.h"

#include <algorithm>

#include "core/app/Tool.h"
#include "core/widgets/ToolTranform.h"
#include "games/shankoemee/ShanKoeMeeFrame.h"
#include "platform/engine/Node.h"
#include "platform/ui/Sprite.h"

namespace shankoemee {

namespace {

// The children of a layer that are not already on their way out.
std::vector<engine::Node*> LiveChildren(const engine::Node* layer) {
    // A null layer counts as empty. Children marked for destruction can still be listed, so they
    // are left out of the pile's count and its thinning.
    std::vector<engine::Node*> live;
    if (!layer) return live;
    for (const auto& child : layer->Children())
        if (!child->PendingDestroy()) live.push_back(child.get());
    return live;
}

// References whose chip is already gone give null and are skipped. The list keeps its entries;
// emptying it is up to the caller.
void DestroyChips(table::ChipStack& chips) {
    for (auto& chip : chips)
        if (engine::Node* n = chip.Get()) n->Destroy();
}

// j counts from 0 within one run: the first chip takes 0.15 s, the fourth 0.6 s, so a run lands
// chip after chip.
float Seconds(int64_t j) {
    return static_cast<float>(static_cast<double>(j + 1) * ShanKoeMeeChipLayers::kStackStepSeconds);
}

// The i-th chip of a flight (from 1) arrives in i x 0.3 s, never later than `longest`.
float FlightSeconds(int64_t i, double longest) {
    // With a longest of 1.0 the third chip takes 0.9 s and the fourth and later ones 1.0 s.
    return static_cast<float>(std::min(static_cast<double>(i) * 0.3, longest));
}

}  // namespace

// Both arguments are kept as references and must outlive this object.
ShanKoeMeeChipLayers::ShanKoeMeeChipLayers(ShanKoeMeeFrame& table, table::EffectRandom& random)
    : table_(table), random_(random) {}

// Null for a seat outside the list, which callers take as no slot to use. The pointer goes into
// the vector, so it must not be held across TaoListChip.
table::ChipStack* ShanKoeMeeChipLayers::Slot(int seat) {
    if (seat < 0 || static_cast<size_t>(seat) >= listChipsNC.size()) return nullptr;
    return &listChipsNC[static_cast<size_t>(seat)];
}

// A seat without a layout row gives the origin.
engine::Vec3 ShanKoeMeeChipLayers::SeatPosition(int seat) const {
    const ShanKoeMeeSeatLayout* row = table_.LayoutOf(seat);
    return row ? row->localPos : engine::Vec3{};
}

engine::Vec3 ShanKoeMeeChipLayers::NearSeat(int seat) {
    const engine::Vec3 at = SeatPosition(seat);
    const float rx = static_cast<float>(random_.Range(-30, 30));
    const float ry = static_cast<float>(random_.Range(-30, 30));
    return {at.x - rx, at.y - ry, at.z};
}

engine::Vec3 ShanKoeMeeChipLayers::ViTriNgauNhienTrongPot(bool wide) {
    const int half = wide ? 100 : 70;
    const float x = static_cast<float>(random_.Range(-half, half));
    const float y = static_cast<float>(random_.Range(60, 115));
    return {x, y, 0};
}

// ---- the slots and the values

void ShanKoeMeeChipLayers::TaoListChip(int seats) {
    // A negative count makes no slots. Only the references are dropped; chips already on the
    // layers stay there.
    listChipsNC.assign(static_cast<size_t>(std::max(seats, 0)), {});
}

void ShanKoeMeeChipLayers::LocMucChip(int64_t tableBet) {
    listTienLong = ChipValuesFor(tableBet);
}

// ---- the pot digits

void ShanKoeMeeChipLayers::BindDigits() {
    if (digitsBound_) return;
    // Set before the search, so a table without a "SoPot" node is searched once and not again.
    digitsBound_ = true;
    if (engine::Node* node = table_.node().FindDeep("SoPot")) digits.Bind(*node);
}

void ShanKoeMeeChipLayers::HienThiTienPot(int64_t amount, bool animate) {
    BindDigits();
    digits.HienThiTienPot(amount, animate);
}

void ShanKoeMeeChipLayers::ResetSoPot() {
    BindDigits();
    digits.ResetSoPot();
}

// ---- making chips

engine::Node* ShanKoeMeeChipLayers::CloneChip(engine::Node* parent, engine::Vec3 position,
                                              const std::string& sprite) {
    if (!parent || !table_.chipTemplate) return nullptr;
    engine::Node* chip = core::Tool::Clone(*table_.chipTemplate, *parent, engine::Vec3::One(), position);
    if (!chip) return nullptr;
    if (auto* face = chip->GetComponentInChildren<ui::Sprite>(true)) face->SetSpriteName(sprite);
    chip->SetName(sprite);
    return chip;
}

engine::Node* ShanKoeMeeChipLayers::CloneChipPlayer(engine::Vec3 from, engine::Vec3 to, int64_t j,
                                                    const std::string& sprite) {
    engine::Node* chip = CloneChip(table_.ListChipCuoc, from, sprite);
    if (chip) core::ToolTranform::TweenObject(*chip, {from.x, from.y - kRiseFrom, from.z}, to, Seconds(j));
    return chip;
}

// `n` is the size of this chip's run, not of the whole pot: 31 chips of one value use the wide
// area, 30 the narrow one.
engine::Node* ShanKoeMeeChipLayers::CloneChipBanker(engine::Vec3 at, int64_t j, int64_t n,
                                                    const std::string& sprite) {
    engine::Node* chip = CloneChip(table_.ListChipCuocBanker, at, sprite);
    if (chip)
        core::ToolTranform::TweenObject(*chip, {at.x, at.y - kRiseFrom, at.z},
                                        ViTriNgauNhienTrongPot(n > chipRange), Seconds(j));
    return chip;
}

engine::Node* ShanKoeMeeChipLayers::CloneChipPhinh(int64_t j, int64_t n, const std::string& sprite) {
    // The test is "more than 20", so a chip is still made at 20 live ones and the pile stops at
    // 21. A refused chip draws no random numbers.
    if (LiveChildren(table_.ListChipPhinh).size() > static_cast<size_t>(chipPhinhLimit)) return nullptr;
    const engine::Vec3 p = ViTriNgauNhienTrongPot(n > chipRange);
    engine::Node* chip = CloneChip(table_.ListChipPhinh, p, sprite);
    if (chip) core::ToolTranform::TweenObject(*chip, {p.x, p.y - kRiseFrom, p.z}, p, Seconds(j));
    return chip;
}

// No tween: the chip appears at its landing place at once.
engine::Node* ShanKoeMeeChipLayers::CloneLaiChipBanker(int64_t n, const std::string& sprite) {
    return CloneChip(table_.ListChipCuocBanker, ViTriNgauNhienTrongPot(n > chipRange), sprite);
}

void ShanKoeMeeChipLayers::TaoChipPlayer(int seat, int64_t amount, engine::Vec3 from, engine::Vec3 to) {
    XoaChipCuaGhe(seat);
    table::ChipStack made;
    for (const ChipRun& run : SplitIntoChips(amount, listTienLong)) {
        for (int64_t j = 0; j < run.count; ++j) {
            // The height counts chips across runs while j restarts with each. A split of two 1'000
            // chips and one 500 stacks at +0, +5 and +10, with flights of 0.15, 0.3 and 0.15 s.
            const engine::Vec3 place{to.x, to.y + kStackStep * static_cast<float>(made.size()), to.z};
            if (engine::Node* chip = CloneChipPlayer(from, place, j, run.sprite)) {
                chip->SetName(std::to_string(seat));
                made.emplace_back(*chip);
            }
        }
    }
    // Without a slot the chips are still shown, but no later call finds them by seat.
    if (table::ChipStack* slot = Slot(seat)) *slot = std::move(made);
}

void ShanKoeMeeChipLayers::TaoChipBanker(int seat, int64_t amount, engine::Vec3 at) {
    table::ChipStack made;
    for (const ChipRun& run : SplitIntoChips(amount, listTienLong))
        for (int64_t j = 0; j < run.count; ++j)
            if (engine::Node* chip = CloneChipBanker(at, j, run.count, run.sprite)) made.emplace_back(*chip);
    // The old list's chips stay where they are: the pot's layer is cleared by its callers.
    if (table::ChipStack* slot = Slot(seat)) *slot = std::move(made);
}

// The seat plays no part, and the chips go into no slot.
void ShanKoeMeeChipLayers::TaoChipPhinh(int /*seat*/, int64_t amount) {
    for (const ChipRun& run : SplitIntoChips(amount, listTienLong))
        for (int64_t j = 0; j < run.count; ++j) CloneChipPhinh(j, run.count, run.sprite);
}

void ShanKoeMeeChipLayers::TaoChipTraChipVePot(int fromSeat, int toSeat, int64_t amount) {
    const engine::Vec3 from = SeatPosition(fromSeat);
    table::ChipStack* slot = Slot(toSeat);
    for (const ChipRun& run : SplitIntoChips(amount, listTienLong)) {
        for (int64_t j = 0; j < run.count; ++j) {
            engine::Node* chip = CloneChipBanker(from, j, run.count, run.sprite);
            if (!chip) continue;
            chip->SetName(std::to_string(toSeat));
            // Added to the slot rather than replacing it, so the payment later moves with the rest
            // of the pot.
            if (slot) slot->emplace_back(*chip);
        }
    }
}

// ---- chips that move

void ShanKoeMeeChipLayers::TraChipVePot(int playerSeat, int toSeat) {
    table::ChipStack* from = Slot(playerSeat);
    table::ChipStack* to = Slot(toSeat);
    // With one slot on both sides, the clear at the end would drop the references just added.
    if (!from || !to || from == to || !table_.ListChipCuocBanker) return;
    const table::ChipStack chips = *from;
    const bool wide = chips.size() > static_cast<size_t>(chipRange);
    const engine::Vec3 seat = SeatPosition(playerSeat);
    int64_t i = 0;
    for (const auto& ref : chips) {
        // Counted before the null check, so a chip already gone still takes up its step in the
        // timing.
        ++i;
        engine::Node* chip = ref.Get();
        if (!chip) continue;
        const engine::Vec3 landing = ViTriNgauNhienTrongPot(wide);
        // Moving the chip to the pot's layer keeps it alive when XoaChipCuoc empties the stake
        // layer.
        chip->SetParent(table_.ListChipCuocBanker);
        core::ToolTranform::TweenObject(*chip, seat, landing, FlightSeconds(i, 1.0));
        to->push_back(ref);
    }
    from->clear();
}

// The slot keeps its references; once the chips have vanished they read as null and are skipped.
void ShanKoeMeeChipLayers::TraChip(int fromSlot, int toSeat) {
    table::ChipStack* slot = Slot(fromSlot);
    if (!slot) return;
    int64_t i = 0;
    for (const auto& ref : *slot) {
        ++i;
        if (engine::Node* chip = ref.Get())
            core::ToolTranform::TweenThenDestroy(*chip, NearSeat(toSeat), FlightSeconds(i, 1.5));
    }
}

void ShanKoeMeeChipLayers::TaoLaiChipBanker(int seat, int64_t amount) {
    XoaChipCuaGhe(seat);
    // Also removes pot chips that no slot lists. Payout chips from TraChipTuPot fly on this same
    // layer, so a rebuild ends those still in flight.
    if (table_.ListChipCuocBanker) table_.ListChipCuocBanker->DestroyChildren();
    table::ChipStack made;
    for (const ChipRun& run : SplitIntoChips(amount, listTienLong))
        for (int64_t j = 0; j < run.count; ++j)
            if (engine::Node* chip = CloneLaiChipBanker(run.count, run.sprite)) made.emplace_back(*chip);
    if (table::ChipStack* slot = Slot(seat)) *slot = std::move(made);
}

void ShanKoeMeeChipLayers::TraTienPotChoNguoiChoi(int seat, int64_t amount) {
    // Each run counts its flights from 1 again, so chips of different values leave side by side.
    for (const ChipRun& run : SplitIntoChips(amount, listTienLong)) TraChipTuPot(run.count, seat, run.sprite);
}

void ShanKoeMeeChipLayers::TraChipTuPot(int64_t n, int seat, const std::string& sprite) {
    for (int64_t i = 1; i <= n; ++i)
        if (engine::Node* chip = CloneChip(table_.ListChipCuocBanker, {0, 140, 0}, sprite))
            core::ToolTranform::TweenThenDestroy(*chip, NearSeat(seat), FlightSeconds(i, 1.5));
}

void ShanKoeMeeChipLayers::TraChipVeNhaCai(int seat, engine::Vec3 to) {
    table::ChipStack* slot = Slot(seat);
    if (!slot) return;
    int64_t k = 0;
    for (const auto& ref : *slot) {
        ++k;
        if (engine::Node* chip = ref.Get())
            core::ToolTranform::TweenThenDestroy(*chip, to, FlightSeconds(k, 1.0),
                                                 static_cast<float>(static_cast<double>(k - 1) * 0.05));
    }
}

void ShanKoeMeeChipLayers::TraChipNhaCai(int seat, engine::Vec3 from) {
    // Range leaves out its upper end, hence the + 1 here and for the face. The number of chips is
    // for show and does not depend on any amount.
    const int n = random_.Range(kDealerChipsLeast, kDealerChipsMost + 1);
    for (int j = 1; j <= n; ++j) {
        const std::string face = "Chip" + std::to_string(random_.Range(1, kDealerChipFaces + 1));
        if (engine::Node* chip = CloneChip(table_.ListChipCuoc, from, face))
            core::ToolTranform::TweenThenDestroy(*chip, NearSeat(seat), static_cast<float>(j * 0.15),
                                                 static_cast<float>(j * 0.05));
    }
}

// ---- chips that go

void ShanKoeMeeChipLayers::RemoveChipPhinh() {
    const std::vector<engine::Node*> pile = LiveChildren(table_.ListChipPhinh);
    // At least four live chips and at most two destroyed leave two or more on the pile.
    if (pile.size() < 4) return;
    const size_t k = static_cast<size_t>(random_.Range(1, 3));
    for (size_t i = 0; i < k; ++i) pile[i]->Destroy();
}

void ShanKoeMeeChipLayers::XoaChipCuaGhe(int seat) {
    table::ChipStack* slot = Slot(seat);
    if (!slot || slot->empty()) return;
    DestroyChips(*slot);
    *slot = {};
}

// Unlike XoaChipCuaGhe, leaves the dead references in the slot.
void ShanKoeMeeChipLayers::ClearBetChip(int seat) {
    if (table::ChipStack* slot = Slot(seat)) DestroyChips(*slot);
}

void ShanKoeMeeChipLayers::XoaChipCuoc() {
    if (table_.ListChipCuoc) table_.ListChipCuoc->DestroyChildren();
}

void ShanKoeMeeChipLayers::XoaChipPhinh() {
    if (table_.ListChipPhinh) table_.ListChipPhinh->DestroyChildren();
}

void ShanKoeMeeChipLayers::XoaTatCaChip() {
    for (engine::Node* layer : {table_.ListChipCuoc, table_.ListChipCuocBanker, table_.ListChipPhinh})
        if (layer) layer->DestroyChildren();
    // The layers are emptied directly, so the slots are remade to drop their dead references. A
    // list not yet made stays empty.
    if (!listChipsNC.empty()) TaoListChip(table_.MaxPlayer);
}

}  // namespace shankoemee
