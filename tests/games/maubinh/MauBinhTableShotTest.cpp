// The Mau Binh table drawn headless mid-arranging: four seats with their thirteen cards each in three rows,
// the own arranging panel over them. With HALL_SHOT_DIR set, the picture is written there.
#include <cstdlib>
#include <memory>

#include "games/maubinh/MauBinhTableFixture.h"
#include "platform/render/FontSet.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextMetrics.h"

namespace {

using namespace maubinh_table_test;

class MauBinhTableShotTest : public MauBinhTableFixture {
  protected:
    std::unique_ptr<render::Screen> shot = render::Screen::Headless(1280, 720);
    std::shared_ptr<render::FontSet> fonts = std::make_shared<render::FontSet>();
    std::unique_ptr<render::Renderer> renderer;

    void SetUp() override {
        MauBinhTableFixture::SetUp();
        ASSERT_TRUE(shot);
        ui::SetTextMetrics(std::make_unique<render::FontMetrics>(fonts));
        render::RendererOptions options;
        options.drawEveryFrame = false;
        renderer = std::make_unique<render::Renderer>(engine, *shot, fonts, options);
    }
    void TearDown() override {
        renderer.reset();
        MauBinhTableFixture::TearDown();
        ui::SetTextMetrics(nullptr);
    }
};

TEST_F(MauBinhTableShotTest, EverySeatsRowsStayOnTheScreen) {
    Params p = JoinAnswerOf({{kMe, "Me", 0, State::DangChoi},
                             {7, "Bao", 1, State::DangChoi},
                             {8, "Chi", 2, State::DangChoi},
                             {9, "Dan", 3, State::DangChoi}},
                            0);
    p.Set(23, int32_t{25});
    p.Set(24, front);
    p.Set(25, middle);
    p.Set(26, back);
    p.Set(35, linklib::Bytes{1, 0, 1, 0});
    p.Set(36, true);
    p.Set(37, uint8_t{1});
    Join(p);
    board->ShowPanel(false);  // the table under the panel
    Step();
    for (auto* base : board->Seats()) {
        auto& seat = *dynamic_cast<MauBinhPlayer*>(base);
        SCOPED_TRACE(seat.ViTriClient);
        ASSERT_EQ(CardsShown(seat), 13u);
        for (auto* card : seat.ListCardItems) {
            const engine::Vec3 at = card->node().WorldPosition();
            // The card's centre, and its half height (96 / 2) above it, inside the 1280 x 720 screen.
            EXPECT_LE(std::abs(at.x), 640.f);
            EXPECT_LE(std::abs(at.y) + 48, 360.f);
        }
    }
    renderer->Draw();
    EXPECT_GE(renderer->LastStats().widgetsDrawn, 4 * 13);
    if (const char* dir = std::getenv("HALL_SHOT_DIR")) {
        EXPECT_TRUE(shot->SavePng(std::string(dir) + "/maubinh-table.png"));
    }
    // The own panel is drawn over the table.
    board->ShowPanel(true);
    Step();
    const int tableOnly = renderer->LastStats().widgetsDrawn;
    renderer->Draw();
    EXPECT_GT(renderer->LastStats().widgetsDrawn, tableOnly + 13);
    auto* table = board->node().GetComponent<ui::Panel>();
    auto* layer = board->_arrangeObj->node().GetComponent<ui::Panel>();
    ASSERT_TRUE(table && layer);
    EXPECT_GT(layer->Depth(), table->Depth());
    if (const char* dir = std::getenv("HALL_SHOT_DIR")) {
        EXPECT_TRUE(shot->SavePng(std::string(dir) + "/maubinh-panel.png"));
    }
}

}  // namespace
