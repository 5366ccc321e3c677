// The small shared interface components on a manual clock: countdown clock, turn ring, switches, slider
// label, theme colour, card-list holder and effect render order.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/SoundController.h"
#include "core/records/Class_LaBai.h"
#include "core/setup/SetupComponents.h"
#include "core/widgets/ClockController.h"
#include "core/widgets/CloseObject.h"
#include "core/widgets/EffectRenderers.h"
#include "core/widgets/Fill_Timer.h"
#include "core/widgets/GetSliderValue.h"
#include "core/widgets/GetThemeColor.h"
#include "core/widgets/SetRenderQueue.h"
#include "core/widgets/SkeletonAnimation.h"
#include "core/widgets/SwitchScript.h"
#include "core/widgets/ext_Switch.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

// Counts the clips played, so a test can hear the clock tick.
class CountingAudio : public engine::SilentAudio {
  public:
    // Keeps a reference, so the map must outlive this object. In ClockTest it does: the map is a
    // member of the fixture, and TearDown takes the audio out before the fixture goes.
    explicit CountingAudio(std::map<std::string, int>& plays) : plays_(plays) {}
    int Play(const std::string& clip, float, float, bool) override {
        ++plays_[clip];
        return -1;
    }

  private:
    std::map<std::string, int>& plays_;
};

// Builds the clock's nodes by hand, with a counting audio in place of the real one. The reference
// members are initialised in the order they are declared, each from one above it, so that order
// matters.
class ClockTest : public EngineFixture {
  protected:
    std::map<std::string, int> plays;
    std::unique_ptr<engine::Audio> previous;
    // Taken while the fixture is constructed, before SetUp forces the sound on, so TearDown can
    // put the old setting back.
    bool soundWas = core::SoundController::Enable();
    engine::Node& clock = Top("DongHo");
    engine::Node& face = clock.CreateChild("face");
    engine::Node& label = clock.CreateChild("lbl");
    ui::Sprite& faceSprite = face.AddComponent<ui::Sprite>();
    ui::SpriteAnimation& shake = face.AddComponent<ui::SpriteAnimation>();
    ui::Label& lbl = label.AddComponent<ui::Label>();
    core::ClockController* controller = nullptr;

    void SetUp() override {
        previous = engine::Audio::Install(std::make_unique<CountingAudio>(plays));
        core::SoundController::SetEnableFlag(true);
        shake.SetFrames({"clock0", "clock1"});
    }
    void TearDown() override {
        // The base class is torn down first, with the counting audio still in place for anything
        // the scene does on its way out.
        EngineFixture::TearDown();
        engine::Audio::Install(std::move(previous));
        core::SoundController::SetEnableFlag(soundWas);
    }
    core::SkeletonAnimation& AddFinalCountdown() {
        auto& spine = clock.CreateChild("spine").AddComponent<core::SkeletonAnimation>();
        spine.durations["animation"] = 3;
        return spine;
    }
    // Assigns the parts before the first Step, so the controller has them when it starts running.
    // A null spine means a clock without the final effect.
    core::ClockController& Make(core::SkeletonAnimation* spine = nullptr) {
        controller = &clock.AddComponent<core::ClockController>();
        controller->aniDongHo = &shake;
        controller->lblDongHo = &lbl;
        controller->SpineDemNguoc = spine;
        Step();
        return *controller;
    }
    // Runs frames until the clock's time drops to `seconds` or below, or it stops counting.
    void RunUntilTime(float seconds) {
        // Counting can stop before the time is reached, as it does near 3.5 when there is a final
        // effect, so the loop also watches the flag and the node. The limit of 10000 frames turns
        // a stuck clock into a failed check and not a hang.
        for (int i = 0;
             i < 10000 && controller->timeDH > seconds && controller->_demdongho && clock.ActiveSelf(); ++i) {
            Step();
        }
    }
};

