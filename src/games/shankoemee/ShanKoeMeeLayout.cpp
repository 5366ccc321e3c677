/*
 * Builds the two seat tables on first use and hands out references that stay valid until the
 * program ends. The golden table starts as a copy of the plain one and replaces just the bottom
 * seat's x and the bankerPos column, so a change to a plain row reaches both tables.
 */
#include "games/shankoemee/ShanKoeMeeLayout.h"

namespace shankoemee {

// Seats 1 to 4 climb the left side and 5 to 8 come down the right, so seat i mirrors seat 9 - i in
// localPos: seat 2 stands at x -500 and seat 7 at 500.
const ShanKoeMeeLayout& PlainShanKoeMeeLayout() {
    // The own seat's cards area already stands to the right of its picture, so its full-size fan sits at
    // the area itself: any further right and the third card lies on the seat at the bottom right.
    static const ShanKoeMeeLayout rows = {{
        {{-50, -175, 0}, {-10, 90, 0}, false, {-95, -85, 0}, {0, 0, 0}, {-60, 20, 0}, 0, {-15, -60, 0}},
        {{-300, -180, 0}, {100, 105, 0}, false, {-255, -78, 0}, {60, 0, 0}, {-60, 20, 0}, 0, {-285, -90, 0}},
        {{-500, -50, 0}, {175, 50, 0}, false, {-380, 0, 0}, {60, 0, 0}, {-60, 20, 0}, 1, {-365, -25, 0}},
        {{-470, 150, 0}, {120, -80, 0}, false, {-400, 70, 0}, {60, 0, 0}, {-60, 20, 0}, 1, {-395, 65, 0}},
        {{-250, 250, 0}, {50, -115, 0}, false, {-250, 134, 0}, {60, 0, 0}, {-60, 20, 0}, 1, {-225, 130, 0}},
        {{250, 250, 0}, {-50, -115, 0}, true, {250, 134, 0}, {-60, 0, 0}, {60, 20, 0}, 0, {225, 130, 0}},
        {{470, 150, 0}, {-120, -80, 0}, true, {400, 70, 0}, {-60, 0, 0}, {60, 20, 0}, 0, {395, 65, 0}},
        {{500, -50, 0}, {-175, 50, 0}, true, {380, 0, 0}, {-60, 0, 0}, {60, 20, 0}, 0, {365, -25, 0}},
        {{300, -180, 0}, {-100, 105, 0}, true, {255, -78, 0}, {-60, 0, 0}, {-60, 20, 0}, 1, {285, -90, 0}},
    }};
    return rows;
}

const ShanKoeMeeLayout& GoldenShanKoeMeeLayout() {
    static const ShanKoeMeeLayout rows = [] {
        // Indexed by client seat like the rows, so the order must match theirs.
        static constexpr std::array<engine::Vec3, kShanKoeMeeSeats> bankerPos{{{0, 135, 0},
                                                                               {60, 115, 0},
                                                                               {185, -35, 0},
                                                                               {130, -110, 0},
                                                                               {125, -110, 0},
                                                                               {-125, -110, 0},
                                                                               {-130, -110, 0},
                                                                               {-185, -35, 0},
                                                                               {-60, 115, 0}}};
        ShanKoeMeeLayout golden = PlainShanKoeMeeLayout();
        // From -50 to -30. The stake panel and cards are relative to the seat and move along;
        // chipPos keeps the plain value.
        golden[0].localPos.x = -30;
        for (size_t i = 0; i < golden.size(); ++i) golden[i].bankerPos = bankerPos[i];
        return golden;
    }();
    return rows;
}

}  // namespace shankoemee
