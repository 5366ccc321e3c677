// The ChiAt table through the real dispatch on the manual clock: the rules link, the declared instant win
// (offered by the deal or the rows, confirmed, refused, taken back), the summary and ace stages of the
// results, the end of a round and the early win with their own lines and waits.
#include <string>

#include "core/format/ToolFormat.h"
#include "core/widgets/SkeletonAnimation.h"
#include "games/maubinh/ArrangeMauBinhChiAtController.h"
#include "games/maubinh/InstantWinMauBinhController.h"
#include "games/maubinh/MauBinhTableFixture.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/effects/EffectParts.h"
#include "table/effects/EffectResultTable.h"

namespace {

using namespace maubinh_table_test;
using maubinh::CodeGameMauBinhChiAt;
using maubinh::KieuToiTrangMauBinh;
using maubinh::MauBinhSeatTexts;
using Kind = KieuToiTrangMauBinh;

std::string Loc(const std::string& key) {
    return ui::Localization::Get(key);
}
// A total of 0 takes the negative text here, unlike the row lines, where 0 is positive. The
// summary, ace and final lines are all compared through this helper.
std::string Total(int32_t value) {
    return MauBinhSeatTexts::CountText(value < 1 ? "KQChiAm" : "KQChiDuong", value);
}

// Runs the shared table fixture with the ChiAt board. The helpers build the messages with the keys
// this table adds and read back what the labels, seats and recorded sounds show.
class MauBinhChiAtTableTest : public MauBinhTableFixture {
  protected:
    // Waits are checked from both sides, one run ending just before the due time and the next just
    // after it. Most margins are 0.1 s, two frames, so a longer frame could step over the boundary
    // being tested.
    static constexpr double kFrame = 0.05;
    // Three straights: the front row and both rows of five.
    const Ids straightFront = Cards({"Qs", "Kd", "Ah"});
    // The thirteen cards of the three rows are all different, and the back straight up to the king
    // outranks the middle one up to the nine.
    const Ids straightMiddle = Cards({"5s", "6c", "7d", "8h", "9d"});
    const Ids straightBack = Cards({"9s", "Tc", "Jd", "Qh", "Kc"});

    // Both fields are set in the constructor because gtest runs it before SetUp, and the board is
    // already there when the base SetUp returns.
    MauBinhChiAtTableTest() {
        tableGame = EnumGameId::GMauBinhChiAt;
        boardTemplate = "MauBinhChiAt_Board";
    }
    void SetUp() override {
        MauBinhTableFixture::SetUp();
        // The cast proves that the template carries the ChiAt board and not only its base class.
        // The fatal asserts stop a test before it reaches through a null pointer.
        chiAt = dynamic_cast<CodeGameMauBinhChiAt*>(board);
        ASSERT_NE(chiAt, nullptr);
        ASSERT_NE(chiAt->PanelToiTrang, nullptr);
        board->SeedVoices(3);
    }
    CodeGameMauBinhChiAt* chiAt = nullptr;

