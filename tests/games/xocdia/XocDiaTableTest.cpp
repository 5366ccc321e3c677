// The two Xoc Dia tables made from their templates (the seats from the betting seat's template), through
// the real dispatch on a loopback game link that records the requests, on the manual clock: creating a
// table, the join answer for a player, a watcher and the banker, the door clicks, the own bets' answers,
// the bets at the table and the betting window.
#include "XocDiaTableFixture.h"
#include "support/NodeBox.h"
#include "table/betting/ExtremeChipLevels.h"

namespace {

using namespace xocdia_test;

TEST_F(XocDiaTableTest, EitherTableSaysItEnteredOnceAndDropsTheTablesEventsBeforeTheJoin) {
    for (const Variant& v : {kPlain, kKen}) {
        SCOPED_TRACE(v.resource);
        core::SaveData::GetInstance().ChuaDuocVaoBan = true;
        Make(v);
        EXPECT_EQ(board->GameId, v.game);
        // The plain table counts nobody yet; the variant leaves its label as laid out.
        EXPECT_EQ(board->lblTongSoNguoiChoi->Text(), v.game == EnumGameId::GXocDia ? "0" : "");
        EXPECT_EQ(Sent(16, enteredBefore + 1).size(), enteredBefore + 1);
        BetEvent(kOther, core::Cua::Chan, 1000, 7000, 100);
        EXPECT_EQ(Parts(0).pot->Text(), "0");
        EXPECT_EQ(Door(core::Cua::Chan).chips.Shown(), 0);
        // Own stakes start at "0" and hidden, odds hidden until the server gives them; the doors are in
        // door order.
        ASSERT_EQ(board->DanhSachCuaXocDia.size(), 6u);
        EXPECT_EQ(board->DanhSachCuaXocDia[2].TenCua(), core::Cua::BonTrang);
        EXPECT_FALSE(Shown(Parts(3).odds));
        EXPECT_FALSE(Shown(Parts(0).own));
    }
}

TEST_F(XocDiaTableTest, TheJoinOfASeatedPlayerWhileBetsAreTakenOpensTheBetting) {
    for (const Variant& v : {kPlain, kKen}) {
        SCOPED_TRACE(v.resource);
        Joined(v);
        const char* levels[] = {"1,000", "2,000", "5,000", "10,000"};
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(board->lblTiencuoc[i]->Text(), levels[i]);
        EXPECT_EQ(Parts(0).odds->Text(), "1x0.95");
        EXPECT_TRUE(Shown(Parts(0).odds));
        for (size_t i = 1; i < 6; ++i) EXPECT_FALSE(Shown(Parts(i).odds)) << "no odds, no \"0\"";
        EXPECT_EQ(board->LblSoVanChan->Text(), "2");
        EXPECT_EQ(board->LblSoVanLe->Text(), "1");
        ASSERT_EQ(board->history->Size(), 3u);
        const bool plain = v.game == EnumGameId::GXocDia;
        EXPECT_EQ(board->history->Item(0)->Children()[0]->GetComponent<ui::Sprite>()->SpriteName(),
                  plain ? "icon_xu1" : "icon_Xiu");
        EXPECT_EQ(board->history->Item(1)->Children()[0]->GetComponent<ui::Sprite>()->SpriteName(),
                  plain ? "icon_xu2" : "icon_Tai");
        // The variant's newest item pulses.
        for (size_t i = 0; i < 3; ++i) {
            auto* clip = board->history->Item(i)->GetComponent<ui::ClipPlayer>();
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->IsPlaying(), v.game == EnumGameId::GKenXocDia && i == 2) << "item " << i;
        }
        // The plain table marks its newest item; the variant leaves the mark as the template made it.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(board->history->Item(i)->Children()[1]->ActiveSelf(), plain && i == 2) << "item " << i;
        EXPECT_EQ(screen.banners.back(), Localization::Get("moidatcuoc"));
        EXPECT_TRUE(BetControlsShown());
        EXPECT_FLOAT_EQ(Clock(), 20);
        EXPECT_EQ(board->lblTongSoNguoiChoi->Text(), "3");
        EXPECT_TRUE(Shown(board->btnDKLamCai));
        // Empty seats are plain (no invitation on any), the invite button shows instead of sit-down.
        for (table::BasePlayer* seat : board->Seats())
            EXPECT_FALSE(seat->Uid == -1 && Shown(seat->goMoiChoi)) << "seat " << seat->ViTriClient;
        EXPECT_TRUE(Shown(board->btnMoiChoi));
        EXPECT_FALSE(Shown(board->btnNgoiXuong));
        EXPECT_EQ(board->XocBat->ClipName(), "ResetBat");
        EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
        if (board->panelCuaVi) {
            EXPECT_FLOAT_EQ(board->panelCuaVi->Alpha(), 0.5f);  // the house banks
        }
        EXPECT_EQ(v.game == EnumGameId::GKenXocDia, board->panelCuaVi != nullptr);
    }
}

