// The table background: its dealer, its table information, the chat log's length and the preview's cut,
// what showing and hiding it do, and the background of the game screen's scene wired to its buttons.
#include <gtest/gtest.h>

#include "core/app/SaveData.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/widgets/SkeletonAnimation.h"
#include "lobby/LobbyFixture.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "support/EngineFixture.h"
#include "table/TableTemplates.h"

namespace {

using table::BackGroundBoard;

// Drives the table background in two settings. The first fixture builds a bare board with two
// dealer animations under it, shows it and steps once, so each test starts from a board that has
// just been shown and calls its methods directly. The second enters the real game screen and
// reaches the board through the parsed server reply and the buttons' click events, which also
// proves the wiring. Both check what a player would see: which nodes are active and what the
// labels print.
class BackGroundBoardTest : public testing_support::EngineFixture {
  protected:
    BackGroundBoard* board = nullptr;
    core::SkeletonAnimation* rest = nullptr;
    core::SkeletonAnimation* deal = nullptr;
    void SetUp() override {
        engine::Node& screen = Top("MainGame");
        // Both animation nodes are put under the board, by name, before it is activated, so they
        // are already there when showing it runs its set-up.
        board = &table_test::MakeBackground(screen);
        rest = &board->node().CreateChild("spineDealerAni").AddComponent<core::SkeletonAnimation>();
        deal = &board->node().CreateChild("spineDealerAniChiaBai").AddComponent<core::SkeletonAnimation>();
        board->node().SetActive(true);
        Step();
    }
    // A null part counts as hidden. Expecting true therefore also proves that the part exists,
    // while expecting false does not. Only the node's own flag is read, so a hidden parent goes
    // unnoticed.
    static bool Shown(const engine::Node* n) { return n && n->ActiveSelf(); }
    static bool Shown(const engine::Component* c) { return c && c->node().ActiveSelf(); }
};

TEST_F(BackGroundBoardTest, TheDealerRestsOrDealsAndSetActiveDealerLeavesTheDealingAlone) {
    EXPECT_FALSE(Shown(rest));  // both hidden when the board is shown
    EXPECT_FALSE(Shown(deal));
    board->ActiveSpineChiaBai(true, true);
    EXPECT_TRUE(Shown(deal));
    EXPECT_FALSE(Shown(rest));
    EXPECT_EQ(deal->AnimationName(), "animation");
    EXPECT_TRUE(deal->Loop());
    EXPECT_TRUE(deal->IsPlaying());
    // The resting dealer is switched while the dealing one still plays, so for a moment both are
    // shown. SetActiveDealer must touch the resting one alone; only the dealing calls swap the
    // two.
    board->SetActiveDealer(true);
    EXPECT_TRUE(Shown(rest));
    EXPECT_TRUE(Shown(deal));
    board->SetActiveDealer(false);
    EXPECT_FALSE(Shown(rest));
    EXPECT_TRUE(Shown(deal));
    board->ActiveDealerDealAni(false, false);
    EXPECT_TRUE(Shown(rest));
    EXPECT_FALSE(Shown(deal));
}

TEST_F(BackGroundBoardTest, TheTableInformationMovesAndTheNewGameNoticeShowsItsText) {
    // Only x moves, between 200 and 100; y stays at -35. Going back is checked too, so the shift
    // must be a fixed place and not an offset added on each call.
    board->UpdatePosInfoBoard(true);
    EXPECT_EQ(board->diChuyenTTBan->localPosition, (engine::Vec3{200, -35, 0}));
    board->UpdatePosInfoBoard(false);
    EXPECT_EQ(board->diChuyenTTBan->localPosition, (engine::Vec3{100, -35, 0}));
    board->SetActiveThongBaoVanMoi(true);
    EXPECT_TRUE(Shown(board->lblthongbaovanmoi));
    EXPECT_EQ(board->lblthongbaovanmoi->Text(), ui::Localization::Get("chovanmoi"));
    board->SetActiveThongBaoVanMoi(false);
    EXPECT_FALSE(Shown(board->lblthongbaovanmoi));
}

TEST_F(BackGroundBoardTest, TheLogKeepsItsLastLinesAndThePreviewIsCutOnWhatThePlayerWrote) {
    core::InfoMain::Uid = 42;
    for (int i = 0; i < 120; ++i) board->Chat(7, "B", "line " + std::to_string(i));
    ASSERT_EQ(board->ChatLines.size(), BackGroundBoard::kChatLogLines);
    EXPECT_EQ(ui::StripMarkup(board->ChatLines.front()), "B : line 20");
    EXPECT_EQ(ui::StripMarkup(board->ChatLines.back()), "B : line 119");

    // 80 characters with the colour code: the name, the separator, then the words, cut with "..".
    const std::string words(100, 'w');
    // The limit counts the markup too: "[FF931FFF]" takes 10 characters and "B :[-] " takes 7,
    // which leaves 62 of the 100 letters. That makes 79 characters kept, and ".." follows them.
    board->Chat(7, "B", words);
    const std::string preview = board->lblchatnho->Text();
    EXPECT_EQ(preview.rfind("[FF931FFF]B :[-] ", 0), 0u);
    EXPECT_EQ(ui::StripMarkup(preview), "B : " + std::string(80 - 1 - 10 - 7, 'w') + "..");
    // A bracket the cut would split is still printed, not taken for markup.
    board->Chat(7, "x", std::string(60, 'w') + "[FF0000]red");
    EXPECT_EQ(ui::StripMarkup(board->lblchatnho->Text()), "x : " + std::string(60, 'w') + "[F..");
}

TEST_F(BackGroundBoardTest, ThePreviewBarComesWithTheFirstLineSaidAtTheTable) {
    // Something is said before the table is set, so the bar has a reason to be showing.
    // SetInfoBoard must then hide it, and the next line must bring it back without the old text.
    board->Chat(7, "B", "from the last table");
    board->SetInfoBoard(core::EnumGameId::GPoker, 500);
    EXPECT_FALSE(Shown(board->NenChatNho)) << "an empty bar at a new table";
    board->Chat(7, "B", "hi");
    EXPECT_TRUE(Shown(board->NenChatNho));
    EXPECT_EQ(ui::StripMarkup(board->lblchatnho->Text()), "B : hi");
}

TEST_F(BackGroundBoardTest, HidingTheBoardClearsTheTableAndStopsItsEvents) {
    board->GiftsArea->CreateChild("gift");
    board->ListChatText->CreateChild("entry");
    board->clonedVatPham = true;
    // This flag and clonedVatPham are set to the opposite of what hiding should leave, so the
    // checks below can't pass on values that were there already.
    core::SaveData::GetInstance().ChuaDuocVaoBan = false;
    board->node().SetActive(false);
    // A frame is run before the children are counted, so that removals left to the end of a frame
    // are done as well.
    Step();
    EXPECT_EQ(board->GiftsArea->ChildCount(), 0u);
    EXPECT_EQ(board->ListChatText->ChildCount(), 0u);
    EXPECT_FALSE(board->clonedVatPham);
    EXPECT_TRUE(core::SaveData::GetInstance().ChuaDuocVaoBan);

    // The board is still hidden here. A line in the log, an open chat panel and a locked click
    // give the next showing something to reset; without them its checks would hold even if it did
    // nothing.
    board->Chat(7, "B", "hi");
    board->PanelChat->SetActive(true);
    board->canclick = false;
    board->node().SetActive(true);  // shown again: a fresh log, the chat panel closed
    EXPECT_TRUE(board->ChatLines.empty());
    EXPECT_EQ(board->listTxtChat->Text(), "");
    EXPECT_FALSE(Shown(board->PanelChat));
    EXPECT_TRUE(board->canclick);
}

// The background as the game screen's scene lays it out.
class SceneBackgroundTest : public lobby_test::LobbyFixture {};

TEST_F(SceneBackgroundTest, TheGameScreensBackgroundHasEveryPartAndItsButtonsWork) {
    auto& screen = Enter();
    BackGroundBoard* board = screen.BackGround();
    ASSERT_NE(board, nullptr);
    // The move to the poker table comes before the parts are checked and before the reply is
    // parsed, so the board is looked at in the state a player meets it.
    MoveInto(core::EnumGameId::GPoker);
    for (const engine::Node* part :
         {board->btnStart, board->btnReady, board->goMatMang, board->GiftsArea, board->PanelChat,
          board->ListChatText, board->NenChatNho, board->btnThoatNgay, board->btnHuyDKThoat,
          board->lblDangXem, board->btnDungLen, board->anibantay, board->diChuyenTTBan})
        EXPECT_NE(part, nullptr);
    EXPECT_TRUE(board->dealerAniRest && board->dealerAniDeal && board->sprVachSong && board->lblIDBan &&
                board->lblTienCuoc && board->listTxtChat && board->inputChat && board->lblchatnho &&
                board->lblthongbaovanmoi);

    // The reply goes through the parser instead of the board's own methods, so the whole path from
    // message to label is tested. Field 5 carries the game's id as a byte and gives the name
    // shown; the 10000 in field 7 appears as "10,000" in the stake text.
    net::ReciveFromServer::parse(
        Response(9, 0,
                 linklib::Params{{1, int64_t{1}},
                                 {3, int32_t{5}},
                                 {5, uint8_t{static_cast<uint8_t>(core::EnumGameId::GPoker)}},
                                 {6, int32_t{9}},
                                 {7, int64_t{10000}},
                                 {8, std::vector<int32_t>{}},
                                 {22, uint8_t{2}}}));
    EXPECT_EQ(board->lblIDBan->Text(), ui::Localization::Get("GPoker"));
    EXPECT_EQ(board->lblTienCuoc->Text(),
              ui::Localization::Format(ui::Localization::Get("tiencuocban"), "10,000"));
    EXPECT_TRUE(board->lblDangXem->ActiveSelf());

    // Buttons are found by node name and fired through onClick, so a renamed node or a lost
    // handler fails here. One press must send exactly one request 17.
    board->node().FindDeep("btnReady")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(Sent(17).size(), 1u);
    board->node().FindDeep("btnMoChatText")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(board->PanelChat->ActiveSelf());
    board->node().FindDeep("btnDongChat")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_FALSE(board->PanelChat->ActiveSelf());

    // The argument has no part in the message: the toast shows the fixed localized text whatever
    // string is passed.
    board->OnPhotoSaved("ignored");
    EXPECT_EQ(core::GlobalController::instance->panelPopupToast->Text(),
              ui::Localization::Get("anhdaduocluu"));

    screen.Exit();  // leaving hides the background: the old table's events are dropped again
    EXPECT_TRUE(core::SaveData::GetInstance().ChuaDuocVaoBan);
}

}  // namespace