    // `text` is on the toast, or waits there behind the one shown.
    bool Toasted(const std::string& text) {
        // Toasts are shown one at a time, so a message raised while another is up is found only in
        // the queue.
        auto& toast = *core::GlobalController::instance->panelPopupToast;
        return toast.Text() == text ||
               std::find(toast.queue.begin(), toast.queue.end(), text) != toast.queue.end();
    }
    bool PopupShown() const { return Shown(chiAt->PanelToiTrang); }
    std::string PopupText() const { return Text(chiAt->PanelToiTrang->lblToiTrang); }
    // Me and Bao (7) arranging, the own hand dealt as an instant win of `kind`, declared or not.
    Params ArrangingWithInstantWin(uint8_t kind, bool declared) const {
        // Key 37 carries the instant win's kind as a byte and key 38 whether it is already
        // declared, so the same join serves for an offer and for a declaration.
        Params p = RoundOn(20, {0, 0});
        p.Set(36, false);
        p.Set(37, kind);
        p.Set(38, declared);
        return p;
    }
    void JoinTwo() { Join(JoinAnswerOf({{kMe, "Me", 0, State::DangChoi}, {7, "Bao", 1, State::DangChoi}})); }
    // A results answer between me and Bao, both lost or won by `own` on every row, and the ChiAt keys.
    Params ResultsOf(const Ids& ownRows, int32_t chiTotal, bool aces, int32_t ownAces,
                     int32_t scooper = -1) const {
        // ownRows is indexed by row, front first, and is used twice: as the count against Bao in
        // each record and as the receiver's own line. With a single opponent the two are equal.
        Params p = Results({kMe, 7},
                           {Row(0, {1, 1}, {0, ownRows[0]}), Row(1, {2, 2}, {0, ownRows[1]}),
                            Row(2, {4, 4}, {0, ownRows[2]})},
                           ownRows);
        // The totals of key 18 and the ace scores of key 23 follow the order of the uids in key
        // 17, Bao's being the receiver's negated. Key 19 names the scooper, -1 for none, and key
        // 20 is the factor shown as x2.
        p.Set(17, Ids{kMe, 7});
        p.Set(18, Ids{chiTotal, -chiTotal});
        p.Set(19, scooper);
        p.Set(20, int32_t{2});
        p.Set(21, linklib::Bytes{0, 0});
        p.Set(22, aces);
        p.Set(23, Ids{ownAces, -ownAces});
        return p;
    }
    // Line `line` of the own box as title and value, or "" when hidden.
    std::string Line(size_t line) const {
        // A hidden label may still hold an earlier text, so visibility is asked first and a hidden
        // line reads as empty.
        if (!Shown(board->lblkqchi[line])) return "";
        return board->lblTDchi[line]->Text() + "|" + board->lblkqchi[line]->Text();
    }
    // An ace is known by "1_" in its sprite name, which the ten's "10_" does not contain. A lit
    // ace is one whose background is no longer white, so a single white ace makes the answer
    // false, and a seat showing no ace answers true.
    bool AcesLit(int32_t uid) {
        for (int row = 0; row < 3; ++row)
            for (auto* card : SeatOf(uid).Row(row))
                if (card->BackgroundSpriteName.find("1_") != std::string::npos &&
                    card->Background->GetColor() == MauBinhPlayer::kWhite)
                    return false;
        return true;
    }
    table::EffectResultTable& Central() { return *board->QLHieuUngBan; }
    size_t Voices(const std::string& prefix) const {
        // Counts the clips named by the prefix and exactly one more character. Whichever variant
        // the seeded choice picks is counted, and longer names with the same beginning are not.
        size_t n = 0;
        for (const auto& clip : audio.audio->Clips())
            n += clip.size() == prefix.size() + 1 && clip.starts_with(prefix);
        return n;
    }
    core::SoundController& Sounds() {
        // Thirteen clips named after their index let a test tell from the played name which index
        // was asked for, up to Voice12. The step afterwards gives the new component a frame to
        // come alive.
        auto& sound = board->node().CreateChild("Sound").AddComponent<core::SoundController>();
        for (int i = 0; i < 13; ++i) sound.Nhac.push_back("Voice" + std::to_string(i));
        Step();
        return sound;
    }
};

TEST_F(MauBinhChiAtTableTest, TheTableIsGameTwentyEightWithItsOwnPanelTellingIt) {
    EXPECT_EQ(board->GameId, EnumGameId::GMauBinhChiAt);
    ASSERT_NE(chiAt->arrangeChiAt, nullptr);
    EXPECT_EQ(chiAt->arrangeChiAt->Board, chiAt);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(Shown(chiAt->btnBaoBinh));
    EXPECT_EQ(chiAt->kieuToiTrang(), Kind::None);
    // The popup's skeletal animation starts over each time the popup shows.
    maubinh::InstantWinMauBinhController& popup = *chiAt->PanelToiTrang;
    popup.SetInstantWin("first");
    ASSERT_NE(popup.aniRongBay, nullptr);
    // The animation must have moved on before the second call; otherwise an elapsed time of 0
    // would not show that it was started over.
    Run(0.5, kFrame);
    EXPECT_GT(popup.aniRongBay->Elapsed(), 0.4);
    popup.SetInstantWin("second");
    EXPECT_TRUE(popup.aniRongBay->IsPlaying());
    EXPECT_EQ(popup.aniRongBay->Elapsed(), 0);
    EXPECT_EQ(PopupText(), "second");
    popup.Dong();
    EXPECT_FALSE(PopupShown());
    // A message of code 170 has no handler here.
    Dispatch(170, Params{{1, Ids{kMe}}});
    // Code 170 is sent both as an event and as a response, after the popup was closed, so a
    // handler on either path that opened it would be noticed.
    DispatchResponse(170, Params{{1, Ids{kMe}}});
    EXPECT_FALSE(PopupShown());
}

TEST_F(MauBinhChiAtTableTest, TheRulesButtonShowsOnlyForAWebAddressAndOpensItThroughTheLinkOpener) {
    auto* links = dynamic_cast<services::RecordingLinkOpener*>(&services::Registry::Get().links());
    ASSERT_NE(links, nullptr);
    const struct {
        const char* link;
        bool shown;
    } cases[] = {{"", false},
                 {"https://example.org/r", true},
                 {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        Params p = JoinAnswerOf({{kMe, "Me", 0, State::NgoiCho}});
        p.Set(39, std::string(c.link));
        Join(p);
        EXPECT_EQ(Shown(board->btnLuatChoi), c.shown);
        // The button is clicked even where it is hidden. The accepted address comes before two
        // refused ones, so a table that kept the earlier link would open it again and the list of
        // opened links would hold more than one entry.
        board->btnLuatChoi->GetComponent<ui::Button>()->Click();
    }
    EXPECT_EQ(links->opened, std::vector<std::string>{"https://example.org/r"});
}

TEST_F(MauBinhChiAtTableTest, AJoinWhileArrangingWithADeclaredHandShowsItOverAClosedPanel) {
    Join(ArrangingWithInstantWin(5, true));
    MauBinhPlayer& mine = SeatOf(kMe);
    EXPECT_TRUE(Shown(mine.lblToiTrang));
    EXPECT_EQ(Text(mine.lblToiTrang), Loc("NamDoi1Sam"));
    // The own seat's instant-win label is moved to this place; the confirmation of a declaration
    // puts it at the same one.
    EXPECT_EQ(mine.lblToiTrang->node().localPosition, (engine::Vec3{200, -55, 0}));
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(PopupText(), Loc("NamDoi1Sam"));
    EXPECT_TRUE(Shown(chiAt->btnBaoBinh));
    EXPECT_TRUE(Shown(board->btnBinhLai));
    EXPECT_EQ(chiAt->kieuToiTrang(), Kind::NamDoi1Sam);
    EXPECT_TRUE(chiAt->isBinh);
    // Not yet declared: the panel stays open under the offer.
    Join(ArrangingWithInstantWin(5, false));
    // The second join runs on the same board, so it also shows that the closed panel and the
    // declared state of the first join do not linger.
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(Shown(chiAt->btnBaoBinh));
}

TEST_F(MauBinhChiAtTableTest, ADealWithAnOfferedInstantWinStillOpensThePanelWithThePopupAndTheButton) {
    JoinTwo();
    DispatchResponse(26, DealOf({kMe, 7}, false, 4));
    // The offer is recorded as soon as the deal arrives, while the popup and the panel wait for
    // the cards to be dealt out.
    EXPECT_TRUE(chiAt->isBinh);
    EXPECT_EQ(chiAt->kieuToiTrang(), Kind::LucPheBon);
    Run(1.2, 0.01);  // the own 13th card went out at 1.2 s
    EXPECT_FALSE(PanelShown());
    // The panel opens between 1.2 and 1.41 s. That is why this test steps by 0.01 s: frames of
    // 0.05 s are too coarse for so narrow a gap.
    Run(0.21, 0.01);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(PopupText(), Loc("LucPheBon"));
    EXPECT_EQ(Text(chiAt->lblKieuToiTrang), Loc("LucPheBon"));
    EXPECT_TRUE(Shown(chiAt->btnBaoBinh));
    EXPECT_TRUE(chiAt->isDaHien) << "the panel's first judgement recorded the offer as shown";
    // The next judgement keeps the button and hides the popup.
    chiAt->arrangeChiAt->Check3Chi();
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(Shown(chiAt->btnBaoBinh));
    // The next round's countdown clears the declare state.
    Dispatch(49, Params{{1, int32_t{5}}});
    EXPECT_FALSE(Shown(chiAt->btnBaoBinh));
    EXPECT_FALSE(chiAt->isBinh);
    EXPECT_FALSE(chiAt->isDaHien);
    EXPECT_EQ(chiAt->kieuToiTrang(), Kind::None);
    EXPECT_TRUE(Shown(chiAt->lblDemNgcVanMoi));
}

// Each row: the dealt kind, then judgements (show, kind) and what the popup and the button show after each.
TEST_F(MauBinhChiAtTableTest, ThePopupShowsOncePerOfferedKind) {
    // One judgement passed to ActiveBaoBinh and the popup expected after it. The button and isBinh
    // are not listed because they simply follow show.
    struct Step {
        bool show;
        Kind kind;
        bool popup;
    };
    // The popup comes up for the first offer of a round and not for its repeats, even when the
    // offer was lost in between. The last case differs: the arranged kind is not the dealt one,
    // and then the popup returns at each judgement.
    const struct {
        const char* name;
        Kind dealt;
        std::vector<Step> steps;
    } cases[] = {
        {"three straights formed, lost, formed again",
         Kind::None,
         {{true, Kind::BaSanh, true},
          {true, Kind::BaSanh, false},
          {false, Kind::BaSanh, false},
          {true, Kind::BaSanh, false}}},
        {"a dealt kind shown once",
         Kind::LucPheBon,
         {{true, Kind::LucPheBon, true}, {true, Kind::LucPheBon, false}}},
        {"dealt three straights, arranged three flushes: every judgement",
         Kind::BaSanh,
         {{true, Kind::BaThung, true}, {true, Kind::BaThung, true}}},
    };
    JoinTwo();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The countdown clears the declare state left by the previous case. Without it the second
        // case would begin with its offer already marked as shown.
        Dispatch(49, Params{{1, int32_t{3}}});
        Params deal = DealOf({}, c.dealt == Kind::None, static_cast<uint8_t>(c.dealt));
        DispatchResponse(26, deal);
        for (const Step& s : c.steps) {
            chiAt->ActiveBaoBinh(s.show, "offer", s.kind);
            EXPECT_EQ(PopupShown(), s.popup);
            EXPECT_EQ(Shown(chiAt->btnBaoBinh), s.show);
            EXPECT_EQ(chiAt->isBinh, s.show);
        }
    }
}

TEST_F(MauBinhChiAtTableTest, ADeclarationSendsThePanelsRowsAndItsConfirmationFixesTheHandOnTheSeat) {
    Join(ArrangingWithInstantWin(1, false));
    // Setting all three rows makes the panel judge them at once, so the offer here comes from the
    // arrangement. The join itself brought kind 1, which is not three straights.
    chiAt->arrangeChiAt->SetCardsAllHand(straightFront, straightMiddle, straightBack);
    ASSERT_TRUE(chiAt->isBinh) << "three straights are offered";
    EXPECT_EQ(Text(chiAt->lblKieuToiTrang), Loc("BaSanh"));
    chiAt->btnBaoBinh->GetComponent<ui::Button>()->Click();
    const auto declared = Sent(172);
    // Key 1 is true for a declaration and keys 2 to 4 hold the rows from front to back. Panel and
    // popup close on the click, without waiting for the answer.
    ASSERT_EQ(declared.size(), 1u);
    EXPECT_EQ(declared[0].parameters.TryGet<bool>(1), true);
    EXPECT_EQ(declared[0].parameters.TryGet<Ids>(2)->size(), 3u);
    EXPECT_EQ(declared[0].parameters.TryGet<Ids>(3)->size(), 5u);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(Shown(board->btnBinhLai));

    // Refused: the player is told, and nothing else changes.
    DispatchResponse(172, Params{}, 3);
    EXPECT_TRUE(Toasted(Loc("baobinhthatbai")));
    // The kind is still None after the click and the refusal: only a confirmation sets it. The
    // panel stays closed too, so the player gets back to arranging through btnBinhLai.
    EXPECT_EQ(chiAt->kieuToiTrang(), Kind::None);
    EXPECT_FALSE(Shown(SeatOf(kMe).lblToiTrang));
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Shown(board->btnBinhLai));

