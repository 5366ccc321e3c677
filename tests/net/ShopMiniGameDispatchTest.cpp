// The shop, top-up, exchange, hall-notice, jackpot-list, mini-game and slot answers through the real
// dispatch: where each goes, the top-up page and its refusals, the mini games' gold, and dropped answers.
#include <gtest/gtest.h>

#include <memory>

#include "core/app/GlobalController.h"
#include "net/HallDispatchFixture.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/services/Services.h"
#include "support/LogCapture.h"

namespace {

using namespace dispatch_test;
using core::EnumGameId;
using Strings = std::vector<std::string>;

// Notes what it opens into a list that the log's sent requests also go to, so that order shows.
class SequenceLinkOpener final : public services::LinkOpener {
  public:
    // The list is kept by reference, so it has to outlive the opener. The fixture meets that by
    // declaring its list before the members that hold an opener.
    explicit SequenceLinkOpener(Strings& sequence) : sequence_(sequence) {}

  protected:
    // The address is noted before the outcome is known, so a failed open still leaves its "open
    // ..." entry and a test can check what follows it.
    bool Launch(const std::string& url) override {
        sequence_.push_back("open " + url);
        return !fail;
    }

  public:
    // While set, Launch reports failure. It stays set until the test clears it, so it covers each
    // later launch in that test as well.
    bool fail = false;

  private:
    Strings& sequence_;
};

// Adds one time-ordered list to the dispatch fixture, fed from two sides: the link opener writes
// page openings and a log sink writes the pause and resume requests. Calls on panels and
// controllers go to the separate list `calls`, so the tests can check routing and ordering
// independently.
class ShopMiniGameDispatchTest : public HallDispatchFixture {
  protected:
    // Declared first, and so destroyed last, because both the opener and the sink write into it.
    Strings sequence;
    std::unique_ptr<services::ScopedServices> links;
    std::shared_ptr<SequenceLinkOpener> opener;
    // The handle AddSink returned. RemoveSink needs it to take out this sink and no other.
    int sink = 0;

    // The base goes first because the service set copied here is the one installed at that point.
    // Only the link opener is replaced in the copy, so the other services stay as they were.
    void SetUp() override {
        HallDispatchFixture::SetUp();
        services::ServiceSet set = services::Registry::Get().Installed();
        opener = std::make_shared<SequenceLinkOpener>(sequence);
        set.links = opener;
        links = std::make_unique<services::ScopedServices>(set);
        // Requests do not leave the process here; the log line saying so is the evidence that one
        // was issued. A line containing "TamDungGame not sent" becomes the entry "sent
        // TamDungGame", and a line naming neither request is ignored.
        sink = engine::log::AddSink([this](engine::log::Level, std::string_view line) {
            for (const char* request : {"TamDungGame", "QuayLaiGame"})
                if (line.find(std::string(request) + " not sent") != std::string_view::npos)
                    sequence.push_back(std::string("sent ") + request);
        });
    }
    // Undoes SetUp in reverse. The sink goes first because its lambda captures this fixture and
    // would otherwise run on a destroyed object when a later test logs something.
    void TearDown() override {
        engine::log::RemoveSink(sink);
        links.reset();
        HallDispatchFixture::TearDown();
    }
    // Adds the game as a byte under key 255 to whatever parameters are given. An empty optional
    // leaves the key out altogether, which the dispatch treats as a case of its own, so the tests
    // need to tell it apart from a game number.
    Params MiniGame(std::optional<EnumGameId> game, Params p = {}) {
        if (game) p.Set(255, Value(static_cast<uint8_t>(*game)));
        return p;
    }
};

// The game byte in key 1 picks both the handler and the panels that must exist. Game 18 is
// delivered only with both panels present, game 32 needs just the list panel, and games 5 and 35
// reach nobody even with both.
TEST_F(ShopMiniGameDispatchTest, JackpotListsGoWhereTheirGameSays) {
    struct Case {
        uint8_t game;
        bool miniPokerPanel;
        bool listPanel;
        Strings expected;
        // True exactly in the rows where nobody receives the answer: the dispatch then has to take
        // the indicator down itself, since no panel is there to do it.
        bool loadingHidden;
    };
    const Case cases[] = {
        {32, false, true, {"Panel_JackpotList.ThietLapDanhSachTrungGiaiSlot"}, false},
        {30, true, true, {"Panel_JackpotList.ThietLapDanhSachTrungGiaiSlot"}, false},
        {34, true, false, {}, true},
        {18, true, true, {"Panel_JackpotList.ThietLapDanhSachTrungGiaiSlot"}, false},
        {18, false, true, {}, true},
        {18, true, false, {}, true},
        {39, false, true, {"Panel_JackpotList.ThietLapDanhSachTrungGiai"}, false},
        {47, false, true, {"Panel_JackpotList.ThietLapDanhSachTrungGiai"}, false},
        {3, false, true, {"Panel_JackpotList.ThietLapDanhSachTrungGiai"}, false},
        {4, false, false, {}, true},
        {5, true, true, {}, true},
        {35, true, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.game));
        calls.clear();
        hall.hasMiniPoker = c.miniPokerPanel;
        panels.hasJackpotList = c.listPanel;
        // Raised again for each row, because an earlier row may have hidden it. A hidden indicator
        // after the feed is therefore the work of this row's answer.
        global().ActiveLoading(true);
        Feed(104, 0, {{1, Value(c.game)}});
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(!global().LoadingShown(), c.loadingHidden);
    }
}

