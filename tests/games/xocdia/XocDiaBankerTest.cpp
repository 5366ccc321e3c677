// The two Xoc Dia tables through the real dispatch, on the manual clock: taking bets back and doubling
// them, registering as banker, the banker's seat and mark, the covering phase, the sale and purchase of a
// door, and the refunds of a door nobody banks.
#include "XocDiaTableFixture.h"
#include "core/app/SoundController.h"
#include "core/shell/RecordingAudio.h"
#include "table/BackGroundBoard.h"
#include "table/effects/EffectParts.h"
#include "table/effects/TweenMoney.h"

namespace {

using namespace xocdia_test;
using core::Cua;

class XocDiaBankerTest : public XocDiaTableTest {
  protected:
    void Tap(engine::Node* button) {
        ASSERT_NE(button, nullptr);
        button->GetComponent<ui::Button>()->onClick.Invoke();
    }
    void OwnBet(Cua door, int64_t stake) {
        Answer({{39, uint8_t{0}},
                {24, static_cast<uint8_t>(door)},
                {35, stake},
                {38, stake},
                {40, core::InfoMain::SoTien - stake}});
    }
    void Respond(int32_t code, int16_t returnCode, Params p = {}) {
        net::ReciveFromServer::parse(Response(code, returnCode, std::move(p)));
    }
    // The `count`-th request of `code`: its code under key 0 and, when given, the door under key 31, and
    // no other key.
    void ExpectSentOnly(int32_t code, std::optional<uint8_t> door, size_t count = 1) {
        const auto sent = Sent(code, count);
        ASSERT_EQ(sent.size(), count);
        const linklib::Params& p = sent.back().parameters;
        EXPECT_EQ(p.TryGet<int32_t>(0), code);
        EXPECT_EQ(p.Size(), door ? 2u : 1u);
        if (door) {
            EXPECT_EQ(p.TryGet<uint8_t>(31), door);
        }
    }
    static Params Banker(int32_t id) {
        return {{30, id},         {9, std::string("Boss")}, {10, std::string("3")}, {11, int64_t{77000}},
                {12, uint8_t{1}}, {14, int32_t{4}}};
    }
};

TEST_F(XocDiaBankerTest, WithdrawAndDoubleAskOnlyOnceAnOwnBetIsKnown) {
    Joined(kPlain);
    const size_t banners = screen.banners.size();
    Tap(board->btnDatlai);
    Tap(board->btnGapDoi);
    ASSERT_EQ(screen.banners.size(), banners + 2);
    EXPECT_EQ(screen.banners[banners], Localization::Get("datcuoctruoc"));
    EXPECT_EQ(screen.banners[banners + 1], Localization::Get("datcuoctruoc"));

    OwnBet(Cua::Le, 1000);
    Tap(board->btnGapDoi);
    ExpectSentOnly(68, std::nullopt);
    Tap(board->btnDatlai);
    ExpectSentOnly(67, std::nullopt);  // the refused taps before sent nothing
}

TEST_F(XocDiaBankerTest, AWithdrawalSendsTheLastShareOfTheDoorsChipsBackToTheWithdrawer) {
    for (const Variant& v : {kPlain, kKen}) {
        SCOPED_TRACE(v.resource);
        Joined(v);
        OwnBet(Cua::Le, 1000);
        Chips(Cua::Chan, 10);
        ASSERT_TRUE(Shown(Parts(1).own));
        Dispatch(67, {{34, kMe},
                      {47, Bytes{4}},
                      {36, std::vector<int64_t>{300}},
                      {37, std::vector<int64_t>{100}},
                      {40, int64_t{9000}}});
        EXPECT_EQ(core::InfoMain::SoTien, 9000);
        EXPECT_EQ(Seat(0).Gold, 9000);
        EXPECT_EQ(board->flows->TongTienNCDatCua, 0);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(Parts(i).own->Text(), "0") << i;
            EXPECT_FALSE(Shown(Parts(i).own)) << i;
        }
        EXPECT_EQ(Parts(0).pot->Text(), "300");
        Run(0.55);
        auto& chan = Door(Cua::Chan);
        for (int c = 0; c < 10; ++c) {
            const bool left = c >= 7;
            EXPECT_EQ(chan.chips.At(c)->ActiveSelf(), !left) << c;
            if (left) {
                EXPECT_EQ(chan.chips.At(c)->localPosition, Seat(0).node().localPosition) << c;
            }
        }
        EXPECT_EQ(chan.chips.Counter(), 10);
        EXPECT_EQ(board->GetShownChipCount(Cua::Chan), 10);

        // A seatless withdrawer's chips go to the no-seat point; no seat's gold changes.
        Dispatch(67, {{34, kStranger},
                      {47, Bytes{4}},
                      {36, std::vector<int64_t>{0}},
                      {37, std::vector<int64_t>{300}},
                      {40, int64_t{1}}});
        Run(0.55);
        const engine::Vec3 noSeat =
            v.game == EnumGameId::GXocDia ? board->goTongSoNguoi->localPosition : engine::Vec3{-580, -205, 0};
        for (int c = 0; c < 7; ++c) EXPECT_EQ(chan.chips.At(c)->localPosition, noSeat) << c;
        EXPECT_EQ(Seat(1).Gold, 4000);
        EXPECT_EQ(Parts(0).pot->Text(), "0");
    }
    // The chip operations for no door.
    EXPECT_EQ(board->GetShownChipCount(Cua::CaiCanCua), 0);
    EXPECT_EQ(board->GetDoorChipList(Cua::CaiCanCua), nullptr);
    EXPECT_EQ(board->GetDoorChipList(Cua::Chan), &Door(Cua::Chan).chips.Chips());
}

