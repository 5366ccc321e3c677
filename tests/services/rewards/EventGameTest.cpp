// The events popup: the notice answer through the dispatch, its counters and tabs, and what each notice's
// button opens.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "net/DispatchFixture.h"
#include "platform/ui/Input.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "services/rewards/GiftEventFixture.h"
#include "services/rewards/Item_SuKien.h"
#include "services/rewards/Popup_EventGame.h"

namespace {

using namespace rewards_test;

// Feeds notice answers with code 10 into the dispatch and checks what the events popup shows,
// sends and opens in response. A test describes its notices as Notice values, Json turns them into
// the answer's text, and Answer feeds that with the tab and counters and runs a few frames.
// Notices and One read the laid-out items back, so they make sense after an answer. The tests then
// click or toggle and look at the loopback server, the analytics, the link opener and hall's
// calls.
struct Notice {
    int kind;
    std::string title, text, link, data;
};

// Nothing is escaped, so a quote or backslash in a notice's text would break the JSON. The size
// test works as the first-item check: out holds just the bracket until a notice is added, and an
// empty list gives [].
std::string Json(const std::vector<Notice>& notices) {
    std::string out = "[";
    for (const Notice& n : notices) {
        if (out.size() > 1) out += ",";
        out += "{\"LoaiThongBao\":" + std::to_string(n.kind) + ",\"TieuDe\":\"" + n.title +
               "\",\"NoiDung\":\"" + n.text + "\",\"LinkTai\":\"" + n.link + "\",\"Data\":\"" + n.data +
               "\"}";
    }
    return out + "]";
}

class EventGameTest : public GiftEventFixture {
  protected:
    rewards::Popup_EventGame* Popup() { return panelSuKien->GetComponent<rewards::Popup_EventGame>(); }