    DispatchResponse(
        172, Params{{1, true}, {2, straightFront}, {3, straightMiddle}, {4, straightBack}, {5, uint8_t{2}}});
    // The kind comes from key 5 of the answer, where 2 reads as three straights. The instant-win
    // label takes the place of the ordinary hand name, which has to be hidden.
    MauBinhPlayer& mine = SeatOf(kMe);
    EXPECT_EQ(chiAt->kieuToiTrang(), Kind::BaSanh);
    EXPECT_EQ(Text(mine.lblToiTrang), Loc("BaSanh"));
    EXPECT_EQ(mine.lblToiTrang->node().localPosition, (engine::Vec3{200, -55, 0}));
    EXPECT_FALSE(Shown(mine.lblKieuBai));
    EXPECT_EQ(Text(mine.lblTrangThaiXep), Loc("XepXong"));
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Shown(board->btnBinhLai));

    // Re-arranging takes the declaration back with rows of zeros.
    board->btnBinhLai->GetComponent<ui::Button>()->Click();
    // One click sends two messages: the draft of code 73 with its rows in keys 3 to 5, and the
    // withdrawal of the declaration.
    const auto draft = Sent(73);
    ASSERT_FALSE(draft.empty());
    EXPECT_EQ(draft.back().parameters.TryGet<uint8_t>(2), 0);
    EXPECT_EQ(draft.back().parameters.TryGet<Ids>(3)->size(), 3u);
    EXPECT_EQ(draft.back().parameters.TryGet<Ids>(4)->size(), 5u);
    EXPECT_EQ(draft.back().parameters.TryGet<Ids>(5)->size(), 5u);
    // The earlier declaration is still in the list, so the withdrawal is the entry at index 1. Its
    // rows keep the lengths 3, 5 and 5 though filled with 0, itself a valid card id, and key 1 is
    // false.
    const auto withdrawn = Sent(172, 2);
    ASSERT_EQ(withdrawn.size(), 2u);
    EXPECT_EQ(withdrawn[1].parameters.TryGet<bool>(1), false);
    EXPECT_EQ(withdrawn[1].parameters.TryGet<Ids>(2), Ids(3, 0));
    EXPECT_EQ(withdrawn[1].parameters.TryGet<Ids>(3), Ids(5, 0));
    EXPECT_EQ(withdrawn[1].parameters.TryGet<Ids>(4), Ids(5, 0));
    EXPECT_FALSE(PopupShown());
}