TEST_F(XocDiaTableTest, TheChipLevelsOfABetAtTheEndsOf64BitsStopThereInsteadOfWrapping) {
    for (const auto& c : betting_test::kExtremeChipLevels) {
        SCOPED_TRACE(c.bet);
        Make(kPlain);
        Params p = JoinOf(kPlain.game);
        p.Set(7, c.bet);
        Join(p);
        betting_test::ExpectChipLevels(c, board->flows->tiencuoc, board->lblTiencuoc, 4);
    }
}

TEST_F(XocDiaTableTest, TheBankerWaitsACountdownToastsAndAFullTableOffersNoSeat) {
    Joined(kPlain, kMe);
    EXPECT_EQ(screen.banners.back(), Localization::Get("chovanmoi"));
    EXPECT_LT(Clock(), 0);  // stopped
    EXPECT_TRUE(BetControlsHidden());
    EXPECT_FALSE(Shown(board->btnDKLamCai));

    Joined(kPlain, -1, 0);
    EXPECT_EQ(ToastText(), Localization::Get("demnguocvaovanmoi"));
    EXPECT_EQ(core::GlobalController::instance->panelPopupToast->node().localPosition,
              (engine::Vec3{0, 80, 0}));
    EXPECT_FLOAT_EQ(Clock(), 20);
    // The doors are closed; the chip levels stay as they were.
    EXPECT_TRUE(ChipLevelsShown());
    EXPECT_FALSE(DoorOpen(0));
    EXPECT_FALSE(Shown(board->btnDatlai));
    Run(4.0);
    EXPECT_FALSE(core::GlobalController::instance->panelPopupToast->Showing());

    Joined(kPlain, -1, 2, 30);
    EXPECT_FALSE(Shown(board->btnNgoiXuong));
    EXPECT_FALSE(Shown(board->btnMoiChoi));

    // A player banks and the own player bought a door: both seats carry the owner mark, no empty seat does.
    Make(kPlain);
    Params bought = JoinOf(kPlain.game, kOther);
    bought.Set(33, kMe);
    Join(bought);
    EXPECT_TRUE(Shown(Seat(0).iconOwner));
    EXPECT_TRUE(Shown(Seat(1).iconOwner));
    Make(kPlain);
    // Nobody bought: to a watcher (whose empty seats are left as they are) no empty seat is marked.
    Params nobody = JoinAnswer(kPlain.game, 9, {{kOther, "B", 1}});
    nobody.Set(30, kOther);
    nobody.Set(33, int32_t{-1});
    Join(nobody);
    for (table::BasePlayer* seat : board->Seats())
        EXPECT_FALSE(seat->Uid == -1 && Shown(seat->iconOwner)) << "seat " << seat->ViTriClient;

    // Alone at the table: no register button. On six seats the head count is 12 less the seats.
    Joined(kPlain, -1, 2, 1);
    EXPECT_FALSE(Shown(board->btnDKLamCai));
    Joined(kPlain, -1, 2, 12, 6);
    EXPECT_EQ(board->lblTongSoNguoiChoi->Text(), "6");

    // The variant's small doors are dimmed while the house banks, full while a player banks; its head
    // count is the people less nine whatever the seats.
    Joined(kKen, kOther, 2, 12, 6);
    EXPECT_FLOAT_EQ(board->panelCuaVi->Alpha(), 1.f);
    EXPECT_EQ(board->lblTongSoNguoiChoi->Text(), "3");
}

