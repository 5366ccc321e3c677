/*
 * Answers placement questions for a seat from constant tables, without touching any node. Card
 * maps an object index to a row and slot and leaves the place to Slot, while NenDiem shifts the
 * base that Labels gives. Callers must test the optional before using it.
 */
#include "games/maubinh/MauBinhSeatLayout.h"

#include "platform/engine/Log.h"

namespace maubinh {

namespace {

// Indexed by client seat. The five vectors fill the fields of SeatLabelPlaces in declaration
// order, and all have one type, so reordering those fields would swap places without a compile
// error.
constexpr SeatLabelPlaces kLabels[MauBinhSeatLayout::kSeats] = {
    {{195, -110, 0}, {200, -105, 0}, {195, 25, 0}, {190, 65, 0}, {90, 20, 0}},
    {{195, -110, 0}, {180, -65, 0}, {190, 25, 0}, {190, 65, 0}, {90, 20, 0}},
    {{-195, -125, 0}, {-180, -150, 0}, {-220, 5, 0}, {-210, 50, 0}, {-310, -40, 0}},
    {{-195, -110, 0}, {-180, -105, 0}, {-220, 25, 0}, {-210, 65, 0}, {-310, 20, 0}},
};

// Per row: the y of the row, the x step between cards and the depth of its first card.
struct RowShape {
    float y, step;
    int firstDepth;
};
// Depth rises by one per slot, so the rows' ranges overlap: front 3 to 5, middle 4 to 8, back 6 to
// 10.
constexpr RowShape kRows[3] = {{130, 35, 3}, {65, 35, 4}, {0, 45, 6}};

}  // namespace

std::optional<SeatLabelPlaces> MauBinhSeatLayout::Labels(int clientSeat) {
    if (clientSeat < 0 || clientSeat >= kSeats) {
        engine::log::Warn("Mau Binh seat position {} is outside the table's {} seats", clientSeat, kSeats);
        return std::nullopt;
    }
    return kLabels[clientSeat];
}

std::optional<CardPlace> MauBinhSeatLayout::Slot(int row, int slot) {
    // The row is tested first because it indexes kRowCards in the same condition.
    if (row < 0 || row > 2 || slot < 0 || slot >= kRowCards[static_cast<size_t>(row)]) {
        engine::log::Warn("Mau Binh seat has no card slot {} in row {}", slot, row);
        return std::nullopt;
    }
    const RowShape& shape = kRows[row];
    const auto s = static_cast<float>(slot);
    return CardPlace{row, slot, {shape.step * s, shape.y, 0}, {0, 0, 0}, shape.firstDepth + slot};
}

std::optional<CardPlace> MauBinhSeatLayout::Card(int index) {
    if (index < 0 || index >= kCards) {
        engine::log::Warn("Mau Binh seat has no card object {}", index);
        return std::nullopt;
    }
    // Objects count from the back row forward: index 12 becomes front slot 2, at x 70, y 130 and
    // depth 5.
    if (index < 5) return Slot(2, index);
    if (index < 10) return Slot(1, index - 5);
    return Slot(0, index - 10);
}

std::optional<engine::Vec3> MauBinhSeatLayout::NenDiem(int clientSeat, int row) {
    const auto labels = Labels(clientSeat);
    // An unknown seat was already logged by Labels; an unknown row returns without a log.
    if (!labels || row < 0 || row > 2) return std::nullopt;
    // Works on a copy of the base. Seat 0 has (190, 65), so the front gives (140, 65) and the back
    // (190, -65).
    engine::Vec3 at = labels->nenDiem;
    if (row == 0)
        at.x -= 50;
    else
        at.y -= 65.0f * static_cast<float>(row);
    return at;
}

std::vector<DepthStep> MauBinhSeatLayout::DepthOperation(std::string_view name) {
    // Rows by index: 0 front, 1 middle, 2 back.
    struct Operation {
        std::string_view name;
        std::vector<DepthStep> steps;
    };
    // Each step is row, slot, depth. The table is built once, on the first call, and callers
    // receive a copy of the steps; names must match exactly.
    static const Operation kOperations[] = {
        {"SetLa5Chi3", {{2, 4, 10}}},
        {"SetLa2Chi2", {{2, 4, 5}, {1, 1, 9}}},
        {"SetLa1Chi3", {{2, 0, 10}}},
        {"SetLa3Chi1", {{2, 0, 5}, {0, 2, 6}}},
        {"SetLa5Chi2", {{1, 4, 10}}},
        {"SetLa1Chi2", {{1, 0, 8}, {1, 4, 4}}},
        {"SetLa4Chi3", {{2, 3, 8}}},
        {"SetLa2Chi1", {{2, 3, 9}, {2, 1, 7}, {2, 2, 4}, {0, 1, 8}, {1, 1, 10}}},
        {"SetLa2Chi3", {{2, 1, 10}}},
        {"SetLa4Chi2", {{2, 1, 7}, {1, 3, 7}}},
    };
    for (const Operation& op : kOperations)
        if (op.name == name) return op.steps;
    return {};
}

}  // namespace maubinh