TEST_F(MauBinhChiAtTableTest, WithoutAcesTheChiTotalAndThenTheFinalTotalStandOnLineTwo) {
    JoinTwo();
    // The own rows are 0, -1 and 2 from front to back, and the comparison runs from the back. The
    // 2 therefore comes first with title 1, and the front's 0 last with title 3.
    DispatchResponse(29, ResultsOf({0, -1, 2}, 0, false, 0));
    EXPECT_EQ(Text(board->lblSoChi), MauBinhSeatTexts::CountText("sochi", 1));
    Run(3.9, kFrame);  // the first row compared, its result of 0 positive
    EXPECT_EQ(Line(2),
              MauBinhSeatTexts::CountText("sochi", 1) + ": |" + MauBinhSeatTexts::CountText("KQChiDuong", 2));
    EXPECT_EQ(Text(chiAt->lblTieuDeSoChi), Loc("chusochi"));
    // With one opponent a row takes 3.9 s, so three rows end at 11.7 s. The summary follows 1 s
    // later at 12.7 s and the ace stage 3 s after that at 15.7 s.
    Run(7.8, kFrame);  // 11.7: the last row
    EXPECT_EQ(Line(0),
              MauBinhSeatTexts::CountText("sochi", 3) + ": |" + MauBinhSeatTexts::CountText("KQChiDuong", 0));
    Run(0.9, kFrame);
    EXPECT_NE(Line(0), "") << "one second after the last row";
    Run(0.2, kFrame);  // 12.8: the summary, a total of 0 negative
    EXPECT_EQ(Line(0), "");
    EXPECT_EQ(Line(2), Loc("tinhchi") + "|" + Total(0));
    EXPECT_EQ(Total(0), MauBinhSeatTexts::CountText("KQChiAm", 0));
    EXPECT_EQ(Text(chiAt->lblTieuDeSoChi), Loc("tongket"));
    EXPECT_TRUE(Shown(board->goTinhKQ));
    Run(2.8, kFrame);
    Run(0.2, kFrame);  // 15.8: the ace stage hides the box and the plates only
    EXPECT_FALSE(Shown(board->goChi));
    EXPECT_EQ(Line(2), Loc("tinhchi") + "|" + Total(0));
    EXPECT_FALSE(Shown(SeatOf(7).nendiem));
    EXPECT_FALSE(AcesLit(kMe));
    EXPECT_EQ(Line(1), "");
    // The routine ends with the ace stage; the final total is written only when the end message
    // arrives.
    EXPECT_FALSE(board->IsRunning(board->hieuungtinhkq));

    // The end names the receiver as scooper with factor 4, yet neither the central text nor the
    // factor may appear: on this table a scoop belongs to the summary.
    DispatchResponse(46, End({kMe, 7}, {-100, 100}, kMe, 4, {}));
    // The stages showed a total of 0 and no ace score, and still the line reads 5. The final total
    // is taken from the end message and not added up from the lines above.
    EXPECT_EQ(Line(2), Loc("tongchi") + "|" + Total(5));
    EXPECT_EQ(Line(0), "");
    EXPECT_EQ(Line(1), "");
    EXPECT_EQ(Text(chiAt->lblTieuDeSoChi), Loc("tongket"));
    EXPECT_NE(Text(Central().LblThang.Get()), table::UpperText(Loc("SapLang"))) << "the end shows no scoop";
    EXPECT_EQ(Text(board->lblHeSoSapLangThang), "");
}