TEST_F(XocDiaTableTest, ADoorClickStakesTheChosenLevelOnlyWhenTheSeatsGoldCoversIt) {
    Joined(kPlain);
    board->ClickCuoc(2);
    EXPECT_FLOAT_EQ(board->btnCuocx[1]->node().localScale.x, 1.f);
    EXPECT_FLOAT_EQ(board->btnCuocx[0]->node().localScale.x, 0.8f);
    Parts(0).button->GetComponent<ui::Button>()->onClick.Invoke();
    const auto sent = Sent(59);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.TryGet<int64_t>(35), 2000);
    EXPECT_EQ(sent[0].parameters.TryGet<uint8_t>(24), uint8_t{4});

    Seat(0).Gold = 1999;
    const size_t banners = screen.banners.size();
    board->ClickDoor(core::Cua::Chan);
    EXPECT_EQ(screen.banners.size(), banners + 1);
    EXPECT_EQ(screen.banners.back(), Localization::Get("tiendatkhongdu"));
    Step();
    EXPECT_EQ(game.WithCode(59).size(), 1u);
}

TEST_F(XocDiaTableTest, TheOwnAcceptedBetDrawsItsStakeAndARefusalOnlyTellsWhy) {
    Joined(kPlain);
    Answer(
        {{39, uint8_t{0}}, {24, uint8_t{4}}, {35, int64_t{2000}}, {38, int64_t{5000}}, {40, int64_t{8000}}});
    EXPECT_EQ(Parts(0).pot->Text(), "5,000");
    EXPECT_EQ(Parts(0).own->Text(), "2,000");
    EXPECT_TRUE(Shown(Parts(0).own));
    EXPECT_EQ(core::InfoMain::SoTien, 8000);
    EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DangChoi);
    ASSERT_EQ(Door(core::Cua::Chan).chips.Shown(), 1);
    engine::Node* chip = Door(core::Cua::Chan).chips.At(0);
    EXPECT_EQ(chip->GetComponent<ui::Sprite>()->SpriteName(), "icon_Datchip2");
    EXPECT_EQ(chip->localPosition, Seat(0).node().localPosition);
    Run(0.35);
    EXPECT_TRUE(Inside(chip->localPosition, Door(core::Cua::Chan).spec.area));

    struct Case {
        uint8_t result;
        std::string plain, ken;
    };
    const Case cases[] = {{1, "tiendatkhongdu", "tiendatkhongdu"},
                          {2, "kphaithoigiandatcuoc", "kphaithoigiandatcuoc"},
                          {3, "hetthoigiandattien", "hetthoigiandattien"},
                          {4, "lamcaikdcdatcua", "lamcaikdcdatcua"},
                          {5, "kphaithoigiandatcuoc", "maylamcaikdcdatcuavi"}};
    for (const Variant& v : {kPlain, kKen}) {
        Joined(v, kOther);  // a player banks: the variant's small doors are full
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(v.resource) + " result " + std::to_string(c.result));
            Answer({{39, c.result}});
            EXPECT_EQ(screen.banners.back(),
                      Localization::Get(v.game == EnumGameId::GXocDia ? c.plain : c.ken));
            EXPECT_EQ(Door(core::Cua::Chan).chips.Shown(), 0);
            EXPECT_EQ(core::InfoMain::SoTien, 10000);
            if (board->panelCuaVi) {
                EXPECT_FLOAT_EQ(board->panelCuaVi->Alpha(), c.result == 5 ? 0.5f : 1.f);
            }
        }
        if (board->panelCuaVi) {
            EXPECT_FLOAT_EQ(board->panelCuaVi->Alpha(), 0.5f);
        }
    }
    EXPECT_EQ(Localization::Get("maylamcaikdcdatcuavi"),
              "The side doors take no bets while the house is the banker");
}

