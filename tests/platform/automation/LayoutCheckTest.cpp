// The layout check on small screens: each fault a person would see is found, with the node and the
// rectangle named, and an accepted one passes.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <sstream>

#include "platform/automation/Driver.h"
#include "platform/automation/LayoutCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "support/EngineFixture.h"

namespace automation {
namespace {

// A lobby bar at the top of a full-screen background: a title, and a button with its picture and text.
// With the estimated metrics a 20-pixel character is 11 pixels wide, a line 20 pixels high.
class LayoutCheckTest : public testing_support::EngineFixture {
  public:
    using EngineFixture::Top;
    engine::Node* screen = nullptr;
    engine::Node* title = nullptr;
    engine::Node* button = nullptr;

    void SetUp() override {
        ui::Localization::LoadCsv("KEY,English\nHUYBO,Cancel\nOK,OK\n");
        screen = &Top("Canvas");
        screen->size = {1280, 720};
        screen->AddComponent<ui::Sprite>().SetSpriteName("bg");
        title = &Label(*screen, "lblTitle", "Tables", {0, 300});
        button = &screen->CreateChild("btnPlay");
        button->size = {200, 60};
        button->localPosition = {0, -250, 0};
        button->AddComponent<ui::Sprite>().SetSpriteName("btn_green");
        button->AddComponent<ui::Button>();
        Label(*button, "lbl", "Play", {0, 0});
        Step();
    }
    void TearDown() override {
        ui::Localization::Clear();
        EngineFixture::TearDown();
    }

    engine::Node& Label(engine::Node& parent, const std::string& name, const std::string& text,
                        engine::Vec2 at) {
        engine::Node& n = parent.CreateChild(name);
        n.size = {300, 40};
        n.localPosition = {at.x, at.y, 0};
        n.AddComponent<ui::Label>().SetText(text);
        return n;
    }