TEST_F(MauBinhChiAtTableTest, WithAcesTheLinesEndAsChiTotalAceScoreAndFinalTotal) {
    JoinTwo();
    DispatchResponse(29, ResultsOf({1, 1, 1}, 3, true, 2));
    Run(11.7 + 1.1, kFrame);
    EXPECT_EQ(Line(0), Loc("tinhchi") + "|" + Total(3));
    EXPECT_EQ(Line(2), "");
    Run(3, kFrame);  // the aces
    EXPECT_TRUE(Shown(board->goChi));
    EXPECT_EQ(Text(board->lblSoChi), Loc("tinhat"));
    EXPECT_EQ(Line(1), Loc("tinhat") + "|" + Total(2));
    EXPECT_TRUE(AcesLit(kMe));
    EXPECT_TRUE(AcesLit(7));
    DispatchResponse(46, End({kMe, 7}, {300, -300}, -1, 1, {}));
    EXPECT_EQ(Line(0), Loc("tinhchi") + "|" + Total(3));
    EXPECT_EQ(Line(1), Loc("tinhat") + "|" + Total(2));
    EXPECT_EQ(Line(2), Loc("tongchi") + "|" + Total(5));
    EXPECT_EQ(Voices("Thang"), 1u);
    // The voice plays with the end message itself, but the round counts as shown only 2 s later.
    Run(1.9, kFrame);
    EXPECT_FALSE(board->showwin);
    Run(0.2, kFrame);
    EXPECT_TRUE(board->showwin);
}