TEST_F(XocDiaTableTest, ABetAtTheTableFliesFromTheBettorAndADoorShowsAtMostItsCap) {
    for (const Variant& v : {kPlain, kKen}) {
        SCOPED_TRACE(v.resource);
        Joined(v);
        const State before = core::InfoMain::trangThaiNguoiChoi;
        EXPECT_NE(before, State::DangChoi);
        BetEvent(kMe, core::Cua::Le, 1000, 3000, 1000);
        EXPECT_EQ(Seat(0).Gold, 1000);
        EXPECT_EQ(core::InfoMain::trangThaiNguoiChoi, State::DangChoi);
        EXPECT_FALSE(Shown(Parts(1).own));
        EXPECT_EQ(Parts(1).own->Text(), "0");
        EXPECT_EQ(board->flows->TongTienNCDatCua, 0);
        EXPECT_EQ(Parts(1).pot->Text(), "3,000");

        BetEvent(kStranger, core::Cua::BonTrang, 2000, 2000, 1);
        engine::Node* chip = Door(core::Cua::BonTrang).chips.At(0);
        ASSERT_NE(chip, nullptr);
        const engine::Vec3 noSeat =
            v.game == EnumGameId::GXocDia ? board->goTongSoNguoi->localPosition : engine::Vec3{-580, -205, 0};
        EXPECT_EQ(chip->localPosition, noSeat);
        EXPECT_EQ(chip->GetComponent<ui::Sprite>()->SpriteName(),
                  v.game == EnumGameId::GXocDia ? "icon_Datchip2" : "Chip5");
        Run(0.35);
        EXPECT_TRUE(Inside(chip->localPosition, Door(core::Cua::BonTrang).spec.area));
        if (v.game == EnumGameId::GKenXocDia) {
            struct Area {
                core::Cua door;
                int xFrom, xTo, yFrom, yTo;
            };
            for (const Area& a :
                 {Area{core::Cua::BonTrang, -360, -250, -75, -30},
                  Area{core::Cua::BonTham, -165, -45, -75, -30}, Area{core::Cua::BaTrang, 45, 165, -75, -30},
                  Area{core::Cua::BaTham, 250, 360, -75, -30}}) {
                const auto& area = Door(a.door).spec.area;
                EXPECT_EQ((std::array{area.xFrom, area.xTo, area.yFrom, area.yTo}),
                          (std::array{a.xFrom, a.xTo, a.yFrom, a.yTo}));
            }
            EXPECT_GE(chip->localPosition.x, -360);
            EXPECT_LE(chip->localPosition.x, -251);
            EXPECT_GE(chip->localPosition.y, -75);
            EXPECT_LE(chip->localPosition.y, -31);
        }

        for (int i = 0; i < 100; ++i) BetEvent(kStranger, core::Cua::Chan, 1000, 1000, 1);
        ASSERT_EQ(Door(core::Cua::Chan).chips.Chips().size(), 100u);
        Run(0.35);
        BetEvent(kOther, core::Cua::Chan, 10000, 1000, 1);
        EXPECT_EQ(Door(core::Cua::Chan).chips.Chips().size(), 100u);
        EXPECT_EQ(Door(core::Cua::Chan).chips.Shown(), 100);
        engine::Node* first = Door(core::Cua::Chan).chips.At(0);
        EXPECT_EQ(first->localPosition, Seat(1).node().localPosition);
        EXPECT_EQ(first->GetComponent<ui::Sprite>()->SpriteName(),
                  v.game == EnumGameId::GXocDia ? "icon_Datchip4" : "Chip9");
    }
}

TEST_F(XocDiaTableTest, TheBettingWindowResetsTheDoorsAndOpensTheBettingToWhoMayBet) {
    Joined(kPlain, -1, 1);
    BetEvent(kOther, core::Cua::Chan, 1000, 7000, 100);
    Dispatch(48, {{28, int32_t{15}}, {8, uint8_t{0}}});
    EXPECT_EQ(ToastText(), Localization::Get("moidatcuoc"));
    EXPECT_EQ(Parts(0).pot->Text(), "0");
    EXPECT_EQ(Door(core::Cua::Chan).chips.Shown(), 0);
    EXPECT_FLOAT_EQ(Clock(), 15);
    EXPECT_TRUE(BetControlsShown());

    // A watcher also loses the register button; the banker keeps his.
    core::InfoMain::trangThaiNguoiChoi = State::DungXem;
    board->btnDKLamCai->SetActive(true);
    Dispatch(48, {{28, int32_t{15}}, {8, uint8_t{0}}});
    EXPECT_TRUE(BetControlsHidden());
    EXPECT_FALSE(Shown(board->btnDKLamCai));

    core::InfoMain::trangThaiNguoiChoi = State::NgoiCho;
    board->IdCai = kMe;
    board->btnDKLamCai->SetActive(true);
    Dispatch(48, {{28, int32_t{15}}, {8, uint8_t{0}}});
    EXPECT_TRUE(BetControlsHidden());
    EXPECT_TRUE(Shown(board->btnDKLamCai));

    // Without key 8 the window is dropped whole.
    board->IdCai = -1;
    BetEvent(kOther, core::Cua::Chan, 1000, 7000, 100);
    Dispatch(48, {{28, int32_t{9}}});
    EXPECT_EQ(Parts(0).pot->Text(), "7,000");
}