// The clock is first set running with 5 seconds, so that the hiding and the cleared flags are seen
// to come from the second call. A stopped clock has timeDH at -1.
TEST_F(ClockTest, ZeroOrNegativeSecondsStopTheClock) {
    auto& c = Make();
    for (float seconds : {0.0f, -3.0f}) {
        c.SetTime(5, true);
        Step();
        ASSERT_TRUE(clock.ActiveSelf());
        c.SetTime(seconds, true);
        EXPECT_FALSE(clock.ActiveSelf()) << seconds;
        EXPECT_EQ(c.timeDH, -1);
        EXPECT_FALSE(c.chaydh || c.donghorung || c._demdongho);
    }
}

// The label shows rounded seconds while the shake goes by the whole part. At 9.6 the label reads
// 10. At 2.95 it still reads 3, but the whole part is 2, so the shaking has begun.
TEST_F(ClockTest, WithoutTheFinalEffectItShakesFromTwoSecondsAndHidesAtZero) {
    auto& c = Make();
    c.SetTime(10, true);
    EXPECT_TRUE(clock.ActiveSelf());
    EXPECT_EQ(faceSprite.SpriteName(), "clock0");
    EXPECT_FALSE(shake.IsPlaying());
    EXPECT_TRUE(c.donghorung && c.chaydh);

    RunUntilTime(9.6f);
    EXPECT_EQ(lbl.Text(), "10");
    RunUntilTime(3.05f);
    EXPECT_FALSE(shake.IsPlaying()) << "whole part still 3";
    RunUntilTime(2.95f);
    EXPECT_TRUE(shake.IsPlaying());
    EXPECT_EQ(lbl.Text(), "3");
    EXPECT_TRUE(label.ActiveSelf());
    RunUntilTime(0.0f);
    EXPECT_FALSE(clock.ActiveSelf());
    EXPECT_FALSE(c.chaydh || c.donghorung || c._demdongho);
    EXPECT_EQ(plays["dongho"], 0) << "no final countdown, no ticks";
}

TEST_F(ClockTest, TheFinalEffectFreezesAtThreeAndTicksEverySecondForThreeSeconds) {
    auto& spine = AddFinalCountdown();
    auto& c = Make(&spine);
    c.SetTime(10, false);
    EXPECT_FALSE(spine.node().ActiveSelf());

    // Rounding gives 3 from the first frame below 3.5, which is where the counting stops and the
    // effect takes over.
    RunUntilTime(3.49f);
    ASSERT_FALSE(c._demdongho) << "counting stops when 3 is shown";
    EXPECT_EQ(lbl.Text(), "3");
    EXPECT_TRUE(spine.node().ActiveSelf());
    EXPECT_EQ(spine.AnimationName(), "animation");
    EXPECT_FALSE(spine.Loop());
    EXPECT_EQ(plays["dongho"], 1) << "the first tick comes at once";
    // Kept to show that timeDH no longer moves while the effect plays.
    const float frozen = c.timeDH;

    // At 1.5 seconds into the effect the ticks of 0 and 1 have sounded, and the label and face are
    // hidden to leave room for the effect.
    Run(1.5);
    EXPECT_EQ(plays["dongho"], 2);
    EXPECT_FALSE(label.ActiveSelf());
    EXPECT_FALSE(faceSprite.Enabled());
    // Now 4.5 seconds in: the tick at 2 has sounded, and none follows at 3, where the effect ends.
    Run(3.0);
    EXPECT_EQ(plays["dongho"], 3) << "ticks at 0, 1 and 2 seconds, then the effect ends";
    EXPECT_FALSE(spine.node().ActiveSelf());
    EXPECT_TRUE(clock.ActiveSelf()) << "shown until stopped";
    EXPECT_EQ(c.timeDH, frozen);

    c.Stop();
    EXPECT_FALSE(clock.ActiveSelf());
    // A new time after the effect has to undo its state: counting is on again and the effect stays
    // hidden until its turn.
    c.SetTime(8, true);
    EXPECT_TRUE(clock.ActiveSelf());
    EXPECT_FALSE(spine.node().ActiveSelf());
    EXPECT_TRUE(c._demdongho);
}