TEST_F(XocDiaBankerTest, ARefusedDoubleOnlyTellsWhyAndAnAcceptedOneDrawsNewChipsFromTheSeat) {
    shell_test::ScopedAudio audio;
    core::SoundController::SetEnableFlag(true);
    Joined(kPlain);
    OwnBet(Cua::Chan, 500);
    const int64_t gold = core::InfoMain::SoTien;
    struct Refusal {
        int16_t code;
        const char* text;
    };
    for (const Refusal& r : {Refusal{-1, "tiendatkhongdu"}, Refusal{-2, "kphaithoigiandatcuoc"},
                             Refusal{-7, "kphaithoigiandatcuoc"}}) {
        SCOPED_TRACE(r.code);
        const size_t banners = screen.banners.size();
        Respond(68, r.code,
                {{47, Bytes{4}},
                 {36, std::vector<int64_t>{9, 9, 9, 9, 9, 9}},
                 {37, std::vector<int64_t>{1000}},
                 {40, int64_t{1}}});
        ASSERT_EQ(screen.banners.size(), banners + 1);
        EXPECT_EQ(screen.banners.back(), Localization::Get(r.text));
        EXPECT_EQ(core::InfoMain::SoTien, gold);
        EXPECT_EQ(Parts(0).pot->Text(), "500");
        EXPECT_EQ(Parts(0).own->Text(), "500");
        EXPECT_EQ(Door(Cua::Chan).chips.Counter(), 1);
    }

    // Accepted: the six totals in door order, the own stakes, 1 to 4 chips on a door with a stake.
    Run(0.35);
    audio.audio->voices.clear();
    Respond(68, 0,
            {{47, Bytes{4, 9}},
             {36, std::vector<int64_t>{1000, 2000, 3000, 4000, 5000, 6000}},
             {37, std::vector<int64_t>{500, 0}},
             {40, int64_t{4000}}});
    const char* totals[] = {"1,000", "2,000", "3,000", "4,000", "5,000", "6,000"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Parts(i).pot->Text(), totals[i]) << i;
    EXPECT_EQ(core::InfoMain::SoTien, 4000);
    EXPECT_EQ(Seat(0).Gold, 4000);
    EXPECT_EQ(Parts(0).own->Text(), "500");
    EXPECT_EQ(Parts(5).own->Text(), "0");
    EXPECT_EQ(board->flows->TongTienNCDatCua, 500);
    const int added = Door(Cua::Chan).chips.Counter() - 1;
    EXPECT_GE(added, 1);
    EXPECT_LE(added, 4);
    EXPECT_EQ(Door(Cua::BaTham).chips.Counter(), 0);
    EXPECT_EQ(audio.audio->Clips(), std::vector<std::string>{"cuoc"});
    engine::Node* chip = Door(Cua::Chan).chips.At(1);
    EXPECT_EQ(chip->localPosition, Seat(0).node().localPosition);
    Run(0.35);
    EXPECT_TRUE(Inside(chip->localPosition, Door(Cua::Chan).spec.area));

    // Each chip on BaTham plays the bet sound once more.
    audio.audio->voices.clear();
    Respond(68, 0,
            {{47, Bytes{9}},
             {36, std::vector<int64_t>{0, 0, 0, 0, 0, 0}},
             {37, std::vector<int64_t>{800}},
             {40, int64_t{3000}}});
    const int onBaTham = Door(Cua::BaTham).chips.Counter();
    EXPECT_GE(onBaTham, 1);
    EXPECT_EQ(audio.audio->voices.size(), static_cast<size_t>(1 + onBaTham));

    // The table's view of a double: totals and that player's gold, no chip.
    const int chanChips = Door(Cua::Chan).chips.Counter();
    Dispatch(68, {{34, kOther}, {36, std::vector<int64_t>{7, 7, 7, 7, 7, 7}}, {40, int64_t{12}}});
    EXPECT_EQ(Seat(1).Gold, 12);
    EXPECT_EQ(Parts(3).pot->Text(), "7");
    EXPECT_EQ(Door(Cua::Chan).chips.Counter(), chanChips);
    EXPECT_EQ(core::InfoMain::SoTien, 3000);
    core::SoundController::SetEnableFlag(false);
}

