// The driver inside the frame loop: actions, expectations and their failures, waits on the engine clock.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "platform/automation/Driver.h"
#include "platform/engine/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

namespace automation {
namespace {

// Takes every drag and adds up its movement.
class DragRecorder : public engine::Component, public ui::PointerTarget {
  public:
    // The driver may split a drag into several moves, so the sum of the deltas is what a test
    // compares with the offset in its script.
    engine::Vec2 total;
    int ended = 0;
    // A clone starts with a zero total and a zero count; nothing recorded so far goes over to it.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DragRecorder>(); }
    bool OnDragStart(const ui::PointerEvent&) override { return true; }
    void OnDrag(const ui::PointerEvent& e) override {
        total.x += e.delta.x;
        total.y += e.delta.y;
    }
    void OnDragEnd(const ui::PointerEvent&) override { ++ended; }
};

// Gives each test a small scene: Screen with a button, a label and an input, and a hidden Popup
// with a label and a button. A test hands a script to Run and then reads the driver's verdict, the
// click count and the captured output.
class DriverTest : public testing_support::EngineFixture {
  protected:
    // Run does not clear these, so the text of several scripts in one test adds up unless the test
    // empties them.
    std::ostringstream out, errors;
    std::vector<std::string> shots;
    bool shotsWork = true;
    int clicks = 0;
    testing_support::CallLog log;  // outlives the engine: the recorder writes to it until the end
    // Set in SetUp and owned by their nodes; the fixture only points at them.
    ui::Label* message = nullptr;
    ui::Input* input = nullptr;
    // The driver of the latest Run, kept afterwards so that a test can ask for its failure and
    // exit code.
    std::unique_ptr<Driver> driver;

    void SetUp() override {
        engine::Node& screen = Top("Screen");
        screen.size = {1280, 720};
        engine::Node& btn = screen.CreateChild("btn");
        btn.size = {200, 80};
        btn.localPosition = {0, -200, 0};
        // The handler reads message, which is still null here; it is set a few lines below, before
        // any frame or script can click.
        btn.AddComponent<ui::Button>().onClick.Add([this] {
            ++clicks;
            message->SetText("Clicked " + std::to_string(clicks));
        });
        engine::Node& lbl = screen.CreateChild("lbl");
        lbl.size = {400, 40};
        message = &lbl.AddComponent<ui::Label>();
        // The colour tags are there on purpose: failures and dumps are expected to show plain
        // "Hello".
        message->SetText("[ff0000]Hello[-]");
        engine::Node& txt = screen.CreateChild("txt");
        txt.size = {300, 50};
        txt.localPosition = {0, 200, 0};
        input = &txt.AddComponent<ui::Input>();
        txt.CreateChild("lbl").AddComponent<ui::Label>();
        engine::Node& popup = Top("Popup");
        popup.CreateChild("lblGone").AddComponent<ui::Label>().SetText("not shown");
        engine::Node& popupBtn = popup.CreateChild("btn");
        popupBtn.size = {100, 100};
        popupBtn.AddComponent<ui::Button>();
        // Popup and its children exist but are not shown, which lets tests tell "hidden" from "no
        // such node".
        popup.SetActive(false);
        Step();
    }
    void TearDown() override {
        // The driver was built on the engine, so it goes before the base class tears down.
        driver.reset();
        EngineFixture::TearDown();
    }