    // The notice answer for `tab`, through the dispatch; frames until the notices are laid out.
    void Answer(uint8_t tab, int32_t gifts, std::optional<int32_t> personal, size_t events,
                const std::string& json) {
        // The events go in as zero bytes, and the tests vary just how many there are. Key 8 is
        // left out when personal is empty, so an absent count can be told from a count of zero.
        Params p{{1, Value(Bytes(events, 0))}, {5, Value(json)}, {6, Value(tab)}, {7, Value(gifts)}};
        if (personal) p.Set(8, Value(*personal));
        Feed(10, std::move(p));
        Run(0.05);
    }
    // Items already marked for destruction are passed over, so leftovers of an earlier answer are
    // not counted. The order is that of the grid's children.
    std::vector<rewards::Item_SuKien*> Notices() {
        std::vector<rewards::Item_SuKien*> items;
        for (const auto& child : Popup()->GridEvent->Children())
            if (!child->PendingDestroy()) items.push_back(child->GetComponent<rewards::Item_SuKien>());
        return items;
    }
    // The only notice of a one-notice answer on `tab`.
    rewards::Item_SuKien* One(uint8_t tab, const Notice& notice) {
        // One event is enough for the popup to show without gifts. A number of items other than
        // one gives null, so callers assert first.
        Answer(tab, 0, {}, 1, Json({notice}));
        const auto items = Notices();
        return items.size() == 1 ? items[0] : nullptr;
    }
    static bool CountShown(ui::Label* label) { return label->node().ActiveSelf(); }
    static float TextHeight(rewards::Item_SuKien& item) { return item.lblNoiDung->PrintedSize().y; }
};

TEST_F(EventGameTest, TheCountersFollowTheTabTheListBelongsTo) {
    struct Case {
        uint8_t tab;
        int32_t gifts;
        std::optional<int32_t> personal;
        std::optional<std::string> giftCount, personalCount;  // nothing: hidden
    };
    // The counter of the open tab stays hidden: with 2 gifts and 3 personal notices, tab 1 shows
    // the gift count 2, tab 2 the personal count 3, and tab 5 neither. A zero or absent count is
    // hidden too.
    const Case cases[] = {
        {0, 2, {}, "2", {}}, {0, 0, 3, {}, "3"}, {1, 2, 3, "2", {}},  {2, 2, 3, {}, "3"},
        {2, 2, {}, {}, {}},  {5, 2, 3, {}, {}},  {0, 1, 1, "1", "1"},  // a single one counts too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << int{c.tab} << " gifts " << c.gifts);
        Answer(c.tab, c.gifts, c.personal, 1, Json({{0, "t", "x", "", ""}}));
        auto* popup = Popup();
        ASSERT_TRUE(Shown(panelSuKien));
        EXPECT_EQ(popup->tabThongBao->Value(), c.tab == 0);
        EXPECT_EQ(popup->tabCaNhan->Value(), c.tab == 1);
        EXPECT_EQ(popup->tabQuaTang->Value(), c.tab == 2);
        EXPECT_EQ(CountShown(popup->lblSluongQuaTang), c.giftCount.has_value());
        // For a hidden counter the fallback is the label's own text, so the comparison holds and
        // just the visibility is checked.
        EXPECT_EQ(popup->lblSluongQuaTang->Text(), c.giftCount.value_or(popup->lblSluongQuaTang->Text()));
        EXPECT_EQ(CountShown(popup->lblSluongTBCN), c.personalCount.has_value());
        EXPECT_EQ(popup->lblSluongTBCN->Text(), c.personalCount.value_or(popup->lblSluongTBCN->Text()));
        EXPECT_EQ(core::SaveData::GetInstance().getCurScreen(), 3);
    }
    // The answer switching the tabs asks the server for nothing.
    EXPECT_TRUE(Heard(10).empty());
}

TEST_F(EventGameTest, NothingWaitingAndNoEventHandsOverToTheNextPopup) {
    // SetUp leaves the indicator off, so it is switched on first to prove that the answer turns it
    // off.
    core::GlobalController::instance->ActiveLoading(true);
    Answer(0, 0, {}, 0, "[]");
    EXPECT_FALSE(Shown(panelSuKien));
    EXPECT_EQ(core::SaveData::GetInstance().reponseSuKien, nullptr);
    EXPECT_EQ(hall.calls, Strings{"ActivePanelFirst"});
    EXPECT_FALSE(Loading());
}

TEST_F(EventGameTest, AnAnswerOutsideTheConditionsIsOnlyKept) {
    // With SetUp's zero this same answer, two gifts and one event, would show the popup; the
    // amount of 500 holds it back, and the answer stays in SaveData.
    core::SaveData::GetInstance().SoTienCongSV = 500;
    core::GlobalController::instance->ActiveLoading(true);
    Answer(0, 2, {}, 1, Json({{0, "t", "x", "", ""}}));
    EXPECT_FALSE(Shown(panelSuKien));
    EXPECT_NE(core::SaveData::GetInstance().reponseSuKien, nullptr);
    EXPECT_FALSE(Loading());
}

TEST_F(EventGameTest, GiftNoticesOpenTheWheelOrTheGiftCodePopup) {
    auto* wheel = One(2, {6, "Wheel", "Spin it", "", ""});
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->ImageSk->TextureName(), "Avatar/sk5");
    EXPECT_TRUE(wheel->btnSuDung->node().ActiveSelf());
    EXPECT_EQ(wheel->tenbutton->Text(), L("sudung"));
    const float h = TextHeight(*wheel);
    // Both positions hang on the text's height: a text 30 high puts the line at y -130 and the
    // button at y -70.
    EXPECT_EQ(wheel->linemo->localPosition, (engine::Vec3{-115, -h - 100, 0}));
    EXPECT_EQ(wheel->btnSuDung->node().localPosition, (engine::Vec3{216, -h - 40, 0}));
    wheel->btnSuDung->onClick.Invoke();
    EXPECT_FALSE(Shown(panelSuKien));
    EXPECT_TRUE(core::SaveData::GetInstance().showVqmm);
    EXPECT_TRUE(Loading());
    EXPECT_EQ(Events(), Strings{"VQMM_ONE"});
    const auto sent = Sent(14);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters, (Params{{0, Value(int32_t{14})}, {1, Value(uint8_t{10})}}));

    auto* code = One(2, {7, "Gift", "A code for you", "", "GIFT77"});
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->ImageSk->TextureName(), "Avatar/sk2");
    code->btnSuDung->onClick.Invoke();
    EXPECT_FALSE(Shown(panelSuKien));
    EXPECT_EQ(hall.calls.back(), "ClickGiftCodeWithParam GIFT77");
    ASSERT_NE(hall.panelGiftCodeNode.Get(), nullptr);
    EXPECT_EQ(hall.panelGiftCodeNode.Get()->Find("inputma")->GetComponent<ui::Input>()->Value(), "GIFT77");
}

TEST_F(EventGameTest, NoticesOfTheAllTabShowADetailsButtonOnlyWithALink) {
    struct Case {
        int kind;
        std::string link;
        const char* picture;
    };
    const Case cases[] = {
        {0, "", "Avatar/sk1"},
        {3, "", "Avatar/sk3"},
        {0, "https://example.org/news", "Avatar/sk1"},
        {1, "https://example.org/event", "Avatar/sk3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.link);
        auto* item = One(0, {c.kind, "News", "Some text", c.link, ""});
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ImageSk->TextureName(), c.picture);
        const float h = TextHeight(*item);
        // The full height is the text's plus 160 with or without a button. What moves is the line:
        // 60 below the text's height without a button, 100 with one.
        EXPECT_EQ(item->sizelb, h + 160);
        if (c.link.empty()) {
            EXPECT_FALSE(item->btnSuDung->node().ActiveSelf());
            EXPECT_EQ(item->linemo->localPosition, (engine::Vec3{-115, -h - 60, 0}));
            continue;
        }
        EXPECT_TRUE(item->btnSuDung->node().ActiveSelf());
        EXPECT_EQ(item->tenbutton->Text(), L("chitiet"));
        EXPECT_EQ(item->linemo->localPosition, (engine::Vec3{-115, -h - 100, 0}));
        Links().opened.clear();
        item->btnSuDung->onClick.Invoke();
        EXPECT_EQ(Links().opened, Strings{c.link});
        EXPECT_EQ(Events().back(), "ClickViewNotification");
    }
}