TEST_F(XocDiaTableTest, TheChipLevelsTheToastTheClockAndTheStripAtTheirEdges) {
    Joined(kPlain);
    // A tapped level's toggle chooses it and turns the others off; a level outside 1 to 4 chooses none.
    board->btnCuocx[2]->Set(true);
    EXPECT_EQ(board->flows->indexmuccuoc, 3);
    EXPECT_FALSE(board->btnCuocx[0]->Value());
    EXPECT_FLOAT_EQ(board->btnCuocx[2]->node().localScale.x, 1.f);
    for (int level : {0, 5}) {
        board->SelectChipLevel(level);
        for (ui::Toggle* t : board->btnCuocx) {
            EXPECT_FALSE(t->Value()) << level;
            EXPECT_FLOAT_EQ(t->node().localScale.x, 0.8f) << level;
        }
    }
    // An empty toast shows and queues nothing.
    auto* toast = core::GlobalController::instance->panelPopupToast;
    Run(4.0);
    const size_t queued = toast->queue.size();
    board->ThongBaoNhanh("", 3);
    EXPECT_EQ(toast->queue.size(), queued);
    EXPECT_FALSE(toast->Showing());
    // 0 seconds stops the clock.
    board->setDemNguoc(0);
    EXPECT_LT(Clock(), 0);
    // An empty history: an empty strip, both counts "0"; doors other than Chan and Le count in neither.
    board->SetLichSu({});
    EXPECT_EQ(board->history->Size(), 0u);
    EXPECT_EQ(board->LblSoVanChan->Text(), "0");
    const std::vector<int32_t> others{6, 9};
    board->SetLichSu(others);
    EXPECT_EQ(board->history->Size(), 2u);
    EXPECT_EQ(board->LblSoVanChan->Text(), "0");
    EXPECT_EQ(board->LblSoVanLe->Text(), "0");
}

TEST_F(XocDiaTableTest, AShortOrMistypedJoinKeyLeavesOutOnlyItsStepsAndTheJoinStillCompletes) {
    Make(kPlain);
    std::vector<std::string> lines;
    const int sink = engine::log::AddSink([&lines](engine::log::Level, std::string_view line) {
        if (line.find("xocdia:") != std::string_view::npos) lines.emplace_back(line);
    });
    Parts(0).pot->SetText("9");
    board->setDemNguoc(5);
    Params p = JoinOf(kPlain.game);
    p.Set(51, Bytes{5, 4});                 // two doors, one factor: only Le's odds
    p.Set(37, std::vector<int64_t>{3000});  // one stake for two doors
    p.Set(47, Bytes{6, 7});
    p.Set(36, std::string("pots"));  // of another type: the pots stay
    p.Set(29, std::string("soon"));  // the clock keeps running
    p.Set(33, int32_t{-1});
    Join(p);
    EXPECT_EQ(Parts(1).odds->Text(), "1x0.95");
    EXPECT_FALSE(Shown(Parts(0).odds));
    EXPECT_EQ(Parts(2).own->Text(), "3,000");
    EXPECT_EQ(Parts(3).own->Text(), "0");
    EXPECT_EQ(Parts(0).pot->Text(), "9");
    EXPECT_GT(Clock(), 4);
    engine::log::RemoveSink(sink);
    ASSERT_EQ(lines.size(), 2u);  // one line per bad key
    EXPECT_NE(lines[0].find("key 36"), std::string::npos);
    // The rest of the join ran.
    EXPECT_EQ(board->lblTiencuoc[3]->Text(), "10,000");
    EXPECT_EQ(board->LblSoVanChan->Text(), "2");
    EXPECT_FALSE(core::SaveData::GetInstance().ChuaDuocVaoBan);
}

