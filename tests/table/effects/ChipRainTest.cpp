// The chip rain and the falling-chips effect on a manual clock: the launch schedule, what a piece is
// given, its motion and render delay, its end, the registry by name, and the gold credited at the end.
#include <gtest/gtest.h>

#include <vector>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/ports/RecordingHallPanels.h"
#include "platform/engine/Audio.h"
#include "platform/ui/Texture.h"
#include "support/LogCapture.h"
#include "table/effects/ChipRoiXuong.h"
#include "table/effects/EffectsFixture.h"
#include "table/effects/HieuUngChipRoi3D.h"
#include "table/effects/MovingObject.h"

namespace table {
namespace {

// Runs a rain emitter whose pieces become children of its own node, so the child count tells how
// many were launched and have not ended yet. The fixture makes an inactive template and a parent
// node, and MakeRain hangs a configured emitter under that parent. Run only starts the schedule;
// pieces appear as frames pass. The second fixture builds on the first and hands such an emitter
// to ChipRoiXuong, which starts it on being shown and settles the pending gold when its time is
// over.
class ChipRainTest : public table_test::EffectsFixture {
  protected:
    engine::Node* templ = nullptr;
    engine::Node* rainNode = nullptr;
    HieuUngChipRoi3D* rain = nullptr;

    void SetUp() override {
        EffectsFixture::SetUp();
        templ = &Top("chip3d");
        templ->AddComponent<ui::Texture>();
        templ->SetActive(false);
        rainNode = &Top("FallingDown");
        Step();
    }
    // The emitter joins the tree once its name is set, the way a screen's file sets it before it starts.
    HieuUngChipRoi3D& MakeRain(engine::Node& parent, const std::string& name) {
        auto owned = std::make_unique<engine::Node>("rain");
        auto& r = owned->AddComponent<HieuUngChipRoi3D>();
        r.Name = name;
        r.ObjectTemplate = templ;
        // Ten pieces over 2 s are one every 0.2 s, piece n (from 0) being due at n x 0.2 s, so the
        // last starts at 1.8 s and not at 2 s.
        r.Count = 10;
        r.Duration = 2;
        // Longer than the 2 s schedule, so no piece ends while a test still counts launches.
        r.LifeTime = 5;
        // Pieces draw from the first four names only; the fifth is there to show up if the draw
        // ever reaches past them.
        r.anh = {"t0", "t1", "t2", "t3", "unused"};
        parent.AddChild(std::move(owned));
        return r;
    }
    size_t Pieces(const HieuUngChipRoi3D& r) const { return r.node().ChildCount(); }
};

TEST_F(ChipRainTest, TenPiecesOverTwoSecondsStartInTheFirstFrameAndEndWithTheTenthAtOneEightSeconds) {
    rain = &MakeRain(*rainNode, "rain-schedule");
    rain->Run();
    const double started = time.NowSeconds();
    Step();
    EXPECT_EQ(Pieces(*rain), 1u);
    Run(0.15);
    EXPECT_EQ(Pieces(*rain), 1u);
    Run(0.05);
    EXPECT_EQ(Pieces(*rain), 2u);
    // Frames of 1/60 s reach 1.8 s a hair late or early: look either side of it.
    time.Set(started + 1.79);
    engine.Frame();
    // At 1.79 s the pieces due at 0, 0.2 and so on up to 1.6 s are out, which makes nine.
    EXPECT_EQ(Pieces(*rain), 9u);
    time.Set(started + 1.81);
    engine.Frame();
    EXPECT_EQ(Pieces(*rain), 10u);
    // The run ends with its last launch, before the 2 s of Duration are over.
    EXPECT_FALSE(rain->_isRunning);
    Run(1.0);
    EXPECT_EQ(Pieces(*rain), 10u);
}

TEST_F(ChipRainTest, AFrameThatComesLateLaunchesEveryPieceThatIsDueAndNeverMoreThanCount) {
    rain = &MakeRain(*rainNode, "rain-late");
    // The 10 s frame below would outlast the usual life of 5 s, and pieces that had ended would be
    // missing from the count.
    rain->LifeTime = 60;
    rain->Run();
    Step(0.65);  // 0.65 s: the pieces of 0, 0.2, 0.4 and 0.6 s
    EXPECT_EQ(Pieces(*rain), 4u);
    // More than fifty steps of 0.2 s have passed by now, so it is Count that stops the launches at
    // ten.
    Step(10);
    EXPECT_EQ(Pieces(*rain), 10u);
}

TEST_F(ChipRainTest, ACountOfZeroOrLessLaunchesNothingInsteadOfRainingForEver) {
    rain = &MakeRain(*rainNode, "rain-none");
    for (int count : {0, -3}) {
        rain->Count = count;
        rain->Run();
        Run(0.5);
        EXPECT_EQ(Pieces(*rain), 0u) << count;
        // No last piece comes to end this run, so the flag has to fall without one.
        EXPECT_FALSE(rain->_isRunning) << count;
    }
    // No duration: the whole run in one frame.
    rain->Count = 5;
    // The gap between pieces becomes 0 / 5 = 0 s, which makes all five due at the start.
    rain->Duration = 0;
    rain->Run();
    Step();
    EXPECT_EQ(Pieces(*rain), 5u);
    EXPECT_FALSE(rain->_isRunning);
}

TEST_F(ChipRainTest, APieceWearsOneOfTheFirstFourTexturesAtTheTemplateScaleInsideTheEllipsoid) {
    rain = &MakeRain(*rainNode, "rain-pieces");
    rain->SpawnEllipsoid = {50, 20, 0};
    rain->TemplateScale = 0.5f;
    rain->MinVelocity = {-10, -100, 0};
    rain->MaxVelocity = {10, -50, 0};
    rain->Run();
    // One frame of 3 s lies past the last launch at 1.8 s and within the life of 5 s, so all ten
    // pieces are there to look at.
    Step(3);
    ASSERT_EQ(Pieces(*rain), 10u);
    for (const auto& piece : rain->node().Children()) {
        const std::string face = piece->GetComponent<ui::Texture>()->TextureName();
        // The face is drawn at random, so any of the four passes.
        EXPECT_TRUE(face == "t0" || face == "t1" || face == "t2" || face == "t3") << face;
        EXPECT_TRUE(Near(piece->localScale, {0.5f, 0.5f, 0.5f}));
        EXPECT_TRUE(piece->ActiveSelf());
        auto* moving = piece->GetComponent<MovingObject>();
        ASSERT_NE(moving, nullptr);
        EXPECT_GE(moving->Velocity.y,
                  -100 - 1e-3f);  // no acceleration: the velocity stays where it was drawn
        EXPECT_LE(moving->Velocity.y, -50 + 1e-3f);
    }
}

TEST_F(ChipRainTest, APieceMovesByItsVelocityTimesSpeedAndSpeedsUpByItsAcceleration) {
    engine::Node& piece = Top("piece");
    auto& moving = piece.AddComponent<MovingObject>();
    moving.Velocity = {10, 0, 0};
    moving.Acceleration = {0, -20, 0};
    moving.Rotation = {0, 0, 90};
    moving.Speed = 2;
    Step(0.5);
    // x: 10 x 0.5 x 2; the velocity gains -20 x 0.5 x 2 after the move.
    EXPECT_TRUE(Near(piece.localPosition, {10, 0, 0}));
    // The turn follows the same rule as the move: 90 x 0.5 x 2 = 90 degrees.
    EXPECT_NEAR(piece.localRotation, 90, 1e-3);
    EXPECT_TRUE(Near(moving.Velocity, {10, -20, 0}));
    Step(0.5);
    // The fall shows one step late because the piece moves before its velocity changes: this step
    // uses the -20 gained in the last one, -20 x 0.5 x 2 = -20.
    EXPECT_TRUE(Near(piece.localPosition, {20, -20, 0}));
}

TEST_F(ChipRainTest, APieceIsInvisibleForItsRenderDelayAndGoneAfterItsLifeTime) {
    rain = &MakeRain(*rainNode, "rain-life");
    rain->Count = 1;
    rain->RenderDelay = 0.5f;
    rain->LifeTime = 1.0f;
    rain->Run();
    Step();
    ASSERT_EQ(Pieces(*rain), 1u);
    auto* texture = rain->node().Child(0)->GetComponent<ui::Texture>();
    EXPECT_FALSE(texture->Enabled());
    Run(0.45);
    EXPECT_FALSE(texture->Enabled());
    Run(0.1);
    EXPECT_TRUE(texture->Enabled());
    // The delay is emptied once it has run out, which tells a piece already shown from one still
    // waiting.
    EXPECT_FALSE(rain->node().Child(0)->GetComponent<MovingObject>()->RenderDelay.has_value());
    Run(0.5);
    // Life counts from the launch and includes the hidden time: the piece is gone a little after 1
    // s, not 1 s after it became visible at 0.5 s.
    EXPECT_EQ(Pieces(*rain), 0u);
}

TEST_F(ChipRainTest, RunByNameFindsTheLastEmitterOfThatNameAndLogsAnUnknownOne) {
    HieuUngChipRoi3D& first = MakeRain(*rainNode, "shared-name");
    HieuUngChipRoi3D& second = MakeRain(*rainNode, "shared-name");
    HieuUngChipRoi3D::Run("shared-name");
    EXPECT_FALSE(first._isRunning);
    EXPECT_TRUE(second._isRunning);

    testing_support::LogCapture log;
    HieuUngChipRoi3D::Run("nobody");
    EXPECT_TRUE(log.Has({"Can't find animation with name: nobody"}));

    // A destroyed emitter leaves the registry: its name is unknown again.
    second.node().Destroy();
    Step();
    // The first emitter still lives under this name but is not found: the second took over its
    // entry, and removing the second does not bring the first back.
    EXPECT_EQ(HieuUngChipRoi3D::Find("shared-name"), nullptr);
}

class ChipRoiXuongTest : public ChipRainTest {
  protected:
    // Must stay above `screen`, which is constructed from it; members are built in the order they
    // are declared.
    std::vector<std::string> calls;
    core::RecordingHallScreen screen{calls};
    engine::Node* effect = nullptr;
    engine::Node* cameraNode = nullptr;
    ChipRoiXuong* chips = nullptr;