TEST_F(XocDiaBankerTest, ADoubleWithoutAnOwnSeatAndTheVariantsDoubledChipsAtUnitScale) {
    for (const Variant& v : {kPlain, kKen}) {
        SCOPED_TRACE(v.resource);
        Joined(v);
        board->prefabChip->localScale = {0.5f, 0.5f, 0.5f};
        Dispatch(37, {{1, kMe}, {2, int32_t{12}}});  // stood up: no own seat
        ASSERT_EQ(board->FindPlayerById(kMe), nullptr);
        Respond(68, 0,
                {{47, Bytes{4}},
                 {36, std::vector<int64_t>{1000, 0, 0, 0, 0, 0}},
                 {37, std::vector<int64_t>{1000}},
                 {40, int64_t{3000}}});
        EXPECT_EQ(core::InfoMain::SoTien, 3000);
        EXPECT_EQ(Parts(0).pot->Text(), "1,000");
        EXPECT_EQ(Parts(0).own->Text(), "1,000");
        engine::Node* chip = Door(Cua::Chan).chips.At(0);
        ASSERT_NE(chip, nullptr);
        const engine::Vec3 noSeat =
            v.game == EnumGameId::GXocDia ? board->goTongSoNguoi->localPosition : engine::Vec3{-580, -205, 0};
        EXPECT_EQ(chip->localPosition, noSeat);
        EXPECT_FLOAT_EQ(chip->localScale.x, v.game == EnumGameId::GKenXocDia ? 1.f : 0.5f);
    }
}