TEST_F(MauBinhChiAtTableTest, AScoopAtTheSummaryIsYellowForTheScooperAndBlackWithClipTenForTheScooped) {
    for (int32_t scooper : {kMe, 7}) {
        SCOPED_TRACE(scooper);
        JoinTwo();
        auto& sound = Sounds();
        (void)sound;
        // The recorded clips pile up over both passes, so the gift sound is measured against its
        // count before the message.
        const size_t before = Played("nhanqua");
        DispatchResponse(29, ResultsOf({1, 1, 1}, 3, true, 2, scooper));
        Run(11.7 + 1.1, kFrame);
        if (scooper == kMe) {
            EXPECT_EQ(Text(board->lblHeSoSapLangThang),
                      core::ToolFormat::SetTextFontBitmap("x2", MauBinhPlayer::kYellow));
            EXPECT_EQ(Played("nhanqua"), before + 1);
        } else {
            EXPECT_EQ(Text(board->lblHeSoSapLangThua),
                      core::ToolFormat::SetTextFontBitmap("x2", MauBinhPlayer::kBlack));
            EXPECT_EQ(Played("Voice10"), 1u);
        }
        // A scoop lengthens the summary from 3 to 5 s. It began at 12.7 s, so the aces are due at
        // 17.7 s: this run stops at 17.6 s and the next at 17.8 s.
        Run(4.8, kFrame);
        EXPECT_EQ(Line(1), "") << "the scoop holds the summary for 5 s";
        Run(0.2, kFrame);
        EXPECT_EQ(Line(1), Loc("tinhat") + "|" + Total(2));
        EXPECT_FALSE(Shown(board->QLHieuUngBan));
    }
}

