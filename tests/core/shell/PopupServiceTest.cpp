// The back key's quit question, the shared popup's buttons, the toast, the notice bar and the ticker.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "core/app/ClientConfig.h"
#include "core/app/SupportPage.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/popups/Popup_OnTop.h"
#include "core/popups/Popup_TBTucThoi.h"
#include "core/shell/ShellFixture.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Localization.h"
#include "support/LogCapture.h"

namespace {

using core::PopupController;

// Checks the messages laid over any screen: the quit question, the shared popup, toasts, the
// notice bar and the ticker. Tests press keys or buttons, or call the static entry points, and
// then let simulated time run to just before and just after a deadline, so durations are bounded
// from both sides. The popup, toast, bar and ticker are single nodes under Global that are reused
// for each message, so many tests look for leftovers of the previous one: callbacks, queued texts,
// sizes or timers.
class PopupServiceTest : public shell_test::ShellFixture {
  protected:
    void PressBack() {
        // The key press is only reported here; the frame that follows lets the application act on
        // it.
        ui::InputSystem::For(engine).KeyPressed(ui::Key::Back);
        Step();
    }
    void Click(const std::string& path) { Node(path).GetComponent<ui::Button>()->Click(); }
    // Leaves out what a test does not name: a callback that is not given stays empty, and the
    // title is a fixed "t".
    static void Ask(const std::string& content, PopupController::Callback onOk = {},
                    PopupController::Callback onCancel = {}) {
        PopupController::Question q;
        q.content = content;
        q.title = "t";
        q.onOk = std::move(onOk);
        q.onCancel = std::move(onCancel);
        PopupController::Ask(std::move(q));
    }
};

TEST_F(PopupServiceTest, BackKeyAsksToQuitOnlyOnTheFirstScreenAndNotOverLoadingAndPopup) {
    struct Case {
        const char* what;
        core::ManHinh screen;
        bool loading;
        bool popup;
        bool asks;
    };
    using core::ManHinh;
    // Loading alone does not hold the question back; loading together with an open popup does.
    // Inner screens and the game menu do not ask at all.
    const Case cases[] = {
        {"first screen", ManHinh::DangNhap, false, false, true},
        {"loading panel alone", ManHinh::DangNhap, true, false, true},
        {"loading panel and popup", ManHinh::DangNhap, true, true, false},
        {"an inner screen (events)", ManHinh::SuKien, false, false, false},
        {"the game menu", ManHinh::MenuGame, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::SaveData::GetInstance().setCurScreen(c.screen);
        global().ActiveLoading(c.loading);
        Node("Global/PanelPopup").SetActive(c.popup);
        // A marker: if it is still there after the key press, the popup was not refilled, even in
        // the case where it was open already.
        Node("Global/PanelPopup/lblTitle").GetComponent<ui::Label>()->SetText("before");
        PressBack();
        EXPECT_EQ(Shown("Global/PanelPopup"), c.asks || c.popup);
        if (c.asks) {
            EXPECT_EQ(TextOf("Global/PanelPopup/lblTitle"), "QUIT GAME");
            EXPECT_EQ(TextOf("Global/PanelPopup/lblContent"), "Do you want to quit the game?");
            EXPECT_EQ(TextOf("Global/PanelPopup/btnOk/lblOk"), "Quit");
            EXPECT_EQ(TextOf("Global/PanelPopup/btnCancel/lblCancel"), "Cancel");
            EXPECT_TRUE(Shown("Global/PanelPopup/btnX"));
        } else {
            EXPECT_EQ(TextOf("Global/PanelPopup/lblTitle"), "before");
        }
        // Both are put back so the next case starts from a closed popup and no loading panel.
        Node("Global/PanelPopup").SetActive(false);
        global().ActiveLoading(false);
    }
    // Five presses later nothing has quit: the key merely asks, and the button decides.
    EXPECT_FALSE(engine.QuitRequested());
}

TEST_F(PopupServiceTest, QuitQuestionOkEndsTheApplicationAndCancelDoesNot) {
    PressBack();
    Click("Global/PanelPopup/btnCancel");
    EXPECT_FALSE(Shown("Global/PanelPopup"));
    EXPECT_FALSE(engine.QuitRequested());
    // Asks again after a cancel, so the first answer must not have used up the question.
    PressBack();
    Click("Global/PanelPopup/btnOk");
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(PopupServiceTest, ClosedQuestionLeavesNoCallbackForTheNextQuestionsOk) {
    int quits = 0, logouts = 0;
    Ask(
        "q", [&] { ++quits; }, [&] { ++logouts; });
    // The X answers neither yes nor no: it closes the popup and runs neither callback.
    Click("Global/PanelPopup/btnX");
    EXPECT_FALSE(Shown("Global/PanelPopup"));
    EXPECT_EQ(quits + logouts, 0);

    // A notice that sets no callbacks of its own.
    Ask("notice");
    // Ok and Cancel are tried on separate notices, since each click closes the popup and either
    // slot might still hold an old callback.
    Click("Global/PanelPopup/btnOk");
    Ask("notice");
    Click("Global/PanelPopup/btnCancel");
    EXPECT_EQ(quits, 0) << "the dismissed question's quit must not run";
    EXPECT_EQ(logouts, 0);
}

TEST_F(PopupServiceTest, ButtonsRunTheirCallbackOnceAndContentPlacesTheButtons) {
    std::vector<std::string> ran;
    Ask(
        "c", [&] { ran.push_back("ok"); }, [&] { ran.push_back("cancel"); });
    // The messenger button takes the place of Cancel. The SetContent call that follows has to undo
    // this, and with false as its last argument it hides the X as well.
    PopupController::ActiveMessenger(true);
    EXPECT_TRUE(Shown("Global/PanelPopup/btnMessenger"));
    EXPECT_FALSE(Shown("Global/PanelPopup/btnCancel"));

    PopupController::SetContent("again", "t", false);
    EXPECT_FALSE(Shown("Global/PanelPopup/btnX"));
    EXPECT_FALSE(Shown("Global/PanelPopup/btnMessenger"));
    EXPECT_TRUE(Shown("Global/PanelPopup/btnCancel"));
    // Two visible buttons sit 170 units to either side of the centre, Ok on the right.
    EXPECT_EQ(Node("Global/PanelPopup/btnOk").localPosition, (engine::Vec3{170, -190, 0}));
    EXPECT_EQ(Node("Global/PanelPopup/btnCancel").localPosition, (engine::Vec3{-170, -190, 0}));

    // The callbacks given to Ask are still in place after SetContent, which changes texts and
    // buttons only. The direct calls below bypass the buttons, so it is the popup itself that must
    // drop a callback once it has run.
    Click("Global/PanelPopup/btnOk");
    global().panelPopup->clickOk();  // each callback runs once
    global().panelPopup->clickCancel();
    global().panelPopup->clickCancel();
    EXPECT_EQ(ran, (std::vector<std::string>{"ok", "cancel"}));
}

TEST_F(PopupServiceTest, MessengerOpensTheSupportPageOrPageFive) {
    auto* links = dynamic_cast<services::RecordingLinkOpener*>(&services::Registry::Get().links());
    ASSERT_NE(links, nullptr);
    auto& save = core::SaveData::GetInstance();
    save.clientConfig = std::make_shared<core::ClientConfig>();
    // An empty configuration leads to the popup's own fallback, page 5.
    global().panelPopup->Messenger();
    // The blanks and the newline are trimmed before the name becomes part of the address.
    save.clientConfig->UserFanpageFb = "  hallsupport \n";
    global().panelPopup->Messenger();
    save.clientConfig->UserFanPagePro = "prizes";
    // With the check answering true, the other page is used although the first one is still set.
    core::PopupController::checkConfig = [] { return true; };
    global().panelPopup->Messenger();
    // The hook is static, so it is removed before other tests can see it.
    core::PopupController::checkConfig = nullptr;
    EXPECT_EQ(links->opened, (std::vector<std::string>{"https://m.me/5", "https://m.me/hallsupport",
                                                       "https://m.me/prizes"}));
}

TEST_F(PopupServiceTest, EverySupportEntryButThePopupFallsBackToPageFour) {
    auto& save = core::SaveData::GetInstance();
    save.clientConfig = std::make_shared<core::ClientConfig>();
    // Blanks alone count as no page, so the fallback is used.
    save.clientConfig->UserFanpageFb = " \t";
    struct Case {
        std::string_view fallback;
        bool exchangeOpen;
        const char* page;
    };
    const Case cases[] = {
        {core::kFallbackSupportPage, false, "4"},
        {core::kFallbackSupportPage, true, "4"},
        {core::kPopupFallbackSupportPage, false, "5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::SupportPage(c.exchangeOpen, c.fallback), c.page) << c.fallback;
    save.clientConfig->UserFanPagePro = "prizes";
    // The second page counts only while the exchange is open; with it closed the same
    // configuration falls back to page 4.
    EXPECT_EQ(core::SupportPage(true, core::kFallbackSupportPage), "prizes");
    EXPECT_EQ(core::SupportPage(false, core::kFallbackSupportPage), "4");
}

TEST_F(PopupServiceTest, ASupportPageNothingCanOpenShowsItsAddressInstead) {
    auto* links = dynamic_cast<services::RecordingLinkOpener*>(&services::Registry::Get().links());
    ASSERT_NE(links, nullptr);
    auto& toast = *global().panelPopupToast;
    core::OpenSupportConversation("hallsupport");
    EXPECT_FALSE(toast.Showing());  // opened: nothing to say
    // Makes the opener report failure, so the address has to be shown for the player to read.
    links->failLaunch = true;
    core::OpenSupportConversation("hallsupport");
    links->failLaunch = false;
    ASSERT_TRUE(toast.Showing());
    EXPECT_EQ(toast.Text(), "Support: https://m.me/hallsupport");
    // Half a second before the end the toast is still up; the next second carries it half a second
    // past the end.
    Run(core::kSupportAddressSeconds - 0.5);
    EXPECT_TRUE(toast.Showing());
    Run(1);
    EXPECT_FALSE(toast.Showing());
}

TEST_F(PopupServiceTest, RefusedFormCheckShowsItsKeyAsAToastForItsTime) {
    auto& toast = *global().panelPopupToast;
    EXPECT_TRUE(core::Tool::Accepted(core::ToolFormat::ValidateUsername("player01")));
    EXPECT_FALSE(toast.Showing());
    // Starts with a digit, which the check refuses; the result carries the text key and the
    // display time that the toast uses.
    const core::CheckResult refused = core::ToolFormat::ValidateUsername("1abcde");
    EXPECT_FALSE(core::Tool::Accepted(refused));
    EXPECT_TRUE(toast.Showing());
    EXPECT_EQ(toast.Text(), ui::Localization::Get("USERNAME_BAT_DAU_CHU_SO"));
    // Uses the time from the result itself, plus a little slack for the frame that hides the
    // toast.
    Run(refused.seconds + 0.2);
    EXPECT_FALSE(toast.Showing());
}

TEST_F(PopupServiceTest, TwoToastsShowForTheirOwnTimeThenOneSecond) {
    auto& toast = *global().panelPopupToast;
    // Both ask for two seconds, but the second has to wait. The first is up at 1.9 and replaced by
    // 2.1; the second still shows at 2.95 and is gone by 3.15, so the queued toast got about one
    // second and not its own two.
    core::Tool::SetMessage("first", 2);
    core::Tool::SetMessage("second", 2);
    EXPECT_TRUE(toast.Showing());
    EXPECT_EQ(toast.Text(), "first");
    Run(1.9);
    EXPECT_EQ(toast.Text(), "first");
    Run(0.2);
    EXPECT_TRUE(toast.Showing());
    EXPECT_EQ(toast.Text(), "second");
    Run(0.85);
    EXPECT_TRUE(toast.Showing());
    Run(0.2);
    EXPECT_FALSE(toast.Showing());
    // The queue is empty and the toast is free again; if this stayed false, later messages would
    // wait for good.
    EXPECT_TRUE(toast.canShow);
}

TEST_F(PopupServiceTest, AQuestionLetsGoOfTheToastsBeforeItAndNotOfOnesAfter) {
    auto& toast = *global().panelPopupToast;
    core::Tool::SetMessage("Registration failed.", 1);
    // This one queues behind the first, so the question has both a visible toast and a waiting
    // text to drop.
    core::Tool::SetMessage("waiting", 1);
    Run(0.5);
    Ask("Wrong account or password.");
    EXPECT_FALSE(toast.Showing()) << "the stale toast lay on the question's text";
    EXPECT_TRUE(toast.canShow);

    // A refusal toasted while the question is open is news: it shows for its whole time, and neither the
    // stale toast's hide nor the text that waited behind it comes up in its place.
    Run(0.2);
    core::Tool::SetMessage("fresh", 1);
    EXPECT_EQ(toast.Text(), "fresh");
    // 1.2 seconds after the first toast, whose hide was due at 1.0. Had that timer survived, it
    // would have taken the fresh toast away here.
    Run(0.5);
    EXPECT_TRUE(toast.Showing());
    EXPECT_EQ(toast.Text(), "fresh");
    Run(0.6);
    EXPECT_FALSE(toast.Showing());
    Run(1.5);
    EXPECT_FALSE(toast.Showing()) << "the text that waited before the question must not come up over it";
    // The question itself stays open throughout; dropping toasts works in one direction only.
    EXPECT_TRUE(Shown("Global/PanelPopup"));
}

TEST_F(PopupServiceTest, EmptyToastsShowNothingAndANoneEntryDoesNotBlockTheQueue) {
    auto& toast = *global().panelPopupToast;
    core::Tool::SetMessage("", 2);
    EXPECT_FALSE(toast.Showing());
    EXPECT_TRUE(toast.canShow);

    // A missing text still occupies the toast for its second, unlike the empty string above, which
    // is ignored outright.
    toast.ShowMessage(std::nullopt, 1, {0, 0, 0});
    EXPECT_FALSE(toast.Showing()) << "the hide is scheduled, nothing shows";
    EXPECT_FALSE(toast.canShow);
    Run(1.1);
    EXPECT_TRUE(toast.canShow) << "a none entry must not keep the toast busy for ever";
    core::Tool::SetMessage("after", 1);
    EXPECT_TRUE(toast.Showing());
    EXPECT_EQ(toast.Text(), "after");
    // The toast sits where its message asked, which for a plain message is the centre.
    EXPECT_EQ(toast.node().localPosition, (engine::Vec3{0, 0, 0}));
}

TEST_F(PopupServiceTest, AShortToastLeavesTheBettingDoorsTotalsBesideItsBand) {
    // Where the tables put their stake toasts, and the centres of the door totals around them (the
    // four-door table's own-stake row of B and C; the even and odd doors' odds and own stake).
    struct Case {
        const char* what;
        engine::Vec3 at;
        std::vector<engine::Vec2> totals;
    };
    // Coordinates are measured from the middle of the screen, so each table has totals mirrored
    // left and right of the toast.
    const Case cases[] = {
        {"four doors, the shared toast", {0, 0, 0}, {{-120, 7}, {120, 7}}},
        {"even and odd", {0, 80, 0}, {{-245, 100}, {-245, 57}, {245, 100}, {245, 57}}},
    };
    auto& toast = *global().panelPopupToast;
    engine::Node& band = Node("Global/PanelPopupToast/Toast/background");
    engine::Node& text = Node("Global/PanelPopupToast/Toast/lblContent");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        toast.ShowMessage(ui::Localization::Get("moidatcuoc"), 1, c.at);
        ASSERT_TRUE(toast.Showing());
        EXPECT_EQ(toast.Text(), "Place your stake");
        // The size must stay at 22, so the toast may not keep clear of the totals by shrinking its
        // text.
        EXPECT_EQ(text.GetComponent<ui::Label>()->PrintedFontSize(), 22) << "the text is not squeezed";
        EXPECT_GT(band.size.x, text.size.x);
        EXPECT_GT(band.size.y, text.size.y);
        // Band and text are both tested, since either of them could cover a number. With the toast
        // at the centre, a total at x = 120 demands a band that reaches less than 120 units to
        // each side.
        for (const engine::Vec2& total : c.totals) {
            EXPECT_FALSE(ui::ContainsWorldPoint(band, total)) << total.x << "," << total.y;
            EXPECT_FALSE(ui::ContainsWorldPoint(text, total)) << total.x << "," << total.y;
        }
        Run(1.1);
        EXPECT_FALSE(toast.Showing());
    }
}

TEST_F(PopupServiceTest, ALongToastFillsTheWholeBandAndTheNextShortOneHugsItsTextAgain) {
    engine::Node& band = Node("Global/PanelPopupToast/Toast/background");
    engine::Node& text = Node("Global/PanelPopupToast/Toast/lblContent");
    std::string longText;
    // Eight copies of 27 characters, 216 in all, enough to need more than one line.
    for (int i = 0; i < 8; ++i) longText += "The time to stake is over. ";
    core::Tool::SetMessage(longText, 1);
    EXPECT_GT(text.GetComponent<ui::Label>()->PrintedLines().size(), 1u) << "wrapped in the template's width";
    EXPECT_EQ(text.size, (engine::Vec2{660, 56}));
    // 20 units wider and 12 higher than the text's 660 by 56.
    EXPECT_EQ(band.size, (engine::Vec2{680, 68})) << "the text and its padding";
    Run(1.1);
    core::Tool::SetMessage("OK", 1);
    // The node is reused, so its size has to be worked out anew; otherwise the short text would
    // sit in the wide band of the message before.
    EXPECT_LT(band.size.x, 100);
    EXPECT_LT(band.size.y, 70);
    EXPECT_EQ(text.GetComponent<ui::Label>()->PrintedLines(), (std::vector<std::string>{"OK"}));
}

TEST_F(PopupServiceTest, NoticeBarSlidesInAndLeavesAfterFiveSeconds) {
    auto* bar = Node("Global/PopupOnTop").GetComponent<core::Popup_OnTop>();
    auto& anchor = Node("Global/PopupOnTop/panelThongBao/Anchor");
    // A leftover child that the new notice has to clear; the count is checked after a frame, when
    // the removal has taken effect.
    anchor.CreateChild("old extra");
    bar->SetContentShow("Big win at table 12");
    Step();
    EXPECT_EQ(anchor.ChildCount(), 0u);
    auto& panel = Node("Global/PopupOnTop/panelThongBao");
    auto& shade = Node("Global/PopupOnTop/background");
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(shade.ActiveSelf());
    EXPECT_EQ(TextOf("Global/PopupOnTop/panelThongBao/lblContent"), "Big win at table 12");
    Run(1.1);
    EXPECT_FLOAT_EQ(panel.localPosition.y, core::Popup_OnTop::kShownY);
    // About 4.9 seconds after the call the bar is still active, and 0.3 seconds later it is not.
    // The panel stays visible at that point because it is sliding back, and it is switched off
    // once it has reached the hidden position.
    Run(3.8);
    EXPECT_TRUE(bar->active);
    Run(0.3);
    EXPECT_FALSE(bar->active);
    EXPECT_TRUE(panel.ActiveSelf());
    Run(1.1);
    EXPECT_FLOAT_EQ(panel.localPosition.y, core::Popup_OnTop::kHiddenY);
    EXPECT_FALSE(panel.ActiveSelf());
    // The bar's shade goes with it: left behind it darkened the lobby's top bar for good.
    EXPECT_FALSE(shade.ActiveSelf());
}

// The frame of every template that opens as a modal panel (those that dim the whole screen under them).
std::vector<std::string> ModalPanelTemplates() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::Resources::AssetDir() / "ui" / "prefabs")) {
        const auto doc = engine::Resources::Load(entry.path());
        if (!doc) continue;
        // Templates come in two shapes, with the tree under "root" or directly at the top; both
        // are read the same way.
        const nlohmann::json& root = doc->contains("root") ? (*doc)["root"] : *doc;
        for (const auto& child : root.value("children", nlohmann::json::array()))
            if (child.value("name", "") == "dim" &&
                child.value("size", nlohmann::json::array()) == nlohmann::json::array({1280, 720}))
                names.push_back(entry.path().stem().string());
    }
    // Directory order is not defined, so sorting keeps the order of the checks the same on each
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PopupServiceTest, NoticeBarRestsOnTheScreenAboveEveryModalPanelsParts) {
    const std::vector<std::string> panels = ModalPanelTemplates();
    // The loop below passes trivially on an empty list, so a minimum count guards against a search
    // that finds nothing.
    ASSERT_GE(panels.size(), 10u) << "the mail, settings, profile... panels";
    auto* bar = Node("Global/PopupOnTop").GetComponent<core::Popup_OnTop>();
    bar->SetContentShow("Your mail has been sent.");
    // The bar has finished its slide by now and is still within its five seconds, and no time runs
    // after this, so it rests in place for all the comparisons.
    Run(1.1);
    engine::Node& band = Node("Global/PopupOnTop/panelThongBao");
    engine::Node& shade = Node("Global/PopupOnTop/background");
    const engine::Vec3 at = band.WorldPosition();
    // Positions are node centres, so half the height leads to the edges. The screen is 720 high
    // with its origin in the middle, which puts the top edge at 360.
    const float top = at.y + band.size.y / 2, bottom = at.y - band.size.y / 2;
    EXPECT_LE(top, 360) << "cut by the top edge";
    EXPECT_LE(shade.WorldPosition().y + shade.size.y / 2, 360);
    EXPECT_GE(TextOf("Global/PopupOnTop/panelThongBao/lblContent").size(), 1u);
    EXPECT_EQ(Node("Global/PopupOnTop/panelThongBao/lblContent").GetComponent<ui::Label>()->ContentScale(), 1)
        << "the notice is read at its own size";
    engine::Node& holder = engine.SceneRoot().CreateChild("panels");
    for (const std::string& name : panels) {
        SCOPED_TRACE(name);
        engine::Node* panel = engine::Resources::Instantiate(name, holder);
        ASSERT_NE(panel, nullptr);
        panel->localPosition = {0, 0, 0};
        std::vector<const engine::Node*> parts;
        // Collects the visible parts at any depth. An inactive node or a "dim" is skipped along
        // with all that is under it, since the dim fills the whole screen and would always reach
        // the notice.
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
            for (const auto& child : n.Children()) {
                if (!child->ActiveSelf() || child->Name() == "dim") continue;
                parts.push_back(child.get());
                walk(*child);
            }
        };
        walk(*panel);
        for (const engine::Node* part : parts) {
            const float partTop =
                part->WorldPosition().y + part->size.y * std::fabs(part->WorldScale().y) / 2;
            // Two units of overlap are let through, both for the band and for the shade.
            EXPECT_LE(partTop, bottom + 2) << part->Path() << " lies under the notice";
            EXPECT_LE(partTop, shade.WorldPosition().y - shade.size.y / 2 + 2) << part->Path();
        }
        panel->Destroy();
    }
}