    // Runs the script to its end (bounded), one frame of 1/60 s at a time; returns the frames it took.
    int Run(const std::string& source, int maxFrames = 100000, std::function<void(double)> skipTime = {}) {
        DriverOptions o;
        // Left empty by default, which is the case of a clock that cannot jump: a sleep command
        // then fails.
        o.skipTime = std::move(skipTime);
        o.out = &out;
        o.errors = &errors;
        o.shotsDir = "/tmp/shots";
        // Writes no file: it notes the path asked for and answers with shotsWork as it is at that
        // moment, so a test can make later shots fail.
        o.screenshot = [this](const std::string& file) {
            shots.push_back(file);
            return shotsWork;
        };
        // A script with errors is handed over as well; the driver is what reports them. The new
        // driver is complete before the assignment destroys the one from an earlier Run.
        driver = std::make_unique<Driver>(engine, ParseScript(source), o);
        int frames = 0;
        // The default limit of 100000 frames is about 1667 s of engine time, enough for the
        // longest wait here, 500 s or 30000 frames. Reaching the limit is not a failure in itself:
        // the loop just ends with the driver not done.
        while (!driver->Done() && frames < maxFrames) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(DriverTest, ClickThenExpectTextPasses) {
    Run("click Screen/btn\nexpect-text Screen/lbl Clicked 1\nclick Screen/btn\nexpect-text Screen/lbl "
        "Clicked 2\n");
    EXPECT_FALSE(driver->Failed()) << driver->Failure();
    EXPECT_EQ(driver->ExitCode(), 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(engine.QuitRequested());  // the end of the script ends the run
}

TEST_F(DriverTest, FailedExpectationSaysWhatWasExpectedWhatWasThereAndWhere) {
    Run("# greet\nexpect-text Screen/lbl Goodbye\nclick Screen/btn\n");
    ASSERT_TRUE(driver->Failed());
    EXPECT_EQ(driver->ExitCode(), 1);
    const std::string& f = driver->Failure();
    for (const char* part : {"script:2:", "expect-text", "Screen/lbl", "\"Goodbye\"", "\"Hello\""}) {
        EXPECT_NE(f.find(part), std::string::npos) << part << " missing from: " << f;
    }
    EXPECT_NE(errors.str().find(f), std::string::npos);
    EXPECT_EQ(clicks, 0) << "a command after the failure ran";
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(DriverTest, EachKindOfFailureNamesThePath) {
    struct Case {
        const char* script;
        const char* needle;
    };
    // Popup/btn exists under a hidden parent, so a click calls it not clickable and a drag not
    // shown, while a path that leads nowhere is reported as no such node. The wait-for case has to
    // run through its 2 s, about 120 frames, before it fails.
    const Case cases[] = {
        {"click Screen/nothing", "Screen/nothing: no such node"},
        {"click Popup/btn", "Popup/btn: not clickable"},
        {"type Screen/lbl hi", "Screen/lbl: not an input"},
        {"expect-visible Popup", "Popup: expected visible, it is hidden"},
        {"expect-visible Nowhere", "Nowhere: expected visible, it is missing"},
        {"expect-hidden Screen/lbl", "Screen/lbl: expected hidden, it is visible"},
        {"expect-text Screen/btn x", "the node has no label"},
        {"wait-for Popup 2", "Popup: expected it visible within 2"},
        {"drag Popup/btn 10 0", "Popup/btn: not shown"},
        {"drag Screen/nothing 10 0", "Screen/nothing: no such node"},
    };
    for (const auto& c : cases) {
        errors.str("");
        Run(c.script);
        ASSERT_TRUE(driver->Failed()) << c.script;
        EXPECT_NE(driver->Failure().find(c.needle), std::string::npos)
            << c.script << " -> " << driver->Failure();
    }
}

TEST_F(DriverTest, ExpectUncoveredFailsUnderAPictureThatTakesNoClicks) {
    engine::Node& screen = *engine.SceneRoot().Find("Screen");
    // The caption is drawn over the button but is its child, so it counts as part of it.
    screen.Find("btn")->CreateChild("caption").AddComponent<ui::Label>().SetText("OK");
    Run("expect-uncovered Screen/btn\n");
    EXPECT_FALSE(driver->Failed()) << "its own caption does not cover it: " << driver->Failure();

    // A label without text and a transparent picture draw nothing over it; a drawn picture hides it,
    // though a click still gets through.
    engine::Node& empty = screen.CreateChild("emptyLabel");
    // Big enough to reach the button: 400 high around the middle goes down to y = -200, the
    // button's centre. A smaller node would pass without testing anything.
    empty.size = {400, 400};
    empty.AddComponent<ui::Label>();
    engine::Node& glass = screen.CreateChild("glass");
    glass.size = {400, 400};
    glass.AddComponent<ui::Sprite>().SetColor({1, 1, 1, 0});
    Step();
    Run("expect-uncovered Screen/btn\n");
    EXPECT_FALSE(driver->Failed()) << driver->Failure();
    engine::Node& felt = screen.CreateChild("felt");
    // Covers the whole screen, and with it the button.
    felt.size = {1280, 720};
    felt.AddComponent<ui::Sprite>();
    Step();
    // The click comes first because the expectation fails and would stop the script; one counted
    // click proves that the picture lets it through.
    Run("click Screen/btn\nexpect-uncovered Screen/btn\n");
    ASSERT_TRUE(driver->Failed());
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(driver->Failure().find("Screen/btn: expected uncovered, Screen/felt is drawn over it"),
              std::string::npos)
        << driver->Failure();
    // For a hidden node the failure names the hiding, not a cover.
    Run("expect-uncovered Popup/btn\n");
    EXPECT_NE(driver->Failure().find("Popup/btn: expected uncovered, it is hidden"), std::string::npos)
        << driver->Failure();
}

TEST_F(DriverTest, ADragMovesThePointerFromTheNodesCentreByItsOffset) {
    engine::Node& area = engine.Find("Screen")->CreateChild("area");
    area.size = {200, 100};
    area.localPosition = {300, 0, 0};
    auto& recorder = area.AddComponent<DragRecorder>();
    Step();
    // The pointer goes from the centre at (300, 0) to (420, -30). The area ends at x = 400, so the
    // last part of the drag lies outside it and must still reach the recorder.
    Run("drag Screen/area 120 -30\n");
    ASSERT_FALSE(driver->Failed()) << driver->Failure();
    EXPECT_EQ(recorder.ended, 1);
    EXPECT_FLOAT_EQ(recorder.total.x, 120);
    EXPECT_FLOAT_EQ(recorder.total.y, -30);
}

TEST_F(DriverTest, WaitsRunOnTheEngineClock) {
    const double start = engine.clock().UnscaledTime();
    const int frames = Run("wait 30\n");
    EXPECT_FALSE(driver->Failed());
    EXPECT_NEAR(engine.clock().UnscaledTime() - start, 30, 0.1);
    // 30 s at 60 frames a second are 1800 frames; the slack of 5 is for the frames in which the
    // script starts and ends.
    EXPECT_NEAR(frames, 30 * 60, 5);
}

TEST_F(DriverTest, WaitForReturnsAsSoonAsTheNodeShows) {
    engine::Node* popup = engine.Find("Popup");
    // Scheduled on the message because its node is active, while the popup is still hidden.
    message->Invoke("show", 2.0, [popup] { popup->SetActive(true); });
    const double start = engine.clock().UnscaledTime();
    // The words "not shown" in the last command are the label's text, not a state.
    Run("wait-for Popup 10\nexpect-visible Popup/lblGone\nexpect-text Popup/lblGone not shown\n");
    EXPECT_FALSE(driver->Failed()) << driver->Failure();
    // A wait that ran to its limit would take 10 s instead of 2.
    EXPECT_NEAR(engine.clock().UnscaledTime() - start, 2, 0.2);
}

TEST_F(DriverTest, PauseSendsTheApplicationToTheBackgroundAndBack) {
    engine.Find("Screen")->AddComponent<testing_support::Recorder>(log, "r");
    Step();
    // Drops what the recorder wrote while starting, since the list is compared whole below.
    log.Clear();
    const double start = engine.clock().UnscaledTime();
    Run("pause 500\n");
    // The script ends there, and with it the run.
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"r.Pause", "r.Resume", "r.Quit"}));
    // The engine clock keeps running in the background, otherwise the pause would never end.
    EXPECT_GE(engine.clock().UnscaledTime() - start, 500);
    EXPECT_FALSE(engine.Paused());
}

// The background for 501 s of the clock in about one second of frames: threads that read the clock while
// paused see the whole pause, as across a suspend of the machine.
TEST_F(DriverTest, SleepJumpsTheClockWhileInTheBackground) {
    engine.Find("Screen")->AddComponent<testing_support::Recorder>(log, "r");
    Step();
    log.Clear();
    // -1 means the jump was never asked for, -2 that it came while the engine was not paused;
    // otherwise it holds the seconds asked for.
    double pausedAtJump = -1;
    const double start = time.NowSeconds();
    const int frames = Run("sleep 501\n", 100000, [&](double seconds) {
        pausedAtJump = engine.Paused() ? seconds : -2;
        // The callback has to move the clock itself. All 501 s pass in this one call, so they cost
        // no frames.
        time.Advance(seconds);
    });
    EXPECT_FALSE(driver->Failed()) << driver->Failure();
    EXPECT_EQ(pausedAtJump, 501);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"r.Pause", "r.Resume", "r.Quit"}));
    // 501 s of jump plus about 60 frames of 1/60 s make 502.
    EXPECT_NEAR(time.NowSeconds() - start, 502, 0.1);
    EXPECT_NEAR(frames, 60, 5);
    EXPECT_FALSE(engine.Paused());