TEST_F(ClockTest, SoundOffSilencesTheTicks) {
    core::SoundController::SetEnableFlag(false);
    auto& spine = AddFinalCountdown();
    auto& c = Make(&spine);
    // From 4 seconds the effect starts after about half a second, so its three ticks all fall
    // within the 4 seconds run below. Zero plays therefore means silenced, not too early.
    c.SetTime(4, false);
    Run(4);
    EXPECT_EQ(plays["dongho"], 0);
}

TEST_F(ClockTest, ATemplateWiresEveryPartByPath) {
    // Both registrations come before the build, as the builder looks component types up by name
    // and would count an unregistered one as unknown.
    ui::RegisterWidgets();
    core::RegisterSetupComponents();
    auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
        "name": "DongHoTemplate",
        "components": [{"type": "ClockController", "aniDongHo": "face", "lblDongHo": "lbl", "SpineDemNguoc": "spine"}],
        "children": [
            {"name": "face", "components": [{"type": "Sprite"}, {"type": "SpriteAnimation", "frames": ["clock0", "clock1"]}]},
            {"name": "lbl", "components": [{"type": "Label"}]},
            {"name": "spine", "components": [{"type": "SkeletonAnimation", "animations": {"animation": 3}}]},
            {"name": "ring", "components": [{"type": "Sprite"}, {"type": "Fill_Timer", "bg": ""}]}
        ]})"));
    auto builder = engine::TreeBuilder::ForTemplate(document, "DongHoTemplate.json");
    // The builder works in slices, and Step returns true when the tree is finished, so the empty
    // loop drives it to the end.
    while (!builder.Step(16)) {
    }
    ASSERT_FALSE(builder.Failed()) << builder.Error();
    EXPECT_EQ(builder.UnknownTypes(), 0);
    // The counter is global and may already hold misses from other tests, so the difference is
    // what counts.
    const int missingBefore = engine::MissingReferenceCount();
    engine::Node& made = engine.SceneRoot().AddChild(builder.Take());
    Step();
    EXPECT_EQ(engine::MissingReferenceCount(), missingBefore);

    auto* c = made.GetComponent<core::ClockController>();
    ASSERT_NE(c, nullptr);
    // The JSON does not mention nhacdongho, so the controller has to provide that part itself.
    ASSERT_TRUE(c->aniDongHo && c->lblDongHo && c->SpineDemNguoc && c->nhacdongho);
    EXPECT_EQ(c->SpineDemNguoc->durations.at("animation"), 3);
    EXPECT_TRUE(made.Find("ring")->GetComponent<core::Fill_Timer>()->bg);
}

// Each table's clock as its file builds it: the table's code only shows the clock and hands it the seconds,
// so a clock that lacks the controller, its label or its face shows a bare disc or a number in the air.
class TableClockTest : public EngineFixture {};