TEST_F(XocDiaBankerTest, TheRegisterAnswerSucceedsOnlyForCodesFromZero) {
    Joined(kPlain);
    ASSERT_TRUE(Shown(board->btnDKLamCai));
    Tap(board->btnDKLamCai);
    EXPECT_FALSE(Shown(board->btnDKLamCai));
    ExpectSentOnly(56, std::nullopt);

    struct Case {
        int16_t code;
        std::optional<int64_t> least;
        std::string toast;  // empty: the top notice instead
    };
    const Case cases[] = {
        {-1, 2500000, Localization::Format(Localization::Get("cantoithieulamcai"), "2,500K")},
        {-1, 0, Localization::Get("kdudklamcai")},
        {-1, std::nullopt, Localization::Get("kdudklamcai")},
        {-5, 2500000, Localization::Get("kdudklamcai")},
        {0, std::nullopt, ""},
        {3, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Run(4.0);  // the last toast is gone
        board->btnDKLamCai->SetActive(true);
        const size_t banners = screen.banners.size();
        Params p;
        if (c.least) p.Set(1, *c.least);
        Respond(56, c.code, p);
        EXPECT_FALSE(Shown(board->btnDKLamCai));
        auto* toast = core::GlobalController::instance->panelPopupToast;
        if (c.toast.empty()) {
            ASSERT_EQ(screen.banners.size(), banners + 1);
            EXPECT_EQ(screen.banners.back(), Localization::Get("dadklamcaithanhcong"));
            EXPECT_FALSE(toast->Showing());
        } else {
            EXPECT_EQ(screen.banners.size(), banners);
            EXPECT_EQ(ToastText(), c.toast);
            Run(2.9);
            EXPECT_TRUE(toast->Showing());
            Run(0.3);
            EXPECT_FALSE(toast->Showing());
        }
    }
    EXPECT_NE(Localization::Get("cantoithieulamcai").find("{0}"), std::string::npos);
}

TEST_F(XocDiaBankerTest, TheChosenBankerSitsOnTheBankerSeatAndCarriesTheOnlyMark) {
    for (const Variant& v : {kPlain, kKen}) {
        SCOPED_TRACE(v.resource);
        // Seated on the last seat: moved onto the banker seat, whose player makes room.
        JoinedWithSideSeats(v);
        board->Background()->btnStart->SetActive(true);
        Dispatch(61, Banker(kThird));
        EXPECT_EQ(board->IdCai, kThird);
        EXPECT_EQ(Seat(5).Uid, kThird);
        EXPECT_EQ(Seat(5).TenHienThi, "Boss");
        EXPECT_EQ(Seat(5).Gold, 77000);
        EXPECT_EQ(Seat(8).Uid, -1);
        const auto listed = [this](int32_t id) {
            return std::count(board->ListPlayerIds.begin(), board->ListPlayerIds.end(), id);
        };
        EXPECT_EQ(listed(kFifth), 0);
        EXPECT_EQ(listed(kThird), 1);
        std::vector<bool> onlyFive(9, false);
        onlyFive[5] = true;
        EXPECT_EQ(Marks(), onlyFive);
        EXPECT_FALSE(Shown(board->btnDKLamCai));
        EXPECT_FALSE(Shown(board->Background()->btnStart));
        if (board->panelCuaVi) {
            EXPECT_FLOAT_EQ(board->panelCuaVi->Alpha(), 1.f);
        }

        // Seated elsewhere: marked where he sits.
        JoinedWithSideSeats(v);
        Dispatch(61, {{30, kOther}});
        EXPECT_EQ(Seat(1).Uid, kOther);
        EXPECT_EQ(Seat(5).Uid, kFifth);
        std::vector<bool> onlyOne(9, false);
        onlyOne[1] = true;
        EXPECT_EQ(Marks(), onlyOne);

        // A watcher: the banker seat is filled from the event and his id joins the table's ids.
        JoinedWithSideSeats(v);
        Params watcher = Banker(kStranger);
        watcher.Set(12, uint8_t{2});
        Dispatch(61, watcher);
        EXPECT_EQ(Seat(5).Uid, kStranger);
        EXPECT_EQ(Seat(5).trangThaiNguoiChoi, State::DangChoi);
        EXPECT_EQ(Seat(5).idVatPham, 4);
        EXPECT_EQ(listed(kStranger), 1);
        EXPECT_EQ(listed(kFifth), 0);
        EXPECT_EQ(Marks(), onlyFive);

        // The own player banks: he may not bet.
        JoinedWithSideSeats(v);
        ASSERT_TRUE(BetControlsShown());
        Dispatch(61, {{30, kMe}});
        EXPECT_TRUE(BetControlsHidden());
        EXPECT_FALSE(Shown(board->btnDKLamCai));
        EXPECT_TRUE(Shown(Seat(0).iconOwner));

        // Nobody banks: with two people and the own player seated the register button comes back, every
        // mark goes (no empty seat takes one), the house is the banker end again.
        board->posCaiMay = {1, 2, 3};
        board->seats.SoNguoiChoiTrongBan = 2;
        Dispatch(61, {{30, int32_t{-1}}});
        EXPECT_EQ(Marks(), std::vector<bool>(9, false));
        EXPECT_TRUE(Shown(board->btnDKLamCai));
        EXPECT_EQ(board->posCaiMay, (engine::Vec3{0, 256, 0}));
        if (board->panelCuaVi) {
            EXPECT_FLOAT_EQ(board->panelCuaVi->Alpha(), 0.5f);
        }
        // Alone, the button stays as it was.
        board->seats.SoNguoiChoiTrongBan = 1;
        board->btnDKLamCai->SetActive(false);
        Dispatch(61, {{30, int32_t{-1}}});
        EXPECT_FALSE(Shown(board->btnDKLamCai));
    }
}

TEST_F(XocDiaBankerTest, TheBankerCoversOrSellsADoorAndAnEligiblePlayerBuysIt) {
    for (const Variant& v : {kPlain, kKen}) {
        SCOPED_TRACE(v.resource);
        const bool plain = v.game == EnumGameId::GXocDia;
        Joined(v, kMe);
        const size_t sales = game.WithCode(57).size(), buys = game.WithCode(58).size();
        Respond(50, 0, {{28, int32_t{12}}});
        for (engine::Node* b : {board->btnBanChan, board->btnBanLe, board->btnCanTat}) EXPECT_TRUE(Shown(b));
        EXPECT_FLOAT_EQ(Clock(), 12);
        EXPECT_TRUE(BetControlsHidden());
        Tap(board->btnBanChan);
        for (engine::Node* b : {board->btnBanChan, board->btnBanLe, board->btnCanTat}) EXPECT_FALSE(Shown(b));
        ExpectSentOnly(57, uint8_t{4}, sales + 1);
        Run(1.0);
        EXPECT_GT(Clock(), 10);  // running on
        Respond(50, 0, {{28, int32_t{12}}});
        Tap(board->btnCanTat);
        ExpectSentOnly(57, uint8_t{11}, sales + 2);
        EXPECT_LT(Clock(), 0);  // stopped

        // The others see the covering phase.
        Joined(v);
        Run(4.0);
        Dispatch(50, {{30, kOther}, {28, int32_t{9}}});
        EXPECT_EQ(ToastText(), Localization::Get(plain ? "caicancuaxocdia" : "caicancua"));
        EXPECT_FLOAT_EQ(Clock(), 9);
        for (size_t i = 0; i < 6; ++i) EXPECT_FALSE(DoorOpen(i)) << i;
        EXPECT_FALSE(Shown(board->btnDatlai));
        EXPECT_FALSE(Shown(board->btnBanChan));

        // The even door is offered to this player.
        Run(4.0);
        Respond(57, 0, {{31, uint8_t{4}}, {50, int32_t{1}}});
        EXPECT_EQ(ToastText(), Localization::Get(plain ? "banchan" : "nhacaiduoicuachan"));
        for (ui::Toggle* t : board->btnCuocx) EXPECT_FALSE(Shown(t));
        EXPECT_TRUE(Shown(board->btnMuaCua));
        EXPECT_EQ(board->lblMuacua->Text(), Localization::Get("muacuachan"));
        Tap(board->btnMuaCua);
        EXPECT_FALSE(Shown(board->btnMuaCua));
        ExpectSentOnly(58, std::nullopt, buys + 1);
        // The odd door not to this player: only the toast.
        Run(4.0);
        board->btnMuaCua->SetActive(true);
        board->lblMuacua->SetText("x");
        Respond(57, 0, {{31, uint8_t{5}}, {50, int32_t{0}}});
        EXPECT_EQ(ToastText(), Localization::Get(plain ? "banle" : "nhacaiduoicuale"));
        EXPECT_EQ(board->lblMuacua->Text(), "x");

        // A seatless buyer: no toast, the buy button stays; a seated one: his name, his mark.
        Run(4.0);
        Dispatch(58, {{33, kStranger}, {31, uint8_t{4}}});
        EXPECT_FALSE(core::GlobalController::instance->panelPopupToast->Showing());
        EXPECT_TRUE(Shown(board->btnMuaCua));
        // The buyer's name is shown as written, not read as markup.
        Seat(1).TenHienThi = "[ff0000]B";
        Dispatch(58, {{33, kOther}, {31, uint8_t{4}}});
        EXPECT_EQ(ToastText(), Localization::Format(Localization::Get("nguoichoimuacuachan"), "\\[ff0000]B"));
        EXPECT_FALSE(Shown(board->btnMuaCua));
        EXPECT_TRUE(Shown(Seat(1).iconOwner));
    }
}

TEST_F(XocDiaBankerTest, ARefundedDoorSendsItsChipsToItsPlayersInDisjointRuns) {
    for (const Variant& v : {kPlain, kKen}) {
        SCOPED_TRACE(v.resource);
        Joined(v);
        Chips(Cua::Chan, 10);
        core::InfoMain::SoTien = 500;
        Dispatch(57, {{31, uint8_t{4}},
                      {8, std::vector<int32_t>{kMe, kOther, kStranger}},
                      {41, std::vector<int64_t>{3000, 0, 2000}},
                      {11, std::vector<int64_t>{6000, 4500, 80}}});
        EXPECT_EQ(ToastText(), Localization::Get("nhacaiduoicuachan"));
        EXPECT_EQ(Seat(0).Gold, 6000);
        EXPECT_EQ(Seat(1).Gold, 4500);
        EXPECT_EQ(Parts(0).pot->Text(), "0");
        EXPECT_EQ(Parts(0).own->Text(), "0");
        EXPECT_EQ(Door(Cua::Chan).chips.Counter(), 0);
        Run(0.55);
        const engine::Vec3 noSeat =
            v.game == EnumGameId::GXocDia ? board->goTongSoNguoi->localPosition : engine::Vec3{200, -200, 0};
        const engine::Vec3 targets[] = {Seat(0).node().localPosition, Seat(1).node().localPosition, noSeat};
        for (int c = 0; c < 10; ++c) {
            engine::Node* chip = Door(Cua::Chan).chips.At(c);
            EXPECT_FALSE(chip->ActiveSelf()) << c;
            EXPECT_EQ(chip->localPosition, targets[c < 4 ? 0 : c < 8 ? 1 : 2]) << c;
        }
        // The money shows at 1 s, green, where an amount came back; then the listed gold is set.
        EXPECT_EQ(core::InfoMain::SoTien, 500);
        EXPECT_FALSE(Shown(Seat(0).hieuUngTraTien));
        Run(0.5);
        EXPECT_TRUE(Shown(Seat(0).hieuUngTraTien));
        EXPECT_EQ(Effect(0)->lblValue->Text(), table::WinText(3000, table::MoneyColor::Green));
        EXPECT_FALSE(Shown(Seat(1).hieuUngTraTien));
        EXPECT_EQ(core::InfoMain::SoTien, 6000);
        EXPECT_FALSE(board->runner.Running());
    }
}

TEST_F(XocDiaBankerTest, TheVariantsPartialCoverRefundsOnItsOwnClockAndNeverCountsBelowNothing) {
    Joined(kPlain);
    Dispatch(165, {{30, kOther},
                   {31, uint8_t{4}},
                   {8, std::vector<int32_t>{}},
                   {41, std::vector<int64_t>{}},
                   {11, std::vector<int64_t>{}},
                   {36, int64_t{700}},
                   {37, std::vector<int64_t>{}},
                   {12, std::vector<bool>{}}});
    EXPECT_EQ(Parts(0).pot->Text(), "0");  // the plain table has no partial cover

    Joined(kKen, kOther);
    Chips(Cua::Chan, 3);
    core::InfoMain::SoTien = 500;
    Dispatch(165, {{30, kOther},
                   {31, uint8_t{4}},
                   {8, std::vector<int32_t>{kMe, kStranger}},
                   {41, std::vector<int64_t>{400, 100}},
                   {11, std::vector<int64_t>{6400, 90}},
                   {36, int64_t{700}},
                   {37, std::vector<int64_t>{2500, 0}},
                   {12, std::vector<bool>{true, false}}});
    EXPECT_EQ(Parts(0).pot->Text(), "700");
    EXPECT_EQ(Parts(0).own->Text(), "2,500");
    EXPECT_FLOAT_EQ(board->panelCuaVi->Alpha(), 1.f);
    // The own refund keeps the door's count (a chip laid, a chip gone); the other takes one off.
    EXPECT_EQ(Door(Cua::Chan).chips.Counter(), 2);
    engine::Node* top = Door(Cua::Chan).chips.At(3);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetComponent<ui::Sprite>()->SpriteName().rfind("Chip", 0), 0u);
    Run(0.55);
    EXPECT_EQ(top->localPosition, (engine::Vec3{0, -250, 0}));
    EXPECT_FALSE(top->ActiveSelf());
    EXPECT_FALSE(Shown(Seat(0).hieuUngTraTien));
    Run(0.5);  // 1 s: the effects
    EXPECT_TRUE(Shown(Seat(0).hieuUngTraTien));
    EXPECT_EQ(core::InfoMain::SoTien, 500);
    Run(1.4);  // 2.45 s
    EXPECT_EQ(core::InfoMain::SoTien, 500);
    Run(0.1);  // 2.55 s: the gold
    EXPECT_EQ(core::InfoMain::SoTien, 6400);
    Run(1.9);  // 4.45 s
    EXPECT_TRUE(board->runner.Running());
    Run(0.1);  // 4.55 s: over
    EXPECT_FALSE(board->runner.Running());

    // The odd door, showing no chip, with refunds that each would take one off: nothing flies, no chip
    // is looked for before the first, the count stays at 0; the house banks again. Then a refund that
    // keeps the count lays a chip and sends it, and the next takes one off a door that shows none: the
    // count after both stays at 0.
    const auto coverLe = [this](std::vector<bool> keeps) {
        Dispatch(165, {{30, int32_t{-1}},
                       {31, uint8_t{5}},
                       {8, std::vector<int32_t>{kOther, kStranger}},
                       {41, std::vector<int64_t>{1, 1}},
                       {11, std::vector<int64_t>{1, 1}},
                       {36, int64_t{0}},
                       {37, std::vector<int64_t>{0, 0}},
                       {12, std::move(keeps)}});
    };
    coverLe({false, false});
    EXPECT_EQ(Door(Cua::Le).chips.Counter(), 0);
    EXPECT_TRUE(Door(Cua::Le).chips.Chips().empty());
    EXPECT_EQ(Parts(1).pot->Text(), "0");
    EXPECT_FLOAT_EQ(board->panelCuaVi->Alpha(), 0.5f);
    coverLe({true, false});
    EXPECT_EQ(Door(Cua::Le).chips.Counter(), 0);
    ASSERT_EQ(Door(Cua::Le).chips.Chips().size(), 1u);
    // A later bet on it lands as the door's first chip.
    BetEvent(kOther, Cua::Le, 1000, 1000, 1);
    EXPECT_EQ(Door(Cua::Le).chips.Counter(), 1);
}

}  // namespace