    // A run whose clock cannot jump says so instead of sleeping for real.
    Run("sleep 501\n");
    EXPECT_TRUE(driver->Failed());
    EXPECT_NE(driver->Failure().find("cannot jump"), std::string::npos) << driver->Failure();
}

// Design coordinates of the centre (origin at the middle, y up), for a driver outside the process.
TEST_F(DriverTest, WhereTellsTheCentreOfAVisibleNodeOnly) {
    Run("where Screen/btn\nwhere Screen/txt\n");
    EXPECT_FALSE(driver->Failed()) << driver->Failure();
    EXPECT_EQ(out.str(), "where\tScreen/btn\t0\t-200\nwhere\tScreen/txt\t0\t200\n");
    Run("where Popup/btn\n");
    EXPECT_TRUE(driver->Failed());
    EXPECT_NE(driver->Failure().find("Popup/btn: expected visible, it is hidden"), std::string::npos)
        << driver->Failure();
}

TEST_F(DriverTest, DumpListsVisibleLabelsWithPathAndText) {
    Run("dump\n");
    const std::string text = out.str();
    EXPECT_NE(text.find("Screen/lbl\t\"Hello\"\n"), std::string::npos) << text;
    // This label has a text too, but its popup is hidden.
    EXPECT_EQ(text.find("lblGone"), std::string::npos) << text;
}