// Builds each table from its own file. The clock is looked up at any depth, and the dial must be a
// Sprite on the same node as the controller. A failed ASSERT ends the whole test, so the tables
// after it are not tried; the trace names the one that failed.
TEST_F(TableClockTest, EveryTablesClockCountsItsSecondsOnItsFace) {
    ui::RegisterWidgets();
    core::RegisterSetupComponents();
    const std::pair<const char*, const char*> clocks[] = {
        {"Poker_Board", "dongHoDemNguoc"},
        {"Lieng_Board", "dongHoDemNguoc"},
        {"XiTo_Board", "dongHoDemNguoc"},
        {"BaCayBaiCao_Board", "dongHoDemNguoc"},
        {"MauBinh_Board", "dongHoDemNguoc"},
        {"ShanKoeMe_Board", "dongHoDemNguoc"},
        {"ShanKoeMeGolden_Board", "dongHoDemNguoc"},
        {"PanelGameBoogyi", "DongHoDemNguoc"},
        {"PanelGameCaoThap", "DongHo"},
        {"BauCua_Board", "donghoDemNgc"},
    };
    engine::Node& holder = Top("Holder");
    for (auto [prefab, path] : clocks) {
        SCOPED_TRACE(prefab);
        engine::Node* table = engine::Resources::Instantiate(prefab, holder);
        ASSERT_NE(table, nullptr);
        engine::Node* clockNode = table->FindDeep(path);
        ASSERT_NE(clockNode, nullptr);
        auto* clock = clockNode->GetComponent<core::ClockController>();
        ASSERT_NE(clock, nullptr) << "the clock would never count";
        auto* face = clockNode->GetComponent<ui::Sprite>();
        ASSERT_NE(face, nullptr) << "the seconds would stand without a dial";
        Step();
        clock->SetTime(9, false);
        // One frame takes a little off the 9 seconds, and rounding still shows 9.
        Step();
        ASSERT_TRUE(clock->lblDongHo) << "nothing to write the seconds on";
        EXPECT_TRUE(clock->lblDongHo->node().ActiveInHierarchy());
        EXPECT_EQ(clock->lblDongHo->Text(), "9");
        EXPECT_TRUE(face->Enabled());
        EXPECT_FALSE(face->SpriteName().empty());
        // Each table is destroyed and given a frame to go, so the next one stands alone in the
        // holder.
        table->Destroy();
        Step();
    }
}

// 2.5 must give 3, where rounding halves to even would give 2. As a float, 2147483647 becomes
// 2147483648, one more than an int holds, so the result has to be capped before the conversion.
TEST(ClockController, ShownSecondsRoundHalvesAwayFromZero) {
    // The longest clock a server can send (an int's seconds) is past what a float converts back to an int.
    const std::pair<float, int> cases[] = {{2.5f, 3},   {2.49f, 2},
                                           {3.5f, 4},   {0.4f, 0},
                                           {9.99f, 10}, {2147483647.0f, std::numeric_limits<int>::max()}};
    for (auto [seconds, shown] : cases)
        EXPECT_EQ(core::ClockController::ShownSeconds(seconds), shown) << seconds;
}

class FillTimerTest : public EngineFixture {
  protected:
    engine::Node& ring = Top("FillTimer");
    ui::Sprite& bg = ring.AddComponent<ui::Sprite>();
    core::Fill_Timer& timer = ring.AddComponent<core::Fill_Timer>();

    // Runs frames until the ring stops; returns the fill amounts it showed, one per step.
    std::vector<float> RunToEnd(double frameSeconds) {
        // A frame in which no step falls due leaves the fill as it was and is not recorded. To get
        // one entry per step the frames must be shorter than a step of 0.075 seconds, or two steps
        // would merge into one change.
        std::vector<float> fills;
        for (int i = 0; i < 10000 && timer.activeTimer; ++i) {
            const float before = bg.FillAmount();
            Step(frameSeconds);
            if (bg.FillAmount() != before) fills.push_back(bg.FillAmount());
        }
        return fills;
    }
};

// 3 seconds divided by steps of 0.075 give 40. Frames of 0.05 seconds do not divide evenly into
// steps: a timer that forgot the remainder would step every 0.1 seconds and take 4 seconds, well
// outside the tolerance of 0.175.
TEST_F(FillTimerTest, RunOfThreeSecondsTakesFortyStepsAndEmptiesOnTime) {
    for (double frame : {1.0 / 60, 1.0 / 20}) {
        timer.Setup(1, 3);
        const double start = time.NowSeconds();
        timer.Run(3);
        EXPECT_EQ(timer.count, 40);
        EXPECT_FLOAT_EQ(bg.FillAmount(), 1.0f);
        const auto fills = RunToEnd(frame);
        EXPECT_EQ(fills.size(), 40u) << frame;
        EXPECT_FLOAT_EQ(fills.back(), 0.0f);
        EXPECT_FALSE(ring.ActiveSelf());
        EXPECT_NEAR(time.NowSeconds() - start, 3.0, 2 * frame + 0.075)
            << "a slow frame rate must not stretch the turn";
    }
}