    std::vector<std::string> Found() {
        std::vector<std::string> lines;
        for (const LayoutFault& f : CheckLayout(engine)) lines.push_back(Describe(f));
        return lines;
    }
};

TEST_F(LayoutCheckTest, AScreenLaidOutWellHasNoFault) {
    EXPECT_EQ(Found(), std::vector<std::string>{});
}

// A case's description as a test name: its letters and digits.
std::string CaseName(const char* what) {
    std::string name;
    for (const char* c = what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

// Each case breaks the screen in one way and names the one fault a person would point at.
struct FaultCase {
    const char* what;
    std::function<void(LayoutCheckTest&)> breakIt;
    std::string expected;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.what;
}

class LayoutFaultTest : public LayoutCheckTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LayoutFaultTest, IsFoundWithItsNodeAndRectangle) {
    GetParam().breakIt(*this);
    EXPECT_EQ(Found(), std::vector<std::string>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutFaultTest,
    ::testing::Values(
        FaultCase{"a picture drawn over the title",
                  [](LayoutCheckTest& t) {
                      engine::Node& badge = t.screen->CreateChild("imgBadge");
                      badge.size = {80, 80};
                      badge.localPosition = {10, 300, 0};
                      badge.AddComponent<ui::Sprite>().SetSpriteName("badge");
                  },
                  "covered Canvas/lblTitle \"Tables\" [-33,290 .. 33,310] with Canvas/imgBadge [-30,260 .. "
                  "50,340]"},
        FaultCase{"the button pushed past the right edge",
                  [](LayoutCheckTest& t) {
                      t.button->localPosition = {600, -250, 0};
                  },
                  "cut Canvas/btnPlay [500,-280 .. 700,-220] past the screen's edge"},
        FaultCase{"a label pushed past the top",
                  [](LayoutCheckTest& t) {
                      t.title->localPosition = {0, 355, 0};
                  },
                  "cut Canvas/lblTitle \"Tables\" [-33,345 .. 33,365] past the screen's edge"},
        FaultCase{"a key shown in place of its text",
                  [](LayoutCheckTest& t) { t.title->GetComponent<ui::Label>()->SetText("HUYBO"); },
                  "key Canvas/lblTitle \"HUYBO\" [-28,290 .. 28,310]"},
        FaultCase{"a key the table lacks",
                  [](LayoutCheckTest& t) { t.title->GetComponent<ui::Label>()->SetText("TXT_DKTC"); },
                  "key Canvas/lblTitle \"TXT_DKTC\" [-44,290 .. 44,310]"},
        FaultCase{"colour markup printed as text",
                  [](LayoutCheckTest& t) {
                      auto* label = t.title->GetComponent<ui::Label>();
                      label->SetSupportMarkup(false);
                      label->SetText("[ff0000]Hi");
                  },
                  "markup Canvas/lblTitle \"[ff0000]Hi\" [-55,290 .. 55,310]"},
        FaultCase{"a format place nobody filled",
                  [](LayoutCheckTest& t) { t.title->GetComponent<ui::Label>()->SetText("Win {0}!"); },
                  "markup Canvas/lblTitle \"Win {0}!\" [-44,290 .. 44,310]"},
        FaultCase{
            "a second text over the title",
            [](LayoutCheckTest& t) {
                t.Label(*t.screen, "lblSub", "Rooms", {20, 295});
            },
            "overlap Canvas/lblTitle \"Tables\" [-33,290 .. 33,310] with Canvas/lblSub [-8,285 .. 48,305]"},
        FaultCase{"a plain box of a button with its text gone",
                  [](LayoutCheckTest& t) {
                      t.button->GetComponent<ui::Sprite>()->SetSpriteName("");
                      t.button->Find("lbl")->GetComponent<ui::Label>()->SetText("");
                  },
                  "unlabelled Canvas/btnPlay [-100,-280 .. 100,-220]"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return CaseName(info.param.what); });

TEST_F(LayoutCheckTest, TextAlignedLeftIsCheckedWhereItPrints) {
    // The boxes overlap, the printed texts do not: the left one prints at its box's left edge.
    auto& left = Label(*screen, "lblLeft", "Gold", {-100, 0});
    left.GetComponent<ui::Label>()->SetAlignment(ui::TextAlignment::Left);
    Label(*screen, "lblRight", "Chips", {100, 0});
    EXPECT_EQ(Found(), std::vector<std::string>{});
    // Aligned right in a box ending at 100, "Gold" prints at 56..100, into "Chips" at 72.5..127.5.
    left.localPosition = {-50, 0, 0};
    left.GetComponent<ui::Label>()->SetAlignment(ui::TextAlignment::Right);
    EXPECT_EQ(Found(), std::vector<std::string>{"overlap Canvas/lblLeft \"Gold\" [56,-10 .. 100,10] with "
                                                "Canvas/lblRight [72,-10 .. 128,10]"});
}

TEST_F(LayoutCheckTest, APictureOverTheEndOfATextCoversIt) {
    // A count badge over the end of the title "Tables" ([-33 .. 33]): its middle is clear, its last
    // letters are not.
    engine::Node& badge = screen->CreateChild("badge");
    badge.size = {20, 20};
    badge.localPosition = {25, 300, 0};
    badge.AddComponent<ui::Sprite>().SetSpriteName("bg_red_dot");
    Step();
    EXPECT_EQ(Found(), std::vector<std::string>{"covered Canvas/lblTitle \"Tables\" [-33,290 .. 33,310] with "
                                                "Canvas/badge [15,290 .. 35,310]"});
    // Beside the text it covers nothing.
    badge.localPosition = {50, 300, 0};
    Step();
    EXPECT_EQ(Found(), std::vector<std::string>{});
}

TEST_F(LayoutCheckTest, APopupBackdropHidesTheScreenUnderIt) {
    // Under the popup the lobby's title would be covered by the backdrop; a person reads the popup only.
    // The backdrop takes the taps too, so that none reaches the lobby.
    engine::Node& popup = Top("Popup");
    popup.size = {1280, 720};
    popup.AddComponent<ui::Sprite>().SetSpriteName("dim");
    popup.AddComponent<ui::Collider>();
    Label(popup, "lblMessage", "Leave the table?", {0, 300});
    EXPECT_EQ(Found(), std::vector<std::string>{});
    Label(popup, "lblMessage2", "HUYBO", {0, 0});
    EXPECT_EQ(Found(), std::vector<std::string>{"key Popup/lblMessage2 \"HUYBO\" [-28,-10 .. 28,10]"});
}

TEST_F(LayoutCheckTest, AControlHiddenUnderAFullScreenPictureThatTapsStillReachIsCovered) {
    // A table's felt drawn over the lobby's bar: the bar is out of sight, but a tap on the play button
    // still reaches it through the felt, which takes none.
    engine::Node& felt = Top("Table");
    felt.size = {1280, 720};
    felt.AddComponent<ui::Sprite>().SetSpriteName("bg_table");
    Step();
    EXPECT_EQ(Found(), std::vector<std::string>{"covered Canvas/btnPlay [-100,-280 .. 100,-220] with "
                                                "Table [-640,-360 .. 640,360]"});
    // A switch is a control as well.
    engine::Node& sound = screen->CreateChild("togSound");
    sound.size = {60, 60};
    sound.localPosition = {300, -250, 0};
    sound.AddComponent<ui::Sprite>().SetSpriteName("tog_sound");
    sound.AddComponent<ui::Toggle>();
    sound.AddComponent<ui::Collider>();
    Step();
    EXPECT_EQ(Found().size(), 2u);
    // A picture that takes the taps itself (a popup's backdrop) leaves nothing under it to press.
    felt.AddComponent<ui::Collider>();
    Step();
    EXPECT_EQ(Found(), std::vector<std::string>{});
}

TEST_F(LayoutCheckTest, OnlyTheTopModalAndWhatIsDrawnAboveItAreInPlay) {
    // A window without a backdrop leaves the lobby in play: the title under it is covered.
    engine::Node& window = Top("Window");
    window.size = {400, 200};
    window.localPosition = {0, 250, 0};
    window.AddComponent<ui::Sprite>().SetSpriteName("bg_window");
    EXPECT_EQ(Found(), std::vector<std::string>{"covered Canvas/lblTitle \"Tables\" [-33,290 .. 33,310] with "
                                                "Window [-200,150 .. 200,350]"});
    // The settings popup dims the lobby and the window; a sub-panel opened over it with its own backdrop
    // dims the popup in turn, so the popup's texts under the sub-panel are out of play.
    engine::Node& popup = Top("Popup");
    popup.size = {1280, 720};
    popup.AddComponent<ui::Sprite>().SetSpriteName("dim");
    popup.AddComponent<ui::Collider>();
    Label(popup, "lblSound", "Sound", {0, 0});
    engine::Node& languages = popup.CreateChild("PanelNgonNgu");
    engine::Node& shade = languages.CreateChild("dim");
    shade.size = {1280, 720};
    shade.AddComponent<ui::Sprite>().SetSpriteName("dim");
    shade.AddComponent<ui::Collider>();
    engine::Node& box = languages.CreateChild("bg");
    box.size = {600, 300};
    box.AddComponent<ui::Sprite>().SetSpriteName("bg_popup");
    Label(languages, "lblTitle", "Language", {0, 100});
    EXPECT_EQ(Found(), std::vector<std::string>{});
    // The sub-panel's own texts stay checked.
    Label(languages, "lblEnglish", "English", {0, 95});
    EXPECT_EQ(Found(),
              std::vector<std::string>{"overlap Popup/PanelNgonNgu/lblTitle \"Language\" [-44,90 .. 44,110] "
                                       "with Popup/PanelNgonNgu/lblEnglish [-38,85 .. 38,105]"});
}

// A mini game's window over the lobby, 400 x 200 around (0, 250): its frame is the window's picture, its
// main view takes the taps on the body. The lobby under the body is covered on purpose; what the window
// does not both draw and take stays in play.
struct FloatingWindowCase {
    const char* what;
    std::function<void(LayoutCheckTest&, engine::Node& window, engine::Node& main)> shape;
    std::vector<std::string> expected;
};

void PrintTo(const FloatingWindowCase& c, std::ostream* os) {
    *os << c.what;
}

class FloatingWindowTest : public LayoutCheckTest,
                           public ::testing::WithParamInterface<FloatingWindowCase> {};

TEST_P(FloatingWindowTest, CoversTheLobbyUnderItsBodyOnPurpose) {
    engine::Node& window = Top("Window");
    window.size = {400, 200};
    window.localPosition = {0, 250, 0};
    window.AddComponent<ui::Sprite>().SetSpriteName("bg_window");
    engine::Node& main = window.CreateChild("Main");
    main.size = {400, 200};
    main.AddComponent<ui::Collider>();
    GetParam().shape(*this, window, main);
    EXPECT_EQ(Found(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FloatingWindowTest,
    ::testing::Values(
        FloatingWindowCase{
            "the lobby's title under the body", [](LayoutCheckTest&, engine::Node&, engine::Node&) {}, {}},
        // The title "Tables" ([-33 .. 33]) with only its end under the window moved aside.
        FloatingWindowCase{"the end of the lobby's title under the body",
                           [](LayoutCheckTest&, engine::Node& window, engine::Node&) {
                               window.localPosition = {210, 250, 0};
                           },
                           {}},
        FloatingWindowCase{"the window's own text over the lobby's title",
                           [](LayoutCheckTest& t, engine::Node&, engine::Node& main) {
                               t.Label(main, "LblIdVan", "#501", {20, 45});
                           },
                           {}},
        FloatingWindowCase{"a body that lets the taps through",
                           [](LayoutCheckTest&, engine::Node&, engine::Node& main) {
                               main.GetComponent<ui::Collider>()->SetColliderEnabled(false);
                           },
                           {"covered Canvas/lblTitle \"Tables\" [-33,290 .. 33,310] with Window [-200,150 .. "
                            "200,350]"}},
        FloatingWindowCase{"the main view hidden while a sub-view without a collider shows",
                           [](LayoutCheckTest&, engine::Node& window, engine::Node& main) {
                               main.SetActive(false);
                               engine::Node& ranking = window.CreateChild("PanelXepHang");
                               ranking.size = {400, 200};
                           },
                           {"covered Canvas/lblTitle \"Tables\" [-33,290 .. 33,310] with Window [-200,150 .. "
                            "200,350]"}},
        FloatingWindowCase{"a click catcher whose picture holds only part of it",
                           [](LayoutCheckTest&, engine::Node& window, engine::Node& main) {
                               window.size = {100, 100};
                               main.localPosition = {0, 0, 0};
                           },
                           {"covered Canvas/lblTitle \"Tables\" [-33,290 .. 33,310] with Window [-50,200 .. "
                            "50,300]"}},
        FloatingWindowCase{
            "two notices drawn above the window meet over its body",
            [](LayoutCheckTest& t, engine::Node&, engine::Node&) {
                engine::Node& notices = t.Top("Notices");
                t.Label(notices, "lblWon", "Won", {0, 250});
                t.Label(notices, "lblLost", "Lost", {10, 245});
            },
            {"overlap Notices/lblWon \"Won\" [-16,240 .. 16,260] with Notices/lblLost [-12,235 .. "
             "32,255]"}},
        FloatingWindowCase{
            "the window's text past its body over a lobby text",
            [](LayoutCheckTest& t, engine::Node&, engine::Node& main) {
                t.Label(*t.screen, "lblNews", "News", {0, 135});
                t.Label(main, "LblThongbao", "Wait", {10, -112});
            },
            {"overlap Canvas/lblNews \"News\" [-22,125 .. 22,145] with Window/Main/LblThongbao "
             "[-12,128 .. 32,148]"}}),
    [](const ::testing::TestParamInfo<FloatingWindowCase>& info) { return CaseName(info.param.what); });

TEST_F(LayoutCheckTest, AWindowFoldedToNothingCoversNothing) {
    // A mini game's window folded away while its round goes on is still in the tree, drawn nowhere.
    engine::Node& window = Top("Window");
    window.localScale = {0, 0, 1};
    engine::Node& card = window.CreateChild("card");
    card.size = {130, 190};
    card.AddComponent<ui::Sprite>().SetSpriteName("card");
    EXPECT_EQ(Found(), std::vector<std::string>{});
}

TEST_F(LayoutCheckTest, AHiddenOrTransparentNodeIsNotChecked) {
    engine::Node& gone = Label(*screen, "lblGone", "HUYBO", {0, 300});
    gone.SetActive(false);
    engine::Node& faded = Label(*screen, "lblFaded", "TXT_X", {0, 300});
    faded.GetComponent<ui::Label>()->SetColor({1, 1, 1, 0});
    EXPECT_EQ(Found(), std::vector<std::string>{});
}

class LayoutAllowancesTest : public ::testing::Test {
  protected:
    LayoutFault overlap{
        LayoutFault::Kind::Overlap, "Canvas/Seat3/lblName", "Canvas/Seat3/lblMoney", "Ann", {}, {}};
};

TEST_F(LayoutAllowancesTest, AnAcceptedFaultPassesOnItsShotOnly) {
    LayoutAllowances list;
    std::string error;
    ASSERT_TRUE(list.LoadJson(R"({"shots": {"poker-hand/table": [
        {"kind": "overlap", "path": "Canvas/Seat*/lblName", "other": "Canvas/Seat*/lblMoney",
         "reason": "the seat's name sits on its money until the seats are laid out again"}]}})",
                              error))
        << error;
    EXPECT_TRUE(list.Accepts("poker-hand/table", overlap));
    EXPECT_FALSE(list.Accepts("poker-hand/lobby", overlap));
    LayoutFault other = overlap;
    other.other = "Canvas/Seat3/imgAvatar";
    EXPECT_FALSE(list.Accepts("poker-hand/table", other));
    LayoutFault covered = overlap;
    covered.kind = LayoutFault::Kind::Covered;
    EXPECT_FALSE(list.Accepts("poker-hand/table", covered));
}

TEST_F(LayoutAllowancesTest, AListThatExplainsNothingIsRefused) {
    struct Case {
        const char* json;
        const char* error;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"shots": {"a/b": [{"kind": "cut", "path": "X"}]}})",
              "shot a/b: every entry needs a kind, a path and a reason"},
             {R"({"shots": {"a/b": {"kind": "cut"}}})", "shot a/b: expected a list of entries"},
             {R"([1, 2])", "expected {\"shots\": {NAME: [entries]}}"},
             {R"({"shots": )", "expected {\"shots\": {NAME: [entries]}}"},
         }) {
        LayoutAllowances list;
        std::string error;
        EXPECT_FALSE(list.LoadJson(c.json, error)) << c.json;
        EXPECT_EQ(error, c.error);
    }
}

