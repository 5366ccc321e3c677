/*
 * Builds the card columns and rolls them so that given cards stop on the result row. Spin writes
 * the names in LaBaiKq onto cells still out of sight, and StartRolling gives each column its own
 * routine with a longer count than the one before. _isInput guards the whole: it drops when the
 * rolling starts and returns by a timer, not when the last column reports. LaBaiKq must be filled
 * before Spin.
 */
#include "slots/minigames/SlotMachineMiniPoker.h"

#include <fmt/format.h>
#include <array>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Sprite.h"
#include "slots/minigames/ItemMiniPoker.h"
#include "slots/minigames/LineMiniPoker.h"

namespace slots {

namespace {
// The first faces of each column, upper bound excluded: the columns start on increasing ranks.
constexpr std::array<std::array<int, 2>, 5> kStartFaces{{{0, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 52}}};
constexpr int kStepsFirstColumn = 8;
constexpr int kStepsPerColumn = 10;
}  // namespace

std::unique_ptr<engine::Component> SlotMachineMiniPoker::Clone() const {
    return std::make_unique<SlotMachineMiniPoker>();
}

void SlotMachineMiniPoker::Start() {
    _isInput = true;
    BuildReels();
}

int SlotMachineMiniPoker::RandomFace(int column) {
    const bool outer = column == 0 || column == _totalLine - 1;
    // Range leaves out its upper bound, so the middle columns draw 0 to kFaces - 1 and the outer
    // ones stop at kFaces - 2.
    return random.Range(0, outer ? ItemMiniPoker::kFaces - 1 : ItemMiniPoker::kFaces);
}

void SlotMachineMiniPoker::BuildReels() {
    // Built once: a second call would add another set of columns on top.
    if (!_lineList.empty()) return;
    for (int i = 0; i < _totalLine; ++i) {
        engine::Node& column = node().CreateChild(fmt::format("LineMiniPoker{:03}", i + 1));
        auto& line = column.AddComponent<LineMiniPoker>();
        line.Idx = i;
        line.SlotMachine = &node();
        line.machine = this;
        _lines.push_back(&column);
        _lineList.push_back(&line);
        column.SetActive(true);
        // With the default spacing column 2 stands at x = -290 + 2 * 145 = 0, and its row 2 at y =
        // -410 + 2 * 205 = 0, the middle of the machine.
        column.localPosition = ViTriCotDau + KhoangCachCot * static_cast<float>(i);
        column.localScale = engine::Vec3::One();
        // Columns past the fifth share the last range, as the table has five entries.
        const auto& faces = kStartFaces[static_cast<size_t>(std::min(i, 4))];
        for (int k = 0; k < _totalCell; ++k) {
            engine::Node* cellNode = engine::Resources::Instantiate(kCellTemplate, column);
            auto* cell = cellNode ? cellNode->GetComponent<ItemMiniPoker>() : nullptr;
            if (!cell) {
                engine::log::Error("mini poker reels: the cell template '{}' has no card cell",
                                   kCellTemplate);
                return;
            }
            cellNode->SetName(fmt::format("ItemMiniPoker{:03}", k + 1));
            cell->Height = Height;
            cell->SlotMachine = this;
            cell->SetSpriteName(random.Range(faces[0], faces[1]));
            cell->LineScript = &line;
            cell->Idx = k;
            line.Items.push_back(cell);
            cellNode->localPosition = KhoangCachLaBai * static_cast<float>(k);
            cellNode->localScale = CellScale;
            cellNode->localRotation = 0;
        }
    }
    Items = node().GetComponentsInChildren<ItemMiniPoker>(true);
}

void SlotMachineMiniPoker::Spin() {
    if (!_isInput) return;
    for (size_t i = 0; i < _lineList.size(); ++i) {
        // The card's row minus the column's steps is always 2: column 0 has 10 - 8, column 4 has
        // 50 - 48.
        const size_t at = static_cast<size_t>(kStepsPerColumn) * (i + 1);
        LineMiniPoker* line = _lineList[i];
        // A column too short or a cell without a sprite loses only its own card; the others still
        // roll.
        if (at >= line->Items.size() || !line->Items[at]->ShapeRenderer) continue;
        line->Items[at]->ShapeRenderer->SetSpriteName(i < LaBaiKq.size() ? LaBaiKq[i] : "Back");
    }
    StartRolling();
}

void SlotMachineMiniPoker::ToggleAuto() {
    const bool was = IsAuto;
    IsAuto = !IsAuto;
    // Switching on during a roll starts nothing, since the machine is not ready.
    if (!was && _isInput) Spin();
}

void SlotMachineMiniPoker::StartRolling() {
    for (size_t i = 0; i < _lineList.size(); ++i)
        StartRoutine(
            RollColumn(_lineList[i], Tocdo, kStepsFirstColumn + kStepsPerColumn * static_cast<int>(i)));
    _isInput = false;
    CancelInvoke("EnableInput");
    // With the default step of 0.1 s the fifth column makes its last of 48 steps at 4.7 s, before
    // the machine is ready again at 5.5 s. The old timer is cancelled first, so only one can be
    // pending.
    Invoke("EnableInput", kReadyAfter, [this] { EnableInput(); });
}

// Each step at its own time from the start, so the frames' lateness does not add up over 48 steps.
engine::Routine SlotMachineMiniPoker::RollColumn(LineMiniPoker* line, float step, int count) {
    const double start = engine()->clock().Time();
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            // The small allowance lets a frame count that meets the step's time but for rounding.
            const double at = start + step * k - 1e-6;
            co_await engine::Until([this, at] { return engine()->clock().Time() >= at; });
        }
        // The argument is false on the last step alone, which tells the column that it stops here.
        line->RollCells(k < count - 1);
    }
}

}  // namespace slots
