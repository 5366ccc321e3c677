// The lobby, table-entry and table answers through the real dispatch: statuses, the entry-flag gate of
// table answers, the seat answer's outcomes, and malformed answers.
#include <gtest/gtest.h>

#include "core/app/InfoMain.h"
#include "core/records/ClassLuuDSGame.h"
#include "net/DispatchFixture.h"
#include "net/send/PurchaseDelivery.h"
#include "platform/engine/Settings.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"

namespace {

using namespace dispatch_test;
using net::ReciveFromServer;
using Strings = std::vector<std::string>;

// Tests feed numbered answers through the real parser and then read what changed: handler names
// recorded by the fake board, calls recorded by the fake screen, toast and popup text, log lines,
// and the static or singleton session state. Because that state is shared, tests set the flags
// they depend on before feeding and clear the recorded calls between cases. ChuaDuocVaoBan links
// several of them: answer 15 sets it, answer 9 with status 0 or 3 clears it, and while it is set
// most table answers are held back.
class ResponseDispatchTest : public DispatchFixture {
  protected:
    void Feed(int32_t code, int16_t returnCode = 0, Params p = {}) {
        ReciveFromServer::parse(Response(code, returnCode, std::move(p)));
    }
};

TEST_F(ResponseDispatchTest, JoinRefusalsShowTheirTextAndOtherStatusesGoToTheTable) {
    auto& save = core::SaveData::GetInstance();
    // Set before the refusals so that a refusal which wrongly clears the entry flag shows up in
    // the check after them.
    save.ChuaDuocVaoBan = true;
    global().ActiveLoading(true);
    Feed(9, 1);
    EXPECT_EQ(ToastText(), L("Bankhongtontai"));
    EXPECT_FALSE(global().LoadingShown());
    Run(1.5);
    global().ActiveLoading(true);
    Feed(9, 2);
    EXPECT_EQ(ToastText(), L("Bandangkhoa"));
    EXPECT_FALSE(global().LoadingShown());
    Run(1.5);
    // 256 + 1 is 0x0101 and its low byte is 1, so the text of status 1 is expected. The previous
    // toast had the text of status 2, so a leftover toast could not satisfy the check.
    Feed(9, 256 + 1);  // only the low 8 bits are the status
    EXPECT_EQ(ToastText(), L("Bankhongtontai"));
    EXPECT_TRUE(board->received.empty());
    EXPECT_TRUE(save.ChuaDuocVaoBan);

    // The popup text is formatted with the name of the current game, so the game has to be chosen
    // before the answer is fed.
    core::SaveData::GameIDCurrent = core::EnumGameId::GXocDia;
    Feed(9, 4);
    EXPECT_EQ(PopupContent(), ui::Localization::Format(L("napxuitnhat1lan"), L("GXocDia")));
    EXPECT_EQ(TextOf("Global/PanelPopup/lblTitle"), L("thongbao"));
    // The screen call comes from the OK button. The exact list below also shows that the answer
    // made no other call on the screen.
    global().panelPopup->clickOk();
    EXPECT_EQ(screen.calls, (Strings{"ClickNapThe"}));
    EXPECT_TRUE(board->received.empty());

    for (int16_t status : {0, 3}) {
        SCOPED_TRACE(status);
        // Reset on each pass. The first pass leaves the flag false, and without the reset status 3
        // would pass on the result of status 0.
        save.ChuaDuocVaoBan = true;
        board->received.clear();
        Feed(9, status);
        EXPECT_EQ(board->Handlers(), Strings{"OnJoinTableResponse"});
        EXPECT_FALSE(save.ChuaDuocVaoBan);
    }
}

TEST_F(ResponseDispatchTest, AJoinWhileTheBigSmallPanelShowsAsksForItAgainOnlyThen) {
    // Without a game link the request is only logged; the log line is the request leaving.
    testing_support::LogCapture log;
    // The hidden-panel case has to come first: one capture covers both feeds, so a line logged for
    // the shown panel would break this negative check.
    Feed(9, 0);
    EXPECT_FALSE(log.Has({"MoPanelMiniGame"}));
    screen.bigSmallShown = true;
    Feed(9, 0);
    EXPECT_TRUE(log.Has({"MoPanelMiniGame", "not sent"}));
}

TEST_F(ResponseDispatchTest, JoinAnswerWithoutACurrentTableIsLoggedAndDropped) {
    screen.board = nullptr;
    testing_support::LogCapture log;
    auto& save = core::SaveData::GetInstance();
    // The flag must still be set at the end, which shows that a join answer without a table is
    // dropped before it can open the gate, even with the accepting status 0.
    save.ChuaDuocVaoBan = true;
    Feed(9, 0);
    Feed(21);
    Feed(28);
    EXPECT_TRUE(save.ChuaDuocVaoBan);
    EXPECT_TRUE(log.Has({"VaoBan", "no current table"}));
    EXPECT_TRUE(log.Has({"DanhBai", "no current table"}));
    EXPECT_TRUE(log.Has({"ThoatBanChoi", "no current table"}));
}

TEST_F(ResponseDispatchTest, OnlyAnswers21And28ReachTheTableWhileEntering) {
    auto& save = core::SaveData::GetInstance();
    save.ChuaDuocVaoBan = true;
    for (int32_t code : {20, 22, 29, 48, 59, 150, 172}) Feed(code);
    Feed(21);
    Feed(28);
    EXPECT_EQ(board->Handlers(), (Strings{"LoiDanhBai", "ExitTableResponse"}));
    // Clearing the flag opens the gate. Codes 20, 22, 29, 59, 150 and 172, swallowed above, now
    // reach their handlers.
    save.ChuaDuocVaoBan = false;
    board->received.clear();
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {20, "ResponseStartNewRound"}, {22, "HaPhom"},
        {29, "ResponseShowResult"},    {52, "DatCua"},
        {59, "ResponseBet"},           {105, "SetListLichSuBauCua"},
        {130, "TraCuaOperation"},      {150, "RutThemBaiXiDach"},
        {172, "ResponseBaoBinh"},
    };
    for (const auto& [code, handler] : cases) {
        SCOPED_TRACE(code);
        board->received.clear();
        // The value 11 under key 3 is a marker: finding it in the recorded answer shows that the
        // parameters travel to the table along with the handler name.
        Feed(code, 0, {{3, Value(11)}});
        // ASSERT rather than EXPECT, because the next line indexes the first recorded answer and
        // must not run on an empty list.
        ASSERT_EQ(board->Handlers(), Strings{handler});
        EXPECT_EQ(board->received[0].parameters.GetInt(3), 11);
    }
}

