/*
 * Fills one round of the player's bet history and sizes the item to match. SetLichSu writes the
 * heading and the dice, empties the grid, then makes one line per bet from the template and raises
 * the height with each. The grid's layout follows a moment later through a delayed ResetGrid.
 */
#include "games/baucua/ItemLichSuDatBauCuaMini.h"

#include <algorithm>

#include "core/app/Tool.h"
#include "games/baucua/CloneDatCuaBauCuaMini.h"
#include "games/baucua/DiceIcons.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "table/TableParts.h"

namespace baucua {

namespace {
constexpr const char* kResetGrid = "ResetGrid";
}  // namespace

void ItemLichSuDatBauCuaMini::FindParts() {
    // Either part being found marks the search as done.
    if (NenItem || GridCuaDat) return;
    using table::parts::Find;
    LblIdVan = Find<ui::Label>(node(), "LblIdVan");
    LblThoiGian = Find<ui::Label>(node(), "LblThoiGian");
    for (size_t i = 0; i < kDice; ++i) Kq[i] = Find<ui::Sprite>(node(), "Kq" + std::to_string(i + 1));
    GridCuaDat = node().FindDeep("GridCuaDat");
    NenItem = Find<ui::Sprite>(node(), "NenItem");
    top_ = node().Find("Top");
    _cloneCuaDat = CloneDatCuaBauCuaMini::kTemplate;
}

std::string ItemLichSuDatBauCuaMini::HienThiKq(uint8_t door) {
    return MiniDoorIconName(door);
}

// Keeps the background, the item and the Top node in step. With two lines the height is 40 + 2 *
// 45 = 130, and Top moves to y = 65, half the height above the item's origin.
void ItemLichSuDatBauCuaMini::SetHeight(float height) {
    height_ = height;
    if (NenItem) NenItem->node().size.y = height;
    node().size.y = height;
    if (top_) top_->localPosition.y = height / 2;
}

void ItemLichSuDatBauCuaMini::SetLichSu(int64_t roundId, const std::string& time,
                                        const std::vector<uint8_t>& doors, const std::vector<int64_t>& stakes,
                                        const std::vector<uint8_t>& dice,
                                        const std::vector<int64_t>& results) {
    FindParts();
    table::parts::SetText(LblIdVan, "#" + std::to_string(roundId));
    if (LblThoiGian) table::parts::SetPlayerText(*LblThoiGian, time);
    ShowDiceIcons<uint8_t>(Kq, dice, HienThiKq);

    // Back to the bare heading before lines are counted, so a refilled item does not keep the
    // height of its former lines.
    SetHeight(kBaseHeight);
    if (!GridCuaDat) return;
    // Removes the lines of an earlier fill, which would otherwise stay above the new ones.
    core::Tool::DestroyAllChild(*GridCuaDat);
    // The three arrays describe the same bets; a shorter one ends the lines rather than being read past.
    const size_t lines = std::min({doors.size(), stakes.size(), results.size()});
    // Shortest and longest differ only when the arrays disagree. With 3 doors, 3 stakes and 2
    // results, two lines are shown and the warning gives all the sizes.
    if (lines != std::max({doors.size(), stakes.size(), results.size()}))
        engine::log::Warn("mini bau cua: round {} has {} doors, {} stakes and {} results; {} lines shown",
                          roundId, doors.size(), stakes.size(), results.size(), lines);
    for (size_t j = 0; j < lines; ++j) {
        engine::Node* made = engine::Resources::Instantiate(_cloneCuaDat, *GridCuaDat);
        auto* line = made ? made->GetComponent<CloneDatCuaBauCuaMini>() : nullptr;
        if (!line) {
            engine::log::Error("mini bau cua: the bet line template {} could not be made", _cloneCuaDat);
            // The remaining lines would use the same template, so the loop ends here; the height
            // then covers just the lines that were made.
            break;
        }
        line->Init(doors[j], stakes[j], results[j]);
        // Grows only after a line is filled, so the height matches the lines in the grid.
        SetHeight(height_ + kLineHeight);
    }
    // A second fill within the delay replaces the waiting layout call instead of adding another.
    CancelInvoke(kResetGrid);
    Invoke(kResetGrid, kRelayoutSeconds, [this] { ResetGrid(); });
}

void ItemLichSuDatBauCuaMini::ResetGrid() {
    table::parts::Relayout(GridCuaDat);
}

}  // namespace baucua
