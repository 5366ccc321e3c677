// A Mau Binh table as the game meets it: the table and its four seats made from their templates on the
// table fixture's game screen (real dispatch, a loopback game link that records the requests, the manual
// clock), with the sounds recorded.
#pragma once

#include <string>
#include <vector>

#include "core/app/SoundController.h"
#include "core/setup/SetupComponents.h"
#include "core/shell/RecordingAudio.h"
#include "games/maubinh/ArrangingPanelFixture.h"
#include "games/maubinh/CodeGameMauBinh.h"
#include "games/maubinh/CodeGameMauBinhChiAt.h"
#include "games/maubinh/InstallMauBinh.h"
#include "games/maubinh/MauBinhPlayer.h"
#include "games/maubinh/XepBaiMauBinhController.h"
#include "platform/engine/Resources.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Widgets.h"
#include "table/CardScript.h"
#include "table/TableComponents.h"
#include "table/TableFixture.h"

namespace maubinh_table_test {

using namespace table_test;
using maubinh::CodeGameMauBinh;
using maubinh::MauBinhPlayer;
using maubinh_test::Cards;
using Ids = std::vector<int32_t>;
using Longs = std::vector<int64_t>;

class MauBinhTableFixture : public TableFixture {
  protected:
    static constexpr EnumGameId kGame = EnumGameId::GMauBinh;
    // The table under test: the plain one, or a variant's (set by a derived fixture's constructor).
    EnumGameId tableGame = kGame;
    const char* boardTemplate = "MauBinh_Board";
    CodeGameMauBinh* board = nullptr;
    shell_test::ScopedAudio audio;

    // A hand that the arranging panel judges sound: a pair in front, two pairs in the middle, a flush behind.
    const Ids front = Cards({"2s", "2c", "9d"});
    const Ids middle = Cards({"5s", "5c", "7d", "7h", "Kd"});
    const Ids back = Cards({"3h", "6h", "8h", "Jh", "Ah"});

    void SetUp() override {
        TableFixture::SetUp();
        ui::RegisterWidgets();
        core::RegisterSetupComponents();
        table::RegisterTableComponents();
        maubinh::InstallMauBinh();
        core::SetupByGameId::SetTemplateLoader(nullptr);  // the seat of the game's own template
        core::SaveData::GameIDCurrent = tableGame;
        core::SoundController::SetEnableFlag(true);
        engine::Node* made = engine::Resources::Instantiate(boardTemplate, *background->node().Parent());
        ASSERT_NE(made, nullptr);
        board = made->GetComponent<CodeGameMauBinh>();
        ASSERT_NE(board, nullptr);
        table = board;
        screen.board = board;
        Step();
    }
    void TearDown() override {
        core::SoundController::SetEnableFlag(false);
        TableFixture::TearDown();
    }

    // A join answer of the table: four seats, and the table's state (1: no round).
    Params JoinAnswerOf(const std::vector<Listed>& players, uint8_t tableState = 1) const {
        Params p = JoinAnswer(tableGame, 4, players);
        p.Set(4, tableState);
        return p;
    }
    // Me (server seat 0) and player 7 (server seat 2), both playing, mid-round with `seconds` left.
    Params RoundOn(int32_t seconds, linklib::Bytes arranging = {0, 1}) const {
        Params p = JoinAnswerOf({{kMe, "Me", 0, State::DangChoi}, {7, "Bao", 2, State::DangChoi}}, 0);
        p.Set(23, seconds);
        p.Set(24, front);
        p.Set(25, middle);
        p.Set(26, back);
        p.Set(35, std::move(arranging));
        p.Set(36, true);
        p.Set(37, uint8_t{1});
        return p;
    }
    // The deal answer: the ids in dealing order and the own rows.
    Params DealOf(const Ids& ids, bool arranges = true, uint8_t instantWin = 1) const {
        return Params{{1, ids},         {2, front},    {3, middle},    {4, back},
                      {5, int32_t{30}}, {6, arranges}, {7, instantWin}};
    }

    static std::string Row(int row, const Ids& kinds, const Ids& points) {
        auto list = [](const Ids& v) {
            std::string s = "[";
            for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
            return s + "]";
        };
        return "{\"SoChi\":" + std::to_string(row) + ",\"DSKieuBai\":" + list(kinds) +
               ",\"DSSoChiThangThua\":" + list(points) + "}";
    }
    // A results answer comparing `ids` with the given records; no fouls, no instant wins.
    Params Results(const Ids& ids, std::vector<std::string> records, const Ids& ownPoints) const {
        std::vector<Ids> fronts(ids.size(), front), middles(ids.size(), middle), backs(ids.size(), back);
        return Params{{1, ids},
                      {2, Hands(fronts)},
                      {3, Hands(middles)},
                      {4, Hands(backs)},
                      {5, std::move(records)},
                      {6, Ids{}},
                      {7, ownPoints},
                      {8, Ids{}},
                      {9, Hands({})},
                      {10, Hands({})},
                      {11, Hands({})},
                      {12, Ids{}},
                      {13, Hands({})},
                      {14, Hands({})},
                      {15, Hands({})},
                      {16, linklib::Bytes{}}};
    }
    // Kinds 1 (a pair), 2 (two pairs) and 4 (a straight) for the three players on every row.
    std::vector<std::string> ThreeRows() const {
        return {Row(0, {1, 2, 4}, {0, 1, -1}), Row(1, {2, 1, 4}, {0, 2, -3}), Row(2, {4, 2, 1}, {0, 3, 2})};
    }
    Params End(const Ids& ids, Longs won, int32_t scooper, int32_t factor, const Ids& shot) const {
        const Ids totals{5, -2, -3};
        Longs held;
        for (size_t i = 0; i < ids.size(); ++i) held.push_back(2000 + static_cast<int64_t>(i));
        return Params{{1, ids},
                      {2, linklib::Bytes(ids.size(), 0)},
                      {3, Ids(totals.begin(), totals.begin() + static_cast<long>(ids.size()))},
                      {4, std::move(won)},
                      {5, held},
                      {6, scooper},
                      {7, factor},
                      {8, shot}};
    }
    MauBinhPlayer& SeatM(size_t client) { return *dynamic_cast<MauBinhPlayer*>(&Seat(client)); }
    MauBinhPlayer& SeatOf(int32_t uid) { return *board->SeatOf(uid); }
    bool PanelShown() const { return board->_arrangeObj && board->_arrangeObj->node().ActiveSelf(); }
    static size_t CardsShown(const MauBinhPlayer& seat) {
        size_t n = 0;
        for (auto* card : seat.ListCardItems) n += card->node().ActiveSelf();
        return n;
    }
    size_t Played(const std::string& clip) const {
        const auto clips = audio.audio->Clips();
        return static_cast<size_t>(std::count(clips.begin(), clips.end(), clip));
    }
    void DispatchResponse(int32_t code, Params p, int16_t status = 0) {
        net::ReciveFromServer::parse(Response(code, status, std::move(p)));
    }
    static std::string Text(const ui::Label* label) { return label ? label->Text() : "<none>"; }
};

}  // namespace maubinh_table_test