TEST(LayoutPatternTest, StarsMatchAnyRun) {
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    };
    for (const Case& c : std::vector<Case>{{"*", "", true},
                                           {"Canvas/*/lbl", "Canvas/Seat1/lbl", true},
                                           {"Canvas/*/lbl", "Canvas/Seat1/lblName", false},
                                           {"*lbl*", "Canvas/Seat1/lblName", true},
                                           {"a*b*c", "aXbYbZc", true},
                                           {"a*b*c", "aXcYb", false},
                                           {"Canvas", "Canvas/x", false}}) {
        EXPECT_EQ(MatchesPattern(c.pattern, c.text), c.match) << c.pattern << " / " << c.text;
    }
}

// The check rides every screenshot of a run: an unaccepted fault fails the shot with its list.
TEST_F(LayoutCheckTest, AShotFailsOnAFaultTheListDoesNotAccept) {
    title->GetComponent<ui::Label>()->SetText("HUYBO");
    auto run = [&](const std::string& accepted) {
        auto list = std::make_shared<LayoutAllowances>();
        std::string error;
        EXPECT_TRUE(list->LoadJson(accepted, error)) << error;
        std::ostringstream out, errors;
        DriverOptions o;
        o.out = &out;
        o.errors = &errors;
        o.scriptName = "/x/lobby-check.txt";
        o.screenshot = [](const std::string&) { return true; };
        o.layoutCheck = list;
        Driver driver(engine, ParseScript("shot lobby\n"), o);
        for (int i = 0; i < 10 && !driver.Done(); ++i) Step();
        return driver.Failed() ? driver.Failure() : std::string("passed");
    };
    EXPECT_EQ(
        run(R"({"shots": {}})"),
        "/x/lobby-check.txt:1: shot lobby-check/lobby: the layout check found 1 fault (accept one in the "
        "layout list only with its reason):\n  key Canvas/lblTitle \"HUYBO\" [-28,290 .. 28,310]");
    EXPECT_EQ(run(R"({"shots": {"lobby-check/lobby": [{"kind": "key", "path": "Canvas/lblTitle",
                  "reason": "the title's key is mended elsewhere"}]}})"),
              "passed");
}

}  // namespace
}  // namespace automation