TEST_F(EventGameTest, PersonalNoticesHaveTheirPictureAndNoButton) {
    // Kind 1 gives sk3 on the all tab but sk4 here, and the link that would bring up a button
    // there brings none here.
    auto* item = One(1, {1, "Yours", "Personal text", "https://example.org/x", ""});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ImageSk->TextureName(), "Avatar/sk4");
    EXPECT_FALSE(item->btnSuDung->node().ActiveSelf());
    EXPECT_EQ(item->linemo->localPosition, (engine::Vec3{-115, -TextHeight(*item) - 60, 0}));
}

TEST_F(EventGameTest, ALongTitleIsCutAndLongTextsMakeTallerNotices) {
    // A title of 45 characters stays whole. One of 46 is cut to its first 44 plus two dots, which
    // makes 46 again.
    const std::string title46(46, 'T');
    std::string longText;
    for (int i = 0; i < 60; ++i) longText += "many words ";
    Answer(0, 1, {}, 2, Json({{0, title46, "short", "", ""}, {0, std::string(45, 'S'), longText, "", ""}}));
    const auto items = Notices();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->lblTieuDe->Text(), std::string(44, 'T') + "..");
    EXPECT_EQ(items[1]->lblTieuDe->Text(), std::string(45, 'S'));
    EXPECT_GT(items[1]->sizelb, items[0]->sizelb);
    // Laid out one under the other by their heights.
    EXPECT_LT(items[1]->node().localPosition.y, items[0]->node().localPosition.y - items[0]->sizelb / 2);
}

TEST_F(EventGameTest, AnUnsafeOrUnreadableNoticeIsNeitherOpenedNorShownAsGarbage) {
    // The address is judged at the click, not when the notice is laid out: the item exists, but
    // nothing reaches the opener and the reason goes to the log.
    auto* item = One(0, {0, "Bad", "link", "javascript:alert(1)", ""});
    ASSERT_NE(item, nullptr);
    Links().opened.clear();
    dispatch_test::DispatchLog log;
    item->btnSuDung->onClick.Invoke();
    EXPECT_TRUE(Links().opened.empty());
    EXPECT_TRUE(log.Has("not an http or https address"));

    dispatch_test::DispatchLog parse;
    // Broken JSON still opens the popup, with an empty list; the notice from the first half has to
    // be gone as well.
    Answer(0, 1, {}, 1, "{not json");
    EXPECT_TRUE(Shown(panelSuKien));
    EXPECT_TRUE(Notices().empty());
    EXPECT_TRUE(parse.Has("notices"));
}

TEST_F(EventGameTest, TheTabsAndTheCloseTellTheServer) {
    Answer(0, 1, {}, 1, Json({{0, "t", "x", "", ""}}));
    auto* popup = Popup();
    // The answer opened tab 0, so going 2, 1, 0 makes each Set a real change, and each change
    // sends one request.
    popup->tabQuaTang->Set(true);
    popup->tabCaNhan->Set(true);
    popup->tabThongBao->Set(true);
    const auto tabs = Sent(10, 3);
    ASSERT_EQ(tabs.size(), 3u);
    const std::string package = L("PackageName");
    for (uint8_t i = 0; i < 3; ++i) {
        const uint8_t tab = std::array<uint8_t, 3>{2, 1, 0}[i];
        EXPECT_EQ(tabs[i].parameters,
                  (Params{{0, Value(int32_t{10})}, {1, Value(package)}, {2, Value(tab)}}));
    }
    EXPECT_TRUE(Loading());

    EXPECT_FALSE(popup->togKhongHienNua->Value()) << "switched off as the popup shows";
    popup->togKhongHienNua->Set(true);
    hall.calls.clear();
    Press(*panelSuKien, "btnX");
    const auto closed = Sent(11);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].parameters, (Params{{0, Value(int32_t{11})}, {1, Value(true)}}));
    EXPECT_FALSE(Shown(panelSuKien));
    EXPECT_EQ(core::SaveData::GetInstance().reponseSuKien, nullptr);
    EXPECT_EQ(hall.calls, Strings{"ActivePanelFirst"});
    // The panel belongs to the scene and is hidden rather than destroyed, so popup can still be
    // read after the close.
    EXPECT_EQ(popup->sizesk, 0);
    Step();
    EXPECT_TRUE(Notices().empty()) << "the notices go with the popup";
}

TEST_F(EventGameTest, TheCardRewardCodesAreAskedForAndTheirAnswerHidesTheIndicator) {
    Answer(0, 1, {}, 1, Json({{0, "t", "x", "", ""}}));
    Press(*panelSuKien, "btnMaThuong");
    EXPECT_TRUE(Loading());
    const auto sent = Sent(182);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters, (Params{{0, Value(int32_t{182})}}));
    // The answer carries an empty list, and even that has to end the wait that the button started.
    Feed(182, {{1, Value(std::string("[]"))}});
    EXPECT_FALSE(Loading());
}

}  // namespace