TEST_F(ResponseDispatchTest, SeatAnswerHasFourOutcomes) {
    struct Case {
        int32_t result;
        Strings calls;
    };
    // The calls are compared as whole lists, so their order matters too. Results 1 to 3 differ
    // only in the banner text, and an unlisted result such as 9 still hides the panel but leaves
    // the seat buttons alone.
    const std::vector<Case> cases = {
        {0, {"HideDangXem", "ShowDungLen", "UpdatePosInfoBoard true", "HidePanelMuaVaoNX"}},
        {1, {"Banner " + L("DACONGUOINGOI"), "ShowDangXem", "HidePanelMuaVaoNX"}},
        {2, {"Banner " + L("KHONGDUCHIPMUAVAO"), "ShowDangXem", "HidePanelMuaVaoNX"}},
        {3, {"Banner " + L("bikickkhongvaoduoc"), "ShowDangXem", "HidePanelMuaVaoNX"}},
        {9, {"HidePanelMuaVaoNX"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        screen.calls.clear();
        // The outcome is read from key 2 of the parameters; the return code stays 0 in every case.
        Feed(41, 0, {{2, Value(c.result)}});
        EXPECT_EQ(screen.calls, c.calls);
    }
}

TEST_F(ResponseDispatchTest, StatusAnswersOfTheLobby) {
    Feed(8, 1);
    EXPECT_EQ(ToastText(), L("khongdutientaoban"));
    Run(1.5);
    Feed(18, 1);
    EXPECT_EQ(ToastText(), L("Khongduncbdgame"));
    Run(1.5);
    global().ActiveLoading(true);
    Feed(14, 1);
    EXPECT_EQ(ToastText(), L("Gamebaotri"));
    EXPECT_FALSE(global().LoadingShown());
    // Answer 18 uses two channels: status 1 gave a toast above, while status 2 opens a popup.
    Feed(18, 2);
    EXPECT_EQ(PopupContent(), L("CoNguoiChoiChuaSanSang"));
    // No wait separates this answer from the toast of answer 14, so the wait comes after the feed
    // and before the text is read.
    Feed(102);
    Run(1.5);
    EXPECT_EQ(ToastText(), L("Thaydoithietlapbanthanhcong"));
}

TEST_F(ResponseDispatchTest, ReconnectAnswerAsksOnlyOnStatusZero) {
    // The silent status goes first, since a popup opened by status 0 would still be showing.
    Feed(30, 1);
    EXPECT_FALSE(global().PopupShown());
    Feed(30, 0);
    EXPECT_TRUE(global().PopupShown());
    EXPECT_EQ(PopupContent(), L("ketnoilaithatbai"));
    global().panelPopup->clickOk();  // back to the login screen
    EXPECT_FALSE(core::SaveData::GetInstance().Logged);
}

TEST_F(ResponseDispatchTest, MovedIntoATableLoadsItsBoardWithTheEntryFlagSet) {
    auto& save = core::SaveData::GetInstance();
    // Key 1 is the game id as a single byte and key 2 the chat lines. Id 3 becomes GXocDia and is
    // also the number in the load call.
    Feed(15, 0, {{1, Value(uint8_t{3})}, {2, Value(Strings{"hi", "gg"})}});
    EXPECT_EQ(core::SaveData::GameIDCurrent, core::EnumGameId::GXocDia);
    EXPECT_EQ(save.NoiDungChat, (Strings{"hi", "gg"}));
    EXPECT_TRUE(save.ChuaDuocVaoBan);
    EXPECT_EQ(screen.calls, (Strings{"LoadGameFromResource 3"}));
}

TEST_F(ResponseDispatchTest, InvitationsShowOnlyInTheLobbyWhenAcceptedAndNothingCoversThem) {
    core::InfoMain::NhanMoiChoi = true;
    core::SaveData::GameIDCurrent = core::EnumGameId::GPoker;
    // Five invitations are fed and one call is expected at the end. The second feed meets every
    // condition; each of the others breaks just one: the scene, the accept setting, the current
    // game or the cover. Settings are restored before the next one is changed.
    Feed(39);  // the login scene
    EnterScene("Scene_MainGame");
    Feed(39);
    core::InfoMain::NhanMoiChoi = false;
    Feed(39);
    core::InfoMain::NhanMoiChoi = true;
    core::SaveData::GameIDCurrent = core::EnumGameId::GMiniPoker;
    Feed(39);
    core::SaveData::GameIDCurrent = core::EnumGameId::GPoker;
    screen.covered = true;
    Feed(39);
    EXPECT_EQ(screen.calls, (Strings{"InviteResponse"}));
}

TEST_F(ResponseDispatchTest, AnswersThatFillTheSessionStore) {
    auto& save = core::SaveData::GetInstance();
    Feed(7, 0, {{1, Value(int64_t{2500})}});
    EXPECT_TRUE(save.thuongDangNhap);
    EXPECT_EQ(save.SotienthuongDangNhap, 2500);
    Feed(174, 0, {{2, Value(31)}, {3, Value(true)}});
    EXPECT_EQ(core::InfoMain::TongSoVanChoi, 31);
    EXPECT_TRUE(core::InfoMain::DuDKMoNapThe);
    // The four arrays are parallel, one index per game. Index 0 is id 2, GPoker, with icon 2, Hot;
    // index 1 is id 3, GXocDia, with state 1, BaoTri; index 2 is id 4, GBauCua, with URL "b".
    Feed(44, 0,
         {{1, Value(linklib::Bytes{2, 3, 4})},
          {2, Value(linklib::Bytes{0, 1, 0})},
          {3, Value(Strings{"p", "x", "b"})},
          {4, Value(linklib::Bytes{2, 0, 1})}});
    ASSERT_NE(save.DSGameData, nullptr);
    EXPECT_EQ(save.DSGameData->ListIDGame,
              (std::vector<core::EnumGameId>{core::EnumGameId::GPoker, core::EnumGameId::GXocDia,
                                             core::EnumGameId::GBauCua}));
    EXPECT_EQ(save.DSGameData->ListTrangThaiGame[1], core::TrangThaiGame::BaoTri);
    EXPECT_EQ(save.DSGameData->ListURL[2], "b");
    EXPECT_EQ(save.DSGameData->TrangThaiMoi[0], core::IconGame::Hot);
    Feed(12, 0, {{1, Value("v5")}, {2, Value("{}")}});
    EXPECT_EQ(settings->GetString("VersionConfigMoi"), "v5");
}

TEST_F(ResponseDispatchTest, MalformedAndUnknownAnswersAreLoggedAndChangeNothing) {
    testing_support::LogCapture log;
    auto& save = core::SaveData::GetInstance();
    // Known starting values that differ from what the bad answers carry, so a partly applied
    // answer is visible: 31 would replace this 3.
    core::InfoMain::TongSoVanChoi = 3;
    save.thuongDangNhap = false;
    core::SaveData::GameIDCurrent = core::EnumGameId::GPoker;
    Feed(41, 0, {{2, Value("zero")}});
    Feed(174, 0, {{2, Value(31)}, {3, Value(1)}});  // key 3 must be a boolean: nothing half-applied
    Feed(7, 0, {{1, Value("much")}});
    Feed(14, 0, {{1, Value(uint8_t{200})}});  // no such game
    Feed(15, 0, {{1, Value(uint8_t{3})}});    // no chat lines
    Feed(19, 0, {{1, Value(0)}, {3, Value(uint8_t{2})}});
    // The version arrives without the key 2 that accompanies it in a complete answer, and it must
    // not be stored on its own.
    Feed(12, 0, {{1, Value("v7")}});
    // Built by hand because Feed wraps its parameters through the Response helper, which these two
    // envelopes have to bypass.
    ReciveFromServer::parse(linklib::OperationResponse{200, 0, {}, Params{{1, Value(2)}}});
    Feed(999);
    ReciveFromServer::parse(
        linklib::OperationResponse{201, 0, {}, Params{{0, Value(7)}, {1, Value(int64_t{9})}}});
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_TRUE(board->received.empty());
    EXPECT_EQ(core::InfoMain::TongSoVanChoi, 3);
    EXPECT_FALSE(save.thuongDangNhap);
    EXPECT_EQ(core::SaveData::GameIDCurrent, core::EnumGameId::GPoker);
    EXPECT_FALSE(settings->Has("VersionConfigMoi"));
    for (const char* name :
         {"ChonChoNgoi", "ThoatRoom", "ThuongDangNhap", "ChuyenVaoBan", "ChoiNgay", "LayClientConfig"})
        EXPECT_TRUE(log.Has({name, "dropped"})) << name;
    EXPECT_TRUE(log.Has({"key 1 is not a game id"}));
    EXPECT_TRUE(log.Has({"without a 32-bit message code"}));
    EXPECT_TRUE(log.Has({"unknown message code 999"}));
}

TEST_F(ResponseDispatchTest, AnswersForTheGameScreensPanelsReachThem) {
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {6, "CloneItemBoardResponse"}, {32, "XemThongTinNguoiChoiCungBan"}, {36, "InvitePlayerResponse"},
        {65, "VaoMiniGameResponse"},   {99, "SetPlayersInBoard"},
    };
    for (const auto& [code, call] : cases) {
        SCOPED_TRACE(code);
        screen.calls.clear();
        Feed(code);
        EXPECT_EQ(screen.calls, Strings{call});
    }
    // The same codes are fed again with no screen installed. The board is checked as well, so a
    // panel answer may not fall through to the table.
    table::GameScreenPort::Install(nullptr);  // no game screen: nothing, no crash
    for (const auto& [code, call] : cases) Feed(code);
    EXPECT_TRUE(board->received.empty());
}

TEST_F(ResponseDispatchTest, ThePurchaseAcknowledgementSettlesThePurchaseSentAndOnlyThenConsumesIt) {
    auto& save = core::SaveData::GetInstance();
    save.Purchases() = {};
    net::purchases::ConnectionStarted();
    // A cast to a reference throws std::bad_cast if the registered store is not the recording one,
    // so the test fails here instead of reading through a null pointer.
    auto& store = dynamic_cast<services::RecordingStore&>(services::Registry::Get().store());
    store.consumed.clear();
    save.Purchases().Add({true, "receipt", "gold_1", 42, core::ProductType::Consumable});
    core::InfoMain::HienInterstitialAd = true;
    // The purchase is in the list but has not been sent, so this acknowledgement matches nothing:
    // the entry stays and the receipt is not consumed.
    Feed(5);
    EXPECT_EQ(save.Purchases().Entries().size(), 1u) << "an answer with nothing sent settles nothing";
    EXPECT_TRUE(store.consumed.empty());

    net::purchases::SessionStarted();  // sends it
    // The same answer now follows a real send, so the entry is removed and its receipt is consumed
    // exactly once.
    Feed(5);
    EXPECT_TRUE(save.Purchases().Entries().empty());
    EXPECT_EQ(store.consumed, (std::vector<std::string>{"receipt"}));
    EXPECT_FALSE(core::InfoMain::HienInterstitialAd);
    net::purchases::ConnectionStarted();
}

TEST_F(ResponseDispatchTest, ASlotGameEntryGoesToTheGlobalController) {
    DispatchLog log;
    // Answer 14 with status 3 and game id 34 goes past the game screen, hence the empty call list;
    // the log line is the evidence that it arrived.
    Feed(14, 3, {{1, Value(uint8_t{34})}});
    EXPECT_TRUE(log.Has("Vao Game Slot"));
    EXPECT_TRUE(screen.calls.empty());
}

TEST_F(ResponseDispatchTest, EveryAnswerIsLoggedWithItsName) {
    DispatchLog log;
    Feed(102);
    Feed(64);
    // The log gives the name of the message, not its number: 102 appears as ThietLapBanChoi and 64
    // as HandRankHienTai.
    EXPECT_TRUE(log.Has("response HanhDong: ThietLapBanChoi"));
    EXPECT_TRUE(log.Has("response HanhDong: HandRankHienTai"));
}

}  // namespace