TEST_F(PopupServiceTest, TickerOfCountZeroScrollsForTenSeconds) {
    auto* ticker = Node("Global/PopupTBTucThoi").GetComponent<core::Popup_TBTucThoi>();
    // A count of zero means no copies, so the label is empty, yet the ticker still opens and runs
    // its shortest time.
    ticker->ThietLapNoiDungThongBaoTucThoi("Maintenance at noon", 0);
    EXPECT_EQ(TextOf("Global/PopupTBTucThoi/Ticker/lblContent"), "");
    auto& box = *ticker->Ticker();
    EXPECT_TRUE(box.ActiveSelf());
    Run(1.1);
    EXPECT_FLOAT_EQ(box.localPosition.y, 160);
    // The box needs about one second to come in and scrolls for ten. At 9.8 seconds it is still in
    // place, at 11.1 it is moving out, and at 12.1 it is hidden.
    Run(8.7);
    EXPECT_FLOAT_EQ(box.localPosition.y, 160) << "still scrolling";
    Run(1.3);
    EXPECT_GT(box.localPosition.y, 160) << "on its way back";
    Run(1.0);
    EXPECT_FALSE(box.ActiveSelf());
}

TEST_F(PopupServiceTest, TickerRepeatsTheTextAndScrollsLongerForWiderText) {
    auto* ticker = Node("Global/PopupTBTucThoi").GetComponent<core::Popup_TBTucThoi>();
    ticker->ThietLapNoiDungThongBaoTucThoi("Hi", 2);
    const std::string gap(27, ' ');
    // Each copy is followed by 27 blanks, the last one too.
    EXPECT_EQ(TextOf("Global/PopupTBTucThoi/Ticker/lblContent"), "Hi" + gap + "Hi" + gap);
    EXPECT_DOUBLE_EQ(core::Popup_TBTucThoi::ScrollSeconds(0), 10);
    EXPECT_DOUBLE_EQ(core::Popup_TBTucThoi::ScrollSeconds(2000), 27);
}

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST_F(PopupServiceTest, TickerBoundsTheServersCountAndLengthAndLogsTheCut) {
    auto* ticker = Node("Global/PopupTBTucThoi").GetComponent<core::Popup_TBTucThoi>();
    const std::string gap(27, ' ');
    const std::string x300(300, 'x'), x100(100, 'x'), z973(973, 'z');
    struct Case {
        const char* what;
        std::string text;
        int count;
        std::string shown;
        bool logged;
    };
    // Two limits apply: at most five copies and at most 1000 units, blanks included. A text of 300
    // takes 327 per copy, so three make 981 and a fourth would make 1308. 973 + 27 is exactly 1000
    // and passes uncut. The three-byte letter is counted as one unit and kept whole, so 973 of
    // them remain. Anything shortened is logged; a negative count just shows nothing.
    const Case cases[] = {
        {"a count no ticker can show", "Hi", 2'000'000'000, Repeat("Hi" + gap, 5), true},
        {"the copies that fit in 1000 units", x300, 5, Repeat(x300 + gap, 3), true},  // 3 x 327 units
        {"five copies within the bound", x100, 5, Repeat(x100 + gap, 5), false},
        {"exactly the bound", z973, 1, z973 + gap, false},
        {"one copy too long is cut", std::string(2000, 'y'), 3, std::string(973, 'y') + gap, true},
        {"cut between characters", Repeat("\xE1\xBA\xBF", 990), 1, Repeat("\xE1\xBA\xBF", 973) + gap, true},
        {"a negative count", "Hi", -4, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case and before the call, so a message from an earlier case cannot
        // satisfy the check.
        testing_support::LogCapture log;
        ticker->ThietLapNoiDungThongBaoTucThoi(c.text, c.count);
        EXPECT_EQ(TextOf("Global/PopupTBTucThoi/Ticker/lblContent"), c.shown);
        // The log entry must name the count as the server sent it, not the number of copies shown.
        EXPECT_EQ(log.Has({"ticker", std::to_string(c.count)}), c.logged);
        Run(200);  // the longest ticker is gone well before
        EXPECT_FALSE(ticker->Ticker()->ActiveSelf());
    }
}

}  // namespace