TEST_F(DriverTest, ShotWritesIntoTheShotsFolderAndAFailedShotFails) {
    // The extension is added only where the script leaves it out.
    Run("shot first\nshot second.png\n");
    EXPECT_EQ(shots, (std::vector<std::string>{"/tmp/shots/first.png", "/tmp/shots/second.png"}));
    shotsWork = false;
    Run("shot third\n");
    EXPECT_TRUE(driver->Failed());
    EXPECT_NE(driver->Failure().find("third.png"), std::string::npos);
}

TEST_F(DriverTest, TypeFillsTheInputAndBackReachesItsListener) {
    int backs = 0;
    ui::InputSystem::For(engine).AddBackListener([&] {
        ++backs;
        return true;
    });
    // The text runs to the end of the line, spaces included.
    Run("type Screen/txt player one\nexpect-text Screen/txt player one\nkey back\n");
    EXPECT_FALSE(driver->Failed()) << driver->Failure();
    EXPECT_EQ(input->Value(), "player one");
    EXPECT_EQ(backs, 1);
}

TEST_F(DriverTest, PasswordReadsAsItsMaskNeverAsTheSecret) {
    input->SetInputType(ui::InputType::Password);
    std::vector<std::string> lines;
    const auto level = engine::log::GetLevel();
    // At Debug level the sink also sees the most detailed lines, where a typed text would be
    // likeliest to show up. The level is shared by the process, so the old one is put back below.
    engine::log::SetLevel(engine::log::Level::Debug);
    const int sink =
        engine::log::AddSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    // The wrong expectation is deliberate: a failure quotes what it found, and that must be the
    // mask.
    Run("type Screen/txt hunter2\nexpect-text Screen/txt wrong\n");
    // The sink holds a reference to lines, so it is removed before an assertion can leave the
    // test.
    engine::log::RemoveSink(sink);
    engine::log::SetLevel(level);
    ASSERT_TRUE(driver->Failed());
    EXPECT_EQ(input->Value(), "hunter2");
    EXPECT_EQ(driver->Failure().find("hunter2"), std::string::npos) << driver->Failure();
    EXPECT_EQ(errors.str().find("hunter2"), std::string::npos);
    // Without any captured line the loop below would pass without checking anything.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

TEST_F(DriverTest, PickImageNamesWhatTheStandInPickerHandsBackNext) {
    services::ServiceSet set = services::MakeRecordingServices();
    // Starts with another name than the script's, so the match below can only come from the
    // script.
    auto picker = std::make_shared<services::LocalPicturePicker>(*set.calls, "from-command-line.png");
    set.picker = picker;
    {
        services::ScopedServices scoped(set);
        Run("pick-image /photos/me.png\n");
        EXPECT_FALSE(driver->Failed()) << driver->Failure();
        EXPECT_EQ(picker->Chosen(), "/photos/me.png");
        // With no file the player backs out of the gallery.
        Run("pick-image\n");
        // The choice of the run before must be gone, not kept.
        EXPECT_TRUE(picker->Chosen().empty());
    }
    // A picker that is not the stand-in takes no file: the script says so rather than going on.
    services::ScopedServices recording(services::MakeRecordingServices());
    Run("pick-image /photos/me.png\nclick Screen/btn\n");
    ASSERT_TRUE(driver->Failed());
    EXPECT_NE(driver->Failure().find("pick-image"), std::string::npos) << driver->Failure();
    EXPECT_EQ(clicks, 0);
}

TEST_F(DriverTest, BadScriptRunsNothing) {
    // The first line is valid, yet it must not run: one unknown command refuses the whole script.
    Run("click Screen/btn\nfrobnicate\n");
    EXPECT_TRUE(driver->Failed());
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(errors.str().find("script:2:"), std::string::npos);
}

}  // namespace
}  // namespace automation