// Without key 255 the answer goes where GTaiXiuMoi's goes, as the first two rows show for code
// 143. A game that is present but has no mini-game panel, such as GPoker, gets no such fallback
// and the answer is dropped.
TEST_F(ShopMiniGameDispatchTest, MiniGameAnswersGoToThePanelOfKey255AndBigSmallWithoutIt) {
    struct Case {
        int32_t code;
        std::optional<EnumGameId> game;
        const char* expected;  // null: nobody
    };
    const Case cases[] = {
        {143, {}, "BigSmallController.OpenBigSmallResponse"},
        {143, EnumGameId::GTaiXiuMoi, "BigSmallController.OpenBigSmallResponse"},
        {143, EnumGameId::GBauCuaMini, "MiniBauCuaController.OpenMiniBauCua"},
        {143, EnumGameId::GMiniPoker, "MiniPokerController.OpenMiniPokerResponse"},
        {144, {}, "BigSmallController.BetBigSmallResponse"},
        {144, EnumGameId::GBauCuaMini, "MiniBauCuaController.BetMiniBauCuaResponse"},
        {144, EnumGameId::GMiniPoker, "MiniPokerController.PlayMiniPoker"},
        {146, {}, "BigSmallController.HistoryBigSmallResponse"},
        {146, EnumGameId::GBauCuaMini, "MiniBauCuaController.HistoryMiniBauCua"},
        {146, EnumGameId::GMiniPoker, "MiniPokerController.HistoryMiniPokerResponse"},
        {147, {}, "BigSmallController.RankBigSmallResponse"},
        {147, EnumGameId::GBauCuaMini, "MiniBauCuaController.RankMiniBauCua"},
        {147, EnumGameId::GMiniPoker, "MiniPokerController.RankMiniPokerResponse"},
        {143, EnumGameId::GPoker, nullptr},
        {144, EnumGameId::GVQMM, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " game " +
                     (c.game ? std::to_string(static_cast<int>(*c.game)) : "-"));
        calls.clear();
        Feed(c.code, 0, MiniGame(c.game));
        // A null name turns into an empty list, so these rows fail on a stray call too, not just
        // on a wrong one.
        EXPECT_EQ(calls, c.expected ? Strings{c.expected} : Strings{});
    }
    // With the mini poker panel gone, its answer must vanish and not slide over to the big-small
    // controller.
    hall.hasMiniPoker = false;
    calls.clear();
    Feed(144, 0, MiniGame(EnumGameId::GMiniPoker));
    EXPECT_TRUE(calls.empty());
}