// The largest int32 divided by 0.075 is about 28.6 billion steps, far more than count can hold, so
// it has to stop at the maximum. Wrapping to a negative number would end the turn at once.
TEST_F(FillTimerTest, TheLongestClockAServerCanSendKeepsTheRingRunning) {
    timer.Setup(1, std::numeric_limits<int32_t>::max());
    timer.Run(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(timer.count, std::numeric_limits<int32_t>::max());
    // Just longer than one step, so the capped count is stepped once and must still be running.
    Step(0.08);
    EXPECT_TRUE(timer.activeTimer);
}

// 5 seconds of 20 give 66 whole steps (5 / 0.075 = 66.67), and the fill starts at 66 * 0.075 / 20
// = 0.2475. One step later 65 remain and the fill is 0.24375.
TEST_F(FillTimerTest, StartsFromTheShareOfTimeLeft) {
    timer.Setup(1, 20);
    timer.Run(5);
    EXPECT_EQ(timer.count, 66);
    EXPECT_NEAR(bg.FillAmount(), 66 * 0.075f / 20, 1e-6);
    Step(0.08);
    EXPECT_NEAR(bg.FillAmount(), 65 * 0.075f / 20, 1e-6);
}

// Even with no time to run, the ring is switched on first and goes off in the next frame's update,
// not inside Run.
TEST_F(FillTimerTest, RunOfZeroStopsOnTheNextFrameAndTotalZeroIsHarmless) {
    timer.Setup(1, 0);
    timer.Run(0);
    EXPECT_TRUE(ring.ActiveSelf());
    Step();
    EXPECT_FALSE(ring.ActiveSelf());
    EXPECT_FALSE(timer.activeTimer);

    timer.Run(2);
    EXPECT_EQ(bg.FillAmount(), 0.0f) << "no total: no share to show, and no division by zero";
    timer.Stop();
    EXPECT_FALSE(ring.ActiveSelf());
}

TEST_F(FillTimerTest, ResetColorMakesTheRingWhite) {
    // The half-transparent red checks that the alpha is reset together with the colour.
    bg.SetColor({1, 0, 0, 0.5f});
    timer.resetColor();
    EXPECT_EQ(bg.GetColor(), engine::Color{});
}

// 0.125 is 12.5 percent and goes down to the even 12, while 13.5 goes up to the even 14. This
// differs from the clock's ShownSeconds, which rounds 2.5 up to 3.
TEST(GetSliderValue, PercentRoundsHalvesToEven) {
    const std::pair<float, const char*> cases[] = {
        {0.125f, "12%"}, {0.135f, "14%"}, {0.5f, "50%"}, {0.0f, "0%"}, {1.0f, "100%"}, {0.333f, "33%"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(core::GetSliderValue::Percent(value, "%"), text) << value;
}

class WidgetTest : public EngineFixture {};

TEST_F(WidgetTest, SliderLabelFollowsItsSlider) {
    auto& sliderNode = Top("Slider");
    auto& slider = sliderNode.AddComponent<ui::Slider>();
    auto& labelNode = sliderNode.CreateChild("value");
    auto& label = labelNode.AddComponent<ui::Label>();
    auto& shown = labelNode.AddComponent<core::GetSliderValue>();
    // Nothing is assigned to the script, so it needs this frame to find the label on its own node
    // and the slider on the parent before the value changes.
    Step();
    // No frame runs between this and the check, so the label has to follow from the slider's
    // change itself and not from a later update.
    slider.SetValue(0.5f);
    EXPECT_EQ(label.Text(), "50%");
    shown.addChar = " pt";
    shown.ShowSliderValue(0.125f);
    EXPECT_EQ(label.Text(), "12 pt");
}

// One script keeps realTime as it comes and the other turns it off. After the colour changes, the
// first follows on the next frame while the second keeps what it took at the start.
TEST_F(WidgetTest, ThemeColourReachesTheSpriteAtStartAndEveryFrameWhenRealTime) {
    auto& live = Top("live").AddComponent<ui::Sprite>();
    live.node().AddComponent<core::GetThemeColor>();
    auto& once = Top("once").AddComponent<ui::Sprite>();
    once.node().AddComponent<core::GetThemeColor>().realTime = false;
    core::GetThemeColor::COLOR_R = 51;
    core::GetThemeColor::COLOR_G = 102;
    core::GetThemeColor::COLOR_B = 204;
    Step();
    const engine::Color theme = engine::Color::FromBytes(51, 102, 204, 255);
    EXPECT_EQ(live.GetColor(), theme);
    EXPECT_EQ(once.GetColor(), theme);
    core::GetThemeColor::COLOR_R = 0;
    Step();
    EXPECT_EQ(live.GetColor(), engine::Color::FromBytes(0, 102, 204, 255));
    EXPECT_EQ(once.GetColor(), theme);
    // The colour is static and shared by all these scripts, so it is put back to white for the
    // tests that follow.
    core::GetThemeColor::COLOR_R = core::GetThemeColor::COLOR_G = core::GetThemeColor::COLOR_B = 255;
}

TEST_F(WidgetTest, CardListCheckIsByIdentity) {
    auto& holder = Top("row").AddComponent<core::CloseObject>();
    auto ace = std::make_shared<core::Class_LaBai>();
    ace->Rank = core::SoBai::ACE;
    ace->Suit = core::ChatBai::HEART;
    auto king = std::make_shared<core::Class_LaBai>();
    king->Rank = core::SoBai::KING;
    auto kept = std::make_shared<core::CloseObject::ListLaBai>(core::CloseObject::ListLaBai{ace, king});
    holder.CapNhapListLaBai(kept);

    // A copy with the same rank and suit but a different address, which is what the check goes by.
    auto twin = std::make_shared<core::Class_LaBai>(*ace);
    // An empty list is always contained, the order of the cards does not matter, and a single card
    // from outside makes the whole check fail.
    EXPECT_TRUE(holder.KiemTra({}));
    EXPECT_TRUE(holder.KiemTra({king, ace}));
    EXPECT_FALSE(holder.KiemTra({twin})) << "an equal card that is another object is not in the row";
    EXPECT_FALSE(holder.KiemTra({ace, twin}));

    // Changes the list through the test's own pointer, without another CapNhapListLaBai.
    kept->push_back(twin);
    EXPECT_TRUE(holder.KiemTra({twin})) << "the kept list is the owner's list, not a copy";

    holder.DeactiveGameObject();
    EXPECT_FALSE(holder.node().ActiveSelf());
}

// Switches are built as a template is: a detached tree whose references are child paths, then attached.
class SwitchTest : public EngineFixture {
  protected:
    // Plain pointers into a tree that the scene owns once Build returns, valid as long as the
    // switch node lives.
    struct Built {
        engine::Node* owner;
        engine::Node* thumb;
        ui::Sprite* thumbSprite;
        ui::TweenPosition* tween;
        ui::Button* button;
    };
    // The pointers are taken while the tree is still detached; moving the unique_ptr into the
    // scene does not move the nodes. The properties hold child paths, so whatever they name has to
    // be in the tree before it is attached and the references are looked up.
    template <class Switch, class ThumbScript>
    Built Build(const nlohmann::json& thumbProperties) {
        auto owned = std::make_unique<engine::Node>("switch");
        Built b{owned.get(), &owned->CreateChild("thumb"), nullptr, nullptr, nullptr};
        b.thumbSprite = &b.thumb->AddComponent<ui::Sprite>();
        b.tween = &b.thumb->AddComponent<ui::TweenPosition>();
        // Well under the half second the tests run after each change, so the thumb has arrived
        // when its position is read.
        b.tween->duration = 0.2f;
        b.button = &b.thumb->AddComponent<ui::Button>();
        b.thumb->AddComponent<ThumbScript>().ReadProperties(thumbProperties);
        owned->AddComponent<Switch>().ReadProperties(nlohmann::json{{"thumb", "thumb"}});
        // Runs before attaching, so the nodes a test adds are there in time.
        extra(*owned);
        engine.SceneRoot().AddChild(std::move(owned));
        return b;
    }
    // Does nothing unless a test replaces it, which must happen before Build is called.
    std::function<void(engine::Node&)> extra = [](engine::Node&) {};
};

// Control runs in a circle: the click changes the switch's state, and the thumb's script follows
// that state in later frames and starts the slide. Off rests at x -25 and on at 25.
TEST_F(SwitchTest, ClickingTheThumbFlipsTheSwitchAndItsStateDrivesTheThumb) {
    const int missingBefore = engine::MissingReferenceCount();
    Built b = Build<core::SwitchScript, core::SwitchButtonEventScript>(nlohmann::json::object());
    auto& sw = *b.owner->GetComponent<core::SwitchScript>();
    auto& script = *b.thumb->GetComponent<core::SwitchButtonEventScript>();
    Step();
    Run(0.5);
    EXPECT_EQ(engine::MissingReferenceCount(), missingBefore);
    EXPECT_FALSE(script.GetState());
    EXPECT_EQ(b.thumb->localPosition, (engine::Vec3{-25, 0, 0}));

    b.button->Click();
    EXPECT_TRUE(sw.state);
    Run(0.5);
    EXPECT_TRUE(script.GetState());
    EXPECT_TRUE(b.tween->Forward());
    EXPECT_EQ(b.thumb->localPosition, (engine::Vec3{25, 0, 0}));

    // Set directly, without a click: the thumb must still slide back, so code may change the state
    // and leave the looks to the script.
    sw.state = false;
    Run(0.5);
    EXPECT_FALSE(script.GetState());
    EXPECT_EQ(b.thumb->localPosition, (engine::Vec3{-25, 0, 0}));
}

TEST_F(SwitchTest, ExtSwitchClickedWhileOffShowsTheOnLook) {
    // The two backgrounds are added beside the thumb, under the owner, and named in the thumb
    // script's properties below.
    extra = [](engine::Node& owner) {
        owner.AddComponent<ui::Sprite>();
        owner.CreateChild("on");
        owner.CreateChild("off");
    };
    Built b = Build<core::ext_Switch, core::ext_SwitchButtonEvent>(
        nlohmann::json{{"backgroundOn", "on"}, {"backgroundOff", "off"}, {"xOffset", 30}});
    auto& sw = *b.owner->GetComponent<core::ext_Switch>();
    auto& bg = *b.owner->GetComponent<ui::Sprite>();
    engine::Node& on = *b.owner->Find("on");
    engine::Node& off = *b.owner->Find("off");
    Step();
    Run(0.5);
    EXPECT_EQ(bg.SpriteName(), "bg-switch");
    EXPECT_EQ(b.thumbSprite->SpriteName(), "thumboff");
    EXPECT_FALSE(on.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());
    EXPECT_EQ(b.thumb->localPosition, (engine::Vec3{-30, 0, 0}));

    // Look, tween and state are checked with no frame in between, so the click handler changes
    // them itself. The position needs the tween's time and is checked after the run.
    b.button->Click();
    EXPECT_EQ(bg.SpriteName(), "bg-switchol");
    EXPECT_EQ(b.thumbSprite->SpriteName(), "thumbol");
    EXPECT_TRUE(b.tween->Forward());
    EXPECT_TRUE(sw.state);
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());
    Run(0.5);
    EXPECT_EQ(b.thumb->localPosition, (engine::Vec3{30, 0, 0}));
    // After half a second of updates the look still matches the state; had the click changed the
    // look but not the state, the updates would have turned it back.
    EXPECT_EQ(bg.SpriteName(), "bg-switchol") << "the switch's state keeps the look";
}

// An effect placed under a panel in the tree. The tests decide whether the queue script gets that
// panel, as being its child is not enough.
class RenderQueueTest : public EngineFixture {
  protected:
    engine::Node& panelNode = Top("Panel");
    ui::Panel& panel = panelNode.AddComponent<ui::Panel>();
    engine::Node& effect = panelNode.CreateChild("effect");
};

// Without panelParent the depth of 7 is not just ignored but set back to 0, and the material stays
// at the base queue of 3000. mMat is set even so, because there is a material to draw.
TEST_F(RenderQueueTest, WithoutAPanelTheBaseQueueIsUsedWhateverTheDepth) {
    auto& particles = effect.AddComponent<core::ParticleEffect>();
    auto& queue = effect.AddComponent<core::SetRenderQueue>();
    queue.depth = 7;
    Step();
    EXPECT_EQ(particles.DrawnMaterial().renderQueue, 3000);
    EXPECT_EQ(queue.depth, 0);
    ASSERT_NE(queue.mMat, nullptr);
}

TEST_F(RenderQueueTest, MaterialsFollowThePanelsStartingQueuePlusDepth) {
    auto& particles = effect.AddComponent<core::ParticleEffect>();
    auto& mesh = effect.AddComponent<core::MeshEffect>();
    // More than one material, so that a script changing the first alone would fail.
    mesh.materials.resize(3);
    auto& queue = effect.AddComponent<core::SetRenderQueue>();
    queue.panelParent = &panel;
    queue.depth = 5;
    panel.SetDepth(1);
    // Panel depth 1 starts at 3000 + 1 * 100, and the script's depth of 5 on top of that gives
    // 3105.
    ASSERT_EQ(core::StartingRenderQueue(panel), 3100);
    Step();
    EXPECT_EQ(particles.DrawnMaterial().renderQueue, 3105);
    EXPECT_EQ(particles.sharedMaterial.renderQueue, 3000) << "only the private copy changes";
    for (const auto& m : mesh.materials) EXPECT_EQ(m.renderQueue, 3105);

    // Changed after the script has started, so it has to compare with the panel again in later
    // frames and not just at the start.
    panel.SetDepth(2);
    Step();
    EXPECT_EQ(particles.DrawnMaterial().renderQueue, 3205);
    for (const auto& m : mesh.materials) EXPECT_EQ(m.renderQueue, 3205);

    // The way back: 3205 - 3000 = 205 gives panel depth 2 and depth 5. For 2990 the difference is
    // -10 and must round down to -1; plain integer division would give 0 and place it with the
    // panels at depth 0.
    const ui::DrawKey key = core::DrawKeyOfRenderQueue(3205);
    EXPECT_EQ(key.panelDepth, 2);
    EXPECT_EQ(key.depth, 5);
    EXPECT_EQ(core::DrawKeyOfRenderQueue(2990).panelDepth, -1);
}

// With no effect component on the node there is no material to take, so mMat stays null and the
// queue stays at its base value. The component count shows that the script neither adds a
// component nor removes itself.
TEST_F(RenderQueueTest, AnObjectWithNothingToDrawIsLeftAlone) {
    auto& queue = effect.AddComponent<core::SetRenderQueue>();
    queue.panelParent = &panel;
    queue.depth = 2;
    Step();
    EXPECT_EQ(queue.mMat, nullptr);
    EXPECT_EQ(queue.renderQueue, 3000);
    EXPECT_EQ(effect.Components().size(), 1u);
}

// A card played at half speed lasts twice its authored time.
TEST_F(EngineFixture, ASkeletonAnimationRunsAtItsTimeScale) {
    auto& spine = Top("card").AddComponent<core::SkeletonAnimation>();
    spine.durations["lat bai"] = 1;
    spine.timeScale = 0.5f;
    spine.Play("lat bai", false);
    // At half speed the one second of animation takes two, so it still plays at 1.5 and has ended
    // at 2.1. At normal speed it would have ended before the first check.
    Run(1.5);
    EXPECT_TRUE(spine.IsPlaying());
    Run(0.6);
    EXPECT_FALSE(spine.IsPlaying());
}

}  // namespace