TEST_F(XocDiaTableTest, TheJoinsRulesLinkOpensFromTheRulesButtonOnThePlainTableOnly) {
    auto* links = dynamic_cast<services::RecordingLinkOpener*>(&services::Registry::Get().links());
    ASSERT_NE(links, nullptr);
    Make(kPlain);
    Params p = JoinOf(kPlain.game);
    p.Set(59, std::string("https://example.org/xocdia"));
    Join(p);
    ASSERT_TRUE(Shown(board->btnLuatChoi));
    board->btnLuatChoi->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(links->opened, std::vector<std::string>{"https://example.org/xocdia"});

    // A watcher loses the button; the variant reads no link and leaves the button as it was.
    Make(kPlain);
    Params watcher = JoinAnswer(kPlain.game, 9, {{kOther, "B", 1}});
    watcher.Set(59, std::string("https://example.org/xocdia"));
    Join(watcher);
    EXPECT_FALSE(Shown(board->btnLuatChoi));
    EXPECT_TRUE(Shown(board->btnNgoiXuong));
    EXPECT_FALSE(Shown(board->btnMoiChoi));
    Make(kKen);
    board->btnLuatChoi->SetActive(true);
    Join(p);
    EXPECT_TRUE(Shown(board->btnLuatChoi));
    EXPECT_TRUE(board->GetRulesUrl().empty());
}

TEST_F(XocDiaTableTest, TheVariantKeepsTheOwnTotalThroughTheRoundReset) {
    for (const Variant& v : {kPlain, kKen}) {
        SCOPED_TRACE(v.resource);
        Joined(v);
        Answer({{39, uint8_t{0}},
                {24, uint8_t{5}},
                {35, int64_t{2000}},
                {38, int64_t{2000}},
                {40, int64_t{8000}}});
        ASSERT_EQ(board->flows->TongTienNCDatCua, 2000);
        Dispatch(48, {{28, int32_t{15}}, {8, uint8_t{0}}});
        EXPECT_EQ(board->flows->TongTienNCDatCua, v.game == EnumGameId::GKenXocDia ? 2000 : 0);
        EXPECT_FALSE(Shown(Parts(1).own));
    }
}

// A door's word is painted across the middle third of its picture: the pot's total above it and the own
// stake below it stay off it.
TEST_F(XocDiaTableTest, EveryDoorsTotalAndOwnStakeLieOffTheDoorsWord) {
    using testing_support::BoxOf;
    for (const Variant& v : {kPlain, kKen}) {
        SCOPED_TRACE(v.resource);
        Make(v);
        for (const char* door : {"Chan", "Le", "4Trang", "4Tham", "3Trang", "3Tham"}) {
            const engine::Node* button = board->node().FindDeep(std::string("btn") + door);
            ASSERT_NE(button, nullptr) << door;
            const testing_support::Box face = BoxOf(*button);
            const float middle = (face.top + face.bottom) / 2, half = (face.top - face.bottom) * 0.18f;
            const testing_support::Box word{face.left, middle - half, face.right, middle + half};
            for (const char* part : {"lblSoGoldPot", "lblSoGold", "lblTienDat"}) {
                const engine::Node* label = button->Find(std::string(part) + door);
                if (!label) continue;
                EXPECT_FALSE(testing_support::Overlap(BoxOf(*label), word)) << part << door;
                EXPECT_TRUE(BoxOf(*label).bottom >= face.bottom && BoxOf(*label).top <= face.top)
                    << part << door;
            }
        }
    }
}

TEST_F(XocDiaTableTest, EachDoorsOddsHaveALineOfTheirOwnClearOfItsWordAndTotals) {
    using testing_support::BoxOf;
    using testing_support::Overlap;
    for (const Variant& v : {kPlain, kKen}) {
        SCOPED_TRACE(v.resource);
        Joined(v);
        for (size_t i = 0; i < 6; ++i) {
            const auto& d = Parts(i);
            SCOPED_TRACE(d.button->Name());
            const testing_support::Box odds = BoxOf(d.odds->node());
            // The door's word is printed across the middle of the door, about 40 high.
            const engine::Vec3 c = d.button->WorldPosition();
            const testing_support::Box word{c.x - d.button->size.x / 2, c.y - 20, c.x + d.button->size.x / 2,
                                            c.y + 20};
            EXPECT_FALSE(Overlap(odds, word)) << "on the door's word";
            EXPECT_FALSE(Overlap(odds, BoxOf(d.pot->node()))) << "on the pot";
            EXPECT_FALSE(Overlap(odds, BoxOf(d.own->node()))) << "on the own stake";
        }
    }
}

}  // namespace