// The second argument of Feed is the return code, and 1 here stands for a refused open. The three
// games share one banner text, compared through the localization lookup so that the check does not
// depend on the wording.
TEST_F(ShopMiniGameDispatchTest, ARefusedOpenSaysTheGameIsUnderMaintenance) {
    for (auto game : {EnumGameId::GTaiXiuMoi, EnumGameId::GBauCuaMini, EnumGameId::GMiniPoker}) {
        SCOPED_TRACE(static_cast<int>(game));
        calls.clear();
        screen.calls.clear();
        Feed(143, 1, MiniGame(game));
        EXPECT_EQ(Banners(), Strings{L("Gamebaotri")});
        // Only the GTaiXiuMoi refusal also clears a label on the game screen; the other two must
        // leave the controllers untouched.
        EXPECT_EQ(calls, game == EnumGameId::GTaiXiuMoi
                             ? Strings{"MainGameController.HideLblSoTienThayDoiTaiXiu"}
                             : Strings{});
    }
    screen.calls.clear();
    // GPoker is not among the games code 143 is routed for, so even a refusal shows no banner.
    Feed(143, 2, MiniGame(EnumGameId::GPoker));
    EXPECT_TRUE(Banners().empty());
}

// Key 1 carries the state and key 2 the amount as a 64-bit number. Who is told depends on three
// things: the game in key 255, whether the panel is shown, and the current scene.
TEST_F(ShopMiniGameDispatchTest, MiniBauCuaGoldFliesOverTheLobbyWhileItsPanelIsHidden) {
    Feed(161, 0, MiniGame(EnumGameId::GBauCuaMini, {{1, Value(2)}, {2, Value(int64_t{300})}}));
    EXPECT_EQ(calls, Strings{"MainGameController.ShowTienBay Mini Bau Cua: +300"});
    // Ties the literal used above to the localized game name, so a change in the text table fails
    // here with a clear cause.
    EXPECT_EQ(L("GMiniBauCua") + ": +300", "Mini Bau Cua: +300");

    // Three answers, one call: with the panel hidden, only a gain is worth flying over the lobby.
    // The amounts 0 and -50 produce nothing, while 1234567 appears with its thousands grouped.
    calls.clear();
    Feed(161, 0, MiniGame(EnumGameId::GBauCuaMini, {{1, Value(2)}, {2, Value(int64_t{1234567})}}));
    Feed(161, 0, MiniGame(EnumGameId::GBauCuaMini, {{1, Value(2)}, {2, Value(int64_t{0})}}));
    Feed(161, 0, MiniGame(EnumGameId::GBauCuaMini, {{1, Value(2)}, {2, Value(int64_t{-50})}}));
    EXPECT_EQ(calls, Strings{"MainGameController.ShowTienBay Mini Bau Cua: +1,234,567"});

    calls.clear();
    // A shown panel gets the state and the amount unformatted, losses included, and the lobby
    // animation is skipped.
    hall.miniBauCua.shown = true;
    Feed(161, 0, MiniGame(EnumGameId::GBauCuaMini, {{1, Value(1)}, {2, Value(int64_t{-50})}}));
    EXPECT_EQ(calls, Strings{"MiniBauCuaController.ChangeGold 1 -50"});

    calls.clear();
    // Without key 255 two receivers are told, and the comparison fixes their order: the game
    // screen before the big-small controller.
    Feed(161, 0, MiniGame({}, {{1, Value(0)}, {2, Value(int64_t{700})}}));
    EXPECT_EQ(calls, (Strings{"MainGameController.ChangeGoldTaiXiu 0 700",
                              "BigSmallController.ChangeGoldBigSmall 0 700"}));

    calls.clear();
    // Outside the hall scene the same two answers have no receiver, although the panel was left
    // shown above.
    EnterScene("Scene_Login");
    Feed(161, 0, MiniGame(EnumGameId::GBauCuaMini, {{1, Value(2)}, {2, Value(int64_t{300})}}));
    Feed(161, 0, MiniGame({}, {{1, Value(0)}, {2, Value(int64_t{700})}}));
    EXPECT_TRUE(calls.empty());
}

// Kind 1 in key 1 means a page to open, with its address in key 3. The pause has to go out before
// the browser takes over, which is why both events are recorded in one list.
TEST_F(ShopMiniGameDispatchTest, TheTopUpPageIsOpenedAfterThePauseIsSent) {
    Feed(219, 0, {{1, Value(uint8_t{1})}, {3, Value("https://pay.example.com/napthe?u=42")}});
    EXPECT_EQ(sequence, (Strings{"sent TamDungGame", "open https://pay.example.com/napthe?u=42"}));

    // A page the desktop could not open leaves the player in the game: the pause is taken back.
    sequence.clear();
    opener->fail = true;
    Feed(219, 0, {{1, Value(uint8_t{1})}, {3, Value("https://pay.example.com/")}});
    EXPECT_EQ(sequence, (Strings{"sent TamDungGame", "open https://pay.example.com/", "sent QuayLaiGame"}));
}

