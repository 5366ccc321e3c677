// A seat drawn headless with its chip stack flown in, its bet label and its win label risen: the pieces
// land where they should and are drawn. With HALL_SHOT_DIR set, the picture is written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/widgets/NumberFonts.h"
#include "platform/render/FontSet.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextMetrics.h"
#include "table/effects/BetPanel.h"
#include "table/effects/ChipStack.h"
#include "table/effects/EffectsFixture.h"
#include "table/effects/TweenMoney.h"

namespace table {
namespace {

// Sets up a real renderer on a screen without a window, so the effects can be checked both by
// position and by what is drawn.
class SeatShotTest : public table_test::EffectsFixture {
  protected:
    std::unique_ptr<render::Screen> screen = render::Screen::Headless(1280, 720);
    // Shared by the text metrics and the renderer, so text is measured with the same fonts it is
    // drawn with.
    std::shared_ptr<render::FontSet> fonts = std::make_shared<render::FontSet>();
    std::unique_ptr<render::Renderer> renderer;

    void SetUp() override {
        EffectsFixture::SetUp();
        // Fatal, because the renderer below is built from *screen.
        ASSERT_TRUE(screen);
        ui::SetTextMetrics(std::make_unique<render::FontMetrics>(fonts));
        core::RegisterNumberFonts();
        render::RendererOptions options;
        // Frames only move the effects along; the test draws once, when all is in place.
        options.drawEveryFrame = false;
        renderer = std::make_unique<render::Renderer>(engine, *screen, fonts, options);
    }
    void TearDown() override {
        // The renderer was built on the engine and the screen, so it goes before the base class
        // takes down its part.
        renderer.reset();
        EffectsFixture::TearDown();
        ui::SetTextMetrics(nullptr);
    }
    engine::Node& At(engine::Node& parent, const std::string& name, engine::Vec3 position,
                     engine::Vec2 size) {
        engine::Node& n = parent.CreateChild(name);
        n.localPosition = position;
        n.size = size;
        return n;
    }
};

TEST_F(SeatShotTest, ASeatWithItsChipsItsBetAndItsWinLabel) {
    engine::Node& table = Top("Table");
    table.AddComponent<ui::Panel>();
    auto& felt = At(table, "felt", {0, 0, 0}, {1200, 640}).AddComponent<ui::Sprite>();
    felt.SetSpriteName("BanChoi");
    felt.SetColor({0.1f, 0.35f, 0.2f, 1});

    engine::Node& seat = At(table, "Player", {-300, -120, 0}, {140, 140});
    At(seat, "avatar", {0, 0, 0}, {120, 120}).AddComponent<ui::Sprite>().SetSpriteName("Avatar/ava3");
    auto& name = At(seat, "lblName", {0, -85, 0}, {200, 30}).AddComponent<ui::Label>();
    name.SetFontSize(22);
    name.SetText("Player 1");

    engine::Node& chips = At(table, "ListChipCuoc", {0, 0, 0}, {0, 0});
    engine::Node& templ = At(table, "chipTemplate", {0, 0, 0}, {44, 44});
    templ.AddComponent<ui::Sprite>();
    // The template is hidden so that it is not drawn itself. The chips made from it are therefore
    // switched on one by one after the stack is built.
    templ.SetActive(false);
    ChipStack stack;
    // The chips fly from the seat to the pile at (-130, -40).
    BuildChipStack({chips, templ}, stack, 1'250'005, seat.localPosition, {-130, -40, 0});
    for (auto& chip : stack) chip->SetActive(true);

    engine::Node& betNode = At(seat, "BetPanel", {0, 0, 0}, {120, 30});
    auto& bet = betNode.AddComponent<BetPanel>();
    auto& betLabel = At(betNode, "lblBet", {0, 0, 0}, {120, 30}).AddComponent<ui::Label>();
    betLabel.SetFontSize(24);
    bet.lblBet = &betLabel;
    bet.Init({200, 40, 0}, 1);
    bet.SetBet(1'250'005);

    engine::Node& moneyNode = At(seat, "hieuUngTraTien", {0, 40, 0}, {200, 40});
    moneyNode.localScale = {2, 2, 1};  // the number font's glyphs are small: the screens draw it enlarged
    auto& money = moneyNode.AddComponent<TweenMoney>();
    auto& value = At(moneyNode, "lblValue", {0, 0, 0}, {200, 40}).AddComponent<ui::Label>();
    value.SetBitmapFont(core::kNumberFont);
    money.lblValue = &value;
    Step();
    money.RunEffect(2'500'000, {0, 0, 0}, false);
    // Late enough for the label's rise of 1 s to be over, and well before its fade, which starts
    // at 3 s.
    Run(1.2);

    // The top chip lies 15 above the base of the pile: four chips make three gaps of 5, and -40 +
    // 15 = -25.
    EXPECT_TRUE(Near(stack.back()->localPosition, {-130, -25, 0}));
    // The bet is shown in whole thousands, so the last 5 of 1,250,005 does not appear.
    EXPECT_EQ(betLabel.Text(), "1,250K");
    EXPECT_TRUE(Near(value.node().localPosition, {0, 150, 0}));
    renderer->Draw();
    // The felt, the avatar, the name, four chips, the bet and the win label.
    EXPECT_GE(renderer->LastStats().widgetsDrawn, 9);
    if (const char* dir = std::getenv("HALL_SHOT_DIR")) {
        EXPECT_TRUE(screen->SavePng(std::string(dir) + "/table-seat-chips.png"));
    }
}

}  // namespace
}  // namespace table