TEST_F(MauBinhChiAtTableTest, AnEarlyWinSettlesItsStagesAndAScoopingKindTakesItsGoldOnTheSeat) {
    Join(JoinAnswerOf(
        {{kMe, "Me", 0, State::DangChoi}, {7, "Bao", 1, State::DangChoi}, {8, "Chi", 2, State::DangChoi}}));
    auto& sound = Sounds();
    (void)sound;
    // A known balance before the message makes it visible that the final step leaves it alone,
    // although key 8 brings 1900 for the receiver.
    core::InfoMain::SoTien = 1000;
    // Me with kind 16 (scoop): no sound, effect, gold or line of mine in the final step.
    Dispatch(47, Params{{1, Ids{kMe, 7, 8}},
                        {2, Hands({front, front, front})},
                        {3, Hands({middle, middle, middle})},
                        {4, Hands({back, back, back})},
                        {5, linklib::Bytes{16, 5, 0}},
                        {6, Ids{9, -3, -6}},
                        {7, Longs{900, -300, -600}},
                        {8, Longs{1900, 700, 400}},
                        {9, int32_t{3}},
                        {10, int32_t{7}},
                        {11, Ids{4, -1, -3}},
                        {12, true},
                        {13, Ids{5, -2, -3}}});
    // The message's figures agree with each other: the receiver's chi total 4 in key 11 and ace
    // score 5 in key 13 make the 9 of key 6, which goes with a gain of 900.
    EXPECT_EQ(Line(0), Loc("tinhchi") + "|" + Total(4));
    EXPECT_EQ(Played("Voice12"), 1u) << "scooped by Bao in the early win";
    // The scoop holds the summary until 5 s, the aces last 2 s until 7 s and the final totals 3 s
    // until 10 s. Each boundary is approached from 0.1 s on either side.
    Run(4.9, kFrame);
    EXPECT_EQ(Line(1), "");
    Run(0.2, kFrame);  // 5.1: the aces
    EXPECT_EQ(Line(1), Loc("tinhat") + "|" + Total(5));
    Run(1.8, kFrame);
    EXPECT_EQ(Line(2), "");
    Run(0.2, kFrame);  // 7.1: the final totals
    EXPECT_EQ(Text(SeatOf(kMe).lblKieuBai),
              ui::Localization::Get(
                  MauBinhSeatTexts::ChuyenKieuThangThua(maubinh::KieuThangThuaMauBinh::SapLang).key));
    EXPECT_TRUE(Shown(SeatOf(kMe).hieuUngTraTien)) << "the scoop's gold runs on the own seat";
    EXPECT_EQ(Line(2), "") << "no final line for an own scoop";
    EXPECT_EQ(core::InfoMain::SoTien, 1000);
    EXPECT_EQ(Voices("Thang") + Voices("Thua"), 0u);
    EXPECT_TRUE(Shown(SeatOf(7).hieuUngTraTien));
    Run(2.8, kFrame);
    EXPECT_FALSE(board->showwin);
    Run(0.2, kFrame);  // 10.1
    EXPECT_TRUE(board->showwin);
    // The other seats get their balances from key 8 at the very end, by their position in the uid
    // list.
    EXPECT_EQ(SeatOf(8).Gold, 400);
}

TEST_F(MauBinhChiAtTableTest, AnEarlyWinWithoutAScoopWaitsThreeSecondsAndWritesTheOwnFinalLine) {
    JoinTwo();
    Dispatch(47, Params{{1, Ids{kMe, 7}},
                        {2, Hands({front, front})},
                        {3, Hands({middle, middle})},
                        {4, Hands({back, back})},
                        {5, linklib::Bytes{1, 0}},
                        {6, Ids{0, 0}},
                        {7, Longs{-200, 200}},
                        {8, Longs{800, 1200}},
                        {9, int32_t{1}},
                        {10, int32_t{-1}},
                        {11, Ids{0, 0}},
                        {12, false},
                        {13, Ids{0, 0}}});
    EXPECT_EQ(Line(2), Loc("tinhchi") + "|" + Total(0));
    Run(4.9, kFrame);
    EXPECT_EQ(Line(2), Loc("tinhchi") + "|" + Total(0));
    Run(0.2, kFrame);  // 5.1: after the 3 s summary and the 2 s aces
    // The early win writes this title with a colon, which the end of an ordinary round does not.
    EXPECT_EQ(Line(2), Loc("tongchi") + ":|" + Total(0));
    // Kind 1 is no scoop, so the own balance is taken over and the losing voice plays in the final
    // step, unlike the own scoop of kind 16.
    EXPECT_EQ(core::InfoMain::SoTien, 800);
    EXPECT_EQ(Voices("Thua"), 1u);
    EXPECT_EQ(Text(SeatOf(7).lblKieuBai),
              Loc(MauBinhSeatTexts::ChuyenKieuThangThua(maubinh::KieuThangThuaMauBinh::Lung).key));
}

}  // namespace