// The addresses cover script schemes in lower and mixed case, a local file, an app link, an empty
// text and a web-like but unsupported scheme. The capture is created inside the loop, so each
// address has to produce its own log line.
TEST_F(ShopMiniGameDispatchTest, ATopUpPageThatIsNotAWebAddressIsRefusedWithoutAPause) {
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "JavaScript:void(0)",
                                "intent://x", "", "ftp://example.com/"}) {
        SCOPED_TRACE(address);
        testing_support::LogCapture log;
        Feed(219, 0, {{1, Value(uint8_t{1})}, {3, Value(address)}});
        EXPECT_TRUE(log.Has({"LayPhuongThucNap", "dropped", "http or https"}));
    }
    // Checked once for all the addresses: neither a pause nor an open may have slipped through. A
    // pause without a page would leave the player waiting for nothing.
    EXPECT_TRUE(sequence.empty());
}

TEST_F(ShopMiniGameDispatchTest, TheMethodListReachesTheShopWhole) {
    // The list is column-wise: entry 0 of each array belongs to the first method, and the nested
    // arrays hold one value per amount. So "Card" has a single amount, "10K", with 10000 to pay,
    // 9000 real coins and a bonus of 20.
    const char* json =
        R"({"Id":["a"],"Title":["Card"],"Icon":["i"],"TenMenhGia":[["10K"]],"MenhGiaNap":[[10000]],)"
        R"("SoXuNhanThuc":[[9000]],"SoXuNhanFake":[[12000]],"KieuMenhGia":[[1]],"IsLucky":[[true]],)"
        R"("PhanTramBonus":[[20]]})";
    Feed(219, 0, {{1, Value(uint8_t{0})}, {2, Value(json)}});
    // An assertion that stops the test, because the next line takes element 0 and would read past
    // an empty list.
    ASSERT_EQ(panels.shop.payments.size(), 1u);
    const core::TopUpPackageInfo& m = panels.shop.payments[0];
    EXPECT_EQ(m.Title, Strings{"Card"});
    EXPECT_EQ(m.SoXuNhanThuc, (std::vector<std::vector<int64_t>>{{9000}}));
    EXPECT_EQ(m.PhanTramBonus, (std::vector<std::vector<int32_t>>{{20}}));

    // Broken JSON, a missing key 2 and an unknown kind must each leave the shop's list at the one
    // method from before. The third carries a valid address, so the empty sequence shows that the
    // kind is checked before a page is opened.
    testing_support::LogCapture log;
    Feed(219, 0, {{1, Value(uint8_t{0})}, {2, Value("{not json")}});
    Feed(219, 0, {{1, Value(uint8_t{0})}});
    Feed(219, 0, {{1, Value(uint8_t{2})}, {3, Value("https://x.example/")}});  // no such kind
    EXPECT_EQ(panels.shop.payments.size(), 1u);
    EXPECT_TRUE(log.Has({"LayPhuongThucNap", "dropped", "key 2"}));
    EXPECT_TRUE(sequence.empty());
}

// The same answer is fed twice and only the shop's visibility changes in between, so the two
// entries must differ in the receiver alone. Keys 5 to 9 are handed on in order: 3, 50000, 1, 2,
// true.
TEST_F(ShopMiniGameDispatchTest, ATopUpResultGoesToTheShopWhileItShowsElseToTheGameScreen) {
    const Params result{
        {5, Value(3)}, {6, Value(int64_t{50000})}, {7, Value(1)}, {8, Value(2)}, {9, Value(true)}};
    Feed(203, 0, result);
    panels.shop.shown = true;
    Feed(203, 0, result);
    EXPECT_EQ(calls, (Strings{"MainGameController.ThongBaoNapThe 3 50000 1 2 true",
                              "Panel_BuyCoins.ThongBaoNapThe 3 50000 1 2 true"}));
}

