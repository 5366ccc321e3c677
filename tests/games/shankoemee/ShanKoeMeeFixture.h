// A Shan Koe Mee table (the plain or the golden one) as the game meets it: the table and its seats made from
// their templates on the table fixture's game screen (real dispatch, a loopback game link that records the
// requests, the manual clock), with the pot digits and chips recorded.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/SoundController.h"
#include "core/setup/SetupComponents.h"
#include "core/shell/RecordingAudio.h"
#include "core/widgets/SkeletonAnimation.h"
#include "games/shankoemee/InstallShanKoeMee.h"
#include "games/shankoemee/RecordingShanKoeMeeChips.h"
#include "games/shankoemee/ShanKoeMeeGolden_Board.h"
#include "games/shankoemee/ShanKoeMee_Board.h"
#include "games/shankoemee/ShanKoeMee_Player.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widgets.h"
#include "support/NodeBox.h"
#include "table/CardScript.h"
#include "table/SwipeTrigger.h"
#include "table/TableComponents.h"
#include "table/TableFixture.h"
#include "table/effects/BetPanel.h"

namespace shankoemee_test {

using namespace table_test;
using shankoemee::KieuShanKoeMee;
using shankoemee::ShanKoeMee_Board;
using shankoemee::ShanKoeMee_Player;
using shankoemee::ShanKoeMeeGolden_Board;

// Which table a fixture makes: its component, template and game.
template <class Board>
struct BoardOf;
template <>
struct BoardOf<ShanKoeMee_Board> {
    static constexpr const char* kTemplate = "ShanKoeMe_Board";
    static constexpr EnumGameId kGame = EnumGameId::GShanKoeMee;
};
template <>
struct BoardOf<ShanKoeMeeGolden_Board> {
    static constexpr const char* kTemplate = "ShanKoeMeGolden_Board";
    static constexpr EnumGameId kGame = EnumGameId::GShanKoeMeeGolden;
};

template <class Board>
class ShanKoeMeeTableFixture : public TableFixture {
  protected:
    static constexpr EnumGameId kGame = BoardOf<Board>::kGame;
    Board* board = nullptr;
    shankoemee::RecordingShanKoeMeeChips* chips = nullptr;
    shell_test::ScopedAudio audio;
    size_t daVaoBanBefore = 0;  // the requests 16 of the fixture's own table

    void SetUp() override {
        TableFixture::SetUp();
        ui::RegisterWidgets();
        core::RegisterSetupComponents();
        table::RegisterTableComponents();
        engine::ComponentFactory::Register<table::SwipeTrigger>("SwipeTrigger");
        shankoemee::InstallShanKoeMee();
        core::SetupByGameId::SetTemplateLoader(nullptr);  // the seat of the game's own template
        core::SaveData::GameIDCurrent = kGame;
        core::SoundController::SetEnableFlag(true);
        daVaoBanBefore = Sent(16).size();
        engine::Node* made =
            engine::Resources::Instantiate(BoardOf<Board>::kTemplate, *background->node().Parent());
        ASSERT_NE(made, nullptr);
        board = made->GetComponent<Board>();
        ASSERT_NE(board, nullptr);
        auto recording = std::make_unique<shankoemee::RecordingShanKoeMeeChips>();
        chips = recording.get();
        board->SetChips(std::move(recording));
        table = board;
        screen.board = board;
        Step();
    }
    void TearDown() override {
        core::SoundController::SetEnableFlag(false);
        TableFixture::TearDown();
    }

    // A join answer of the plain table: nine seats, the banker and the pot, and the table's state.
    static Params JoinAnswerOf(const std::vector<Listed>& players, int32_t banker, uint8_t tableState = 1,
                               int64_t pot = 900, int32_t rounds = 3) {
        Params p = JoinAnswer(kGame, 9, players, 0, banker);
        p.Set(4, tableState);
        p.Set(28, pot);
        p.Set(29, rounds);
        return p;
    }
    ShanKoeMee_Player& SeatK(size_t client) { return *dynamic_cast<ShanKoeMee_Player*>(&Seat(client)); }
    ShanKoeMee_Player& SeatOf(int32_t uid) { return *board->SeatOf(uid); }
    static engine::Vec3 At(const table::CardScript* card) { return card->node().localPosition; }
    static float Turn(const table::CardScript* card) { return card->node().localRotation; }
    static size_t CardsShown(const ShanKoeMee_Player& seat) {
        size_t n = 0;
        for (auto* card : seat.ListCardItems) n += card->node().ActiveSelf();
        return n;
    }
    static void Click(engine::Node* button) {
        ASSERT_NE(button, nullptr);
        button->GetComponent<ui::Button>()->onClick.Invoke();
    }
    void DispatchResponse(int32_t code, Params p, int16_t status = 0) {
        net::ReciveFromServer::parse(Response(code, status, std::move(p)));
    }
    // The own full-size hand once lay on the seat at the bottom right: each of its three cards must leave
    // every other seat, taken or empty, clear.
    void ExpectTheOwnHandLeavesTheOtherSeatsClear() {
        using testing_support::BoxOf;
        using testing_support::Overlap;
        auto& mine = SeatK(0);
        const std::vector<int32_t> three{12, 40, 7};
        mine.SetCards(three, 1);
        ASSERT_EQ(CardsShown(mine), 3u);
        for (size_t client = 1; client < 9; ++client) {
            SCOPED_TRACE(testing::Message() << "seat " << client);
            const auto seat = BoxOf(SeatK(client).node());
            for (const table::CardScript* card : mine.ListCardItems)
                EXPECT_FALSE(Overlap(BoxOf(card->node()), seat)) << card->node().Name();
        }
    }
};

using ShanKoeMeeFixture = ShanKoeMeeTableFixture<ShanKoeMee_Board>;

// The game's own text table in English for one test, so a label shows what a player reads.
class EnglishTexts {
  public:
    EnglishTexts() {
        std::ifstream file(engine::Resources::AssetDir() / "lang" / "LocalizationAsset.csv");
        std::stringstream csv;
        csv << file.rdbuf();
        EXPECT_TRUE(ui::Localization::LoadCsv(csv.str()));
        ui::Localization::SetLanguage("English");
    }
    ~EnglishTexts() { ui::Localization::Clear(); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;
};

// What a shown toggle's caption reads; "(hidden)" for a toggle not on screen.
inline std::string ToggleCaption(const ui::Toggle* toggle) {
    if (!toggle || !toggle->node().ActiveInHierarchy()) return "(hidden)";
    const engine::Node* lbl = toggle->node().Find("lbl");
    const auto* label = lbl ? lbl->GetComponent<ui::Label>() : nullptr;
    return label ? label->Text() : "(no caption)";
}

}  // namespace shankoemee_test