    void SetUp() override {
        // Goes first because the template and the rain's parent node used below are made there.
        ChipRainTest::SetUp();
        core::HallScreenPort::Install(&screen);
        core::InfoMain::SoTien = 1000;
        core::SaveData::GetInstance().SoTienCongSV = 500;
        cameraNode = &Top("camera");
        cameraNode->SetActive(false);
        rainNode->SetActive(false);
        rain = &MakeRain(*rainNode, "falling");
        effect = &Top("ChipRoiXuong");
        // Hidden before the component is added, so the effect cannot start until a test shows it,
        // when all the fields below are set.
        effect->SetActive(false);
        chips = &effect->AddComponent<ChipRoiXuong>();
        chips->Models = templ;
        chips->Animations = rain;
        chips->FallingDown = rainNode;
        chips->camera = cameraNode;
        Step();
    }
    void TearDown() override {
        // The port, the gold and the pending amount are global and outlive the test; the port
        // would otherwise keep pointing at this fixture's `screen`.
        core::HallScreenPort::Install(nullptr);
        core::SaveData::GetInstance().SoTienCongSV = 0;
        core::InfoMain::SoTien = 0;
        ChipRainTest::TearDown();
    }
};

TEST_F(ChipRoiXuongTest, ShownItRainsWithTheCountingSoundAndAfterThreeSecondsCreditsThePendingGold) {
    effect->SetActive(true);
    // No frame has run yet: showing the node starts everything within the SetActive call.
    EXPECT_TRUE(cameraNode->ActiveSelf());
    EXPECT_TRUE(rainNode->ActiveSelf());
    EXPECT_TRUE(chips->_isStartupRunning);
    EXPECT_TRUE(rain->_isRunning);
    EXPECT_EQ(audio.audio->Clips(), (std::vector<std::string>{"TinhTien"}));
    Run(2.9);
    EXPECT_EQ(core::InfoMain::SoTien, 1000);
    EXPECT_TRUE(calls.empty());
    Run(0.2);
    EXPECT_EQ(core::InfoMain::SoTien, 1500);
    // The pending 500 is cleared as it is added to the 1000, so showing the effect again cannot
    // credit it twice.
    EXPECT_EQ(core::SaveData::GetInstance().SoTienCongSV, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"MainGameController.ActivePanelFirst"}));
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FALSE(rainNode->ActiveSelf());
    EXPECT_FALSE(cameraNode->ActiveSelf());
    EXPECT_FALSE(audio.audio->voices[0].playing);
}

TEST_F(ChipRoiXuongTest, WithNothingPendingTheEndCreditsNothingAndOpensNoPanel) {
    // Replaces the 500 set in SetUp; the effect still runs its three seconds and hides itself.
    core::SaveData::GetInstance().SoTienCongSV = 0;
    effect->SetActive(true);
    Run(3.1);
    EXPECT_EQ(core::InfoMain::SoTien, 1000);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(effect->ActiveSelf());
}

}  // namespace
}  // namespace table