// A shop as its subsystem would plug in: a component on the global controller's shop node.
struct ShopOnNode final : engine::Component, core::Panel_BuyCoinsPort {
    Strings results;
    // Shown from the start, so once the component is on the node it takes precedence over the game
    // screen.
    bool Shown() const override { return true; }
    // Kind and gold are enough to recognise the answer; the remaining arguments are covered by the
    // routing test before this one.
    void ThongBaoNapThe(int32_t kind, int64_t gold, int32_t, int32_t, bool) override {
        results.push_back(std::to_string(kind) + " " + std::to_string(gold));
    }
};

TEST_F(ShopMiniGameDispatchTest, WithoutAShellOfItsOwnTheGlobalPanelsAreFoundOnTheirNodes) {
    // Takes away the installed panels port, so the dispatch has to look for the shop on the global
    // controller's node.
    core::GlobalPanelsPort::Install(nullptr);
    const Params result{
        {5, Value(3)}, {6, Value(int64_t{50000})}, {7, Value(1)}, {8, Value(2)}, {9, Value(true)}};
    Feed(203, 0, result);  // no shop port on the node yet: the game screen is told
    EXPECT_EQ(calls, Strings{"MainGameController.ThongBaoNapThe 3 50000 1 2 true"});
    ASSERT_NE(global().panelShop, nullptr);
    // Added after the first answer on purpose: the second one reaches it only if the node is
    // searched at each answer and an earlier miss is not remembered.
    auto& shop = global().panelShop->AddComponent<ShopOnNode>();
    Feed(203, 0, result);
    EXPECT_EQ(shop.results, Strings{"3 50000"});
    // Still the one call from before, so the game screen was not told a second time.
    EXPECT_EQ(calls.size(), 1u);
}

// An empty expected list, as for code 211, states that the code has no receiver in `calls`. The
// answers that change saved data are checked after the loop.
TEST_F(ShopMiniGameDispatchTest, ExchangeWheelAndNoticeAnswersGoToTheirPanels) {
    struct Route {
        int32_t code;
        Params p;
        Strings expected;
    };
    const Route routes[] = {
        {220, {}, {"ExchangeMoneyController.ResponseLayPhuongThucDoiTien"}},
        {221, {{1, Value(uint8_t{2})}}, {"ExchangeMoneyController.ResponseDoiTien"}},
        {209, {}, {"ExchangeMoneyController.ListExchangeResponse"}},
        {210, {}, {"ExchangeMoneyController.ThietLapChiTietDoiThuong"}},
        {211, {}, {}},
        {212, {{1, Value(6)}}, {"MainMenuController.ActiveNhanThuong 6"}},
        {216, {}, {"MiniBauCuaController.XemLichSuBauCuaMiniResponse"}},
        {217, {}, {"BigSmallController.UpdateDayThangThuaResponse"}},
        {69, {}, {"LuckyWheelController.MuaLuotQuayVQMM"}},
        {70, {}, {"LuckyWheelController.ResponseSpinLuckyWheel"}},
        {94,
         {{1, Value("Hello")}, {2, Value(3)}},
         {"Popup_TBTucThoi.ThietLapNoiDungThongBaoTucThoi Hello 3"}},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.code);
        calls.clear();
        Feed(r.code, 0, r.p);
        EXPECT_EQ(calls, r.expected);
    }
    // SaveData is one shared instance, so KhuyenMai is cleared before code 91 is fed; otherwise a
    // value left by other code could pass the check.
    auto& save = core::SaveData::GetInstance();
    EXPECT_EQ(save.countSLDuocDuyet, 6);
    save.KhuyenMai = false;
    Feed(91);
    EXPECT_TRUE(save.KhuyenMai);
    Feed(93, 0, {{1, Value(Strings{"one", "two"})}});
    EXPECT_EQ(save.NDThongBaoSV, (Strings{"one", "two"}));
    // The screen is told only the number of lines, 2, and reads nothing else from this call. As
    // the list is never cleared here, it also shows that none of the routes above touched the
    // screen.
    EXPECT_EQ(screen.calls, Strings{"ThietLapNDThongBaoTuSV 2"});
}