namespace automation {
namespace {

TEST_F(DriverTest, AKeptNumberPlusWhatARoundSaidIsCheckedAgainstALabel) {
    message->SetText("999,900");
    ui::Label& win = Top("Win").AddComponent<ui::Label>();
    win.SetText("-1,100");
    // Grouping commas and the sign are read as part of the number: gold is 999900 and delta is
    // -1100.
    Run("keep-number Screen/lbl gold\nkeep-number Win delta\nexpect-number Screen/lbl gold + 0\n");
    EXPECT_FALSE(driver->Failed()) << driver->Failure();
    message->SetText("998,800");
    // Each Run has a new driver, so delta is kept again and the old gold is written out. 999900 +
    // -1100 gives the 998800 on the label, and 998800 - 999900 gives Win's -1100. Either side of
    // the sign may be a kept name or a plain number.
    Run("keep-number Win delta\nkeep-number Screen/lbl now\nexpect-number Screen/lbl 999900 + delta\n"
        "expect-number Win now - 999900\n");
    EXPECT_FALSE(driver->Failed()) << driver->Failure();

    // A label one short of the sum fails, and says what it expected and found.
    message->SetText("998,801");
    // The comparison is exact. The failure gives the sum without commas and the label's text as it
    // is shown.
    Run("keep-number Win delta\nexpect-number Screen/lbl 999900 + delta\n");
    ASSERT_TRUE(driver->Failed());
    EXPECT_NE(driver->Failure().find("expected 998800"), std::string::npos) << driver->Failure();
    EXPECT_NE(driver->Failure().find("\"998,801\""), std::string::npos) << driver->Failure();
}

TEST_F(DriverTest, NumbersThatAreNotShownOrNotKeptFail) {
    struct Case {
        const char* label;
        const char* script;
        const char* needle;
    };
    // A number must be the label's whole text, and commas must part groups of three digits, so
    // "1,00" is refused rather than read as 100.
    const Case cases[] = {
        {"Stake: 100", "keep-number Screen/lbl x", "expected a number, found \"Stake: 100\""},
        {"1,00", "keep-number Screen/lbl x", "expected a number, found"},
        {"12", "expect-number Screen/lbl never + 1", "no number was kept as \"never\""},
        {"12", "keep-number Screen/btn x", "the node has no label"},
    };
    for (const Case& c : cases) {
        message->SetText(c.label);
        Run(c.script);
        ASSERT_TRUE(driver->Failed()) << c.script;
        EXPECT_NE(driver->Failure().find(c.needle), std::string::npos) << driver->Failure();
    }
}

}  // namespace
}  // namespace automation