TEST_F(ShopMiniGameDispatchTest, SlotAnswersReachTheOpenMachineAndAreDroppedAfterItCloses) {
    const std::pair<int32_t, const char*> handlers[] = {
        {176, "QuayResponse"},        {183, "MoHomBonusThanTai"},
        {184, "ChoiGamblingThanTai"}, {185, "ReconnectBonusThanTai"},
        {186, "MoHomBonusHoaQua"},    {187, "ReconnectBonusHoaQua"},
        {188, "DoiBaiHoaQua"},        {189, "ChoiGamblingHoaQua"},
        {191, "ChoiGamblingTamQuoc"}, {192, "MoHomBonusTayDuKy"},
        {193, "ChoiGamblingTayDuKy"}, {194, "ReconnectBonusTayDuKy"},
        {195, "DoiBaiTayDuKy"},       {177, "XemPiggy"},
        {181, "ChoiGamblingBauCua"},
    };
    core::RecordingSlotMachine machine;
    // The machine writes into the same list as the controllers, so each comparison also catches a
    // second receiver.
    machine.log = &calls;
    // The controller holds a plain pointer to a local object. It is set back to null further down,
    // before the machine goes out of scope.
    global().slotMachine = &machine;
    for (const auto& [code, name] : handlers) {
        SCOPED_TRACE(code);
        calls.clear();
        Feed(code);
        EXPECT_EQ(calls, Strings{std::string("SlotMachine.") + name});
    }
    calls.clear();
    Feed(190);  // not a machine's answer
    EXPECT_TRUE(calls.empty());
    global().slotMachine = nullptr;
    // Replays each code with no machine open: a late answer has to be dropped, not sent through
    // the null pointer.
    for (const auto& [code, name] : handlers) Feed(code);
    EXPECT_TRUE(calls.empty());
    // The piggy answer after its screen closed still takes the loading indicator its button showed.
    global().ActiveLoading(true);
    Feed(177);
    EXPECT_FALSE(global().LoadingShown());
}

TEST_F(ShopMiniGameDispatchTest, AMalformedAnswerIsLoggedAndChangesNothing) {
    auto& save = core::SaveData::GetInstance();
    // Both fields get recognisable values first, so that an overwrite by a half-read answer would
    // show at the end.
    save.countSLDuocDuyet = 1;
    save.NDThongBaoSV = {"kept"};
    global().ActiveLoading(true);
    struct Bad {
        int32_t code;
        Params p;
        bool hidesLoading = false;  // its request showed the indicator, which nothing else would hide
    };
    const Bad bad[] = {
        {104, {{1, Value(uint8_t{200})}}, true},                                       // no such game
        {161, {{1, Value(2)}, {2, Value("300")}}},                                     // amount as text
        {161, {{1, Value(9)}, {2, Value(int64_t{300})}, {255, Value(uint8_t{40})}}},   // no such state
        {219, {{1, Value("1")}, {3, Value("https://x.example/")}}},                    // kind as text
        {219, {{1, Value(uint8_t{1})}}},                                               // no address
        {203, {{5, Value(3)}, {6, Value(int64_t{1})}, {7, Value(1)}, {8, Value(2)}}},  // no key 9
        {212, {{1, Value(true)}}},                                                     // count as a boolean
        {93, {{1, Value("one line")}}},                                                // not an array
        {94, {{1, Value("text")}}},                                                    // no count
        {221, {{1, Value(-1)}}},                                                       // state out of a byte
    };
    // Each row spoils one thing, such as a type, a range or a missing key. For example, 221 gets
    // -1 where a byte is expected. The log is captured per row, so a row that is dropped silently
    // cannot hide behind another row's line.
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.code);
        testing_support::LogCapture log;
        global().ActiveLoading(true);
        Feed(b.code, 0, b.p);
        EXPECT_TRUE(log.Has({"dropped"}));
        // The indicator may go away only for the row marked so, code 104 with game 200. For the
        // others it has to stay up, since hiding it could cut short the wait for some other
        // request.
        EXPECT_EQ(global().LoadingShown(), !b.hidesLoading);
    }
    EXPECT_EQ(save.countSLDuocDuyet, 1);
    EXPECT_EQ(save.NDThongBaoSV, Strings{"kept"});
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(sequence.empty());
    EXPECT_TRUE(screen.calls.empty());
}

}  // namespace
