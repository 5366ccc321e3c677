// The real incoming dispatch with a recording game screen, mini-game panels and board, on the login
// scene's shell (or, for the tests that look at what is sent, on both links and a loopback server).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/popups/PopupMessageCenter.h"
#include "dispatch/ReciveFromServer.h"
#include "net/LinkTestFixture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "support/LogCapture.h"
#include "table/GameScreenPort.h"
#include "table/TableRegistry.h"

namespace dispatch_test {

using linklib::Params;
using linklib::Value;

// Notes the name of the handler that was reached and ignores the event, so a test can check
// routing and order here but not the payload. The list is separate from the screen's own calls, so
// the order between a panel call and a screen call is not recorded.
struct RecordingBigSmall : table::BigSmallControllerPort {
    std::vector<std::string> calls;
    void BetBigSmallEvent(const linklib::EventData&) override { calls.push_back("BetBigSmallEvent"); }
    void DemNguocDatCuocTaiXiuEvent(const linklib::EventData&) override {
        calls.push_back("DemNguocDatCuocTaiXiuEvent");
    }
    void EndBetBigSmallEvent(const linklib::EventData&) override { calls.push_back("EndBetBigSmallEvent"); }
};

struct RecordingMiniBauCua : table::MiniBauCuaControllerPort {
    std::vector<std::string> calls;
    void EventBetMiniBauCua(const linklib::EventData&) override { calls.push_back("EventBetMiniBauCua"); }
    void EventTimeDownBetBauCuaMini(const linklib::EventData&) override {
        calls.push_back("EventTimeDownBetBauCuaMini");
    }
    void EventEndBetMiniBauCua(const linklib::EventData&) override {
        calls.push_back("EventEndBetMiniBauCua");
    }
};

// The game screen as the dispatch meets it: what it was asked, in order.
struct RecordingScreen : table::GameScreenPort {
    // Not owned. Null stands for having no current table, and a test may point it at another
    // table, since BanHienTai() hands out whatever is set here at that moment.
    table::BaseTable* board = nullptr;
    RecordingBigSmall bigSmall;
    RecordingMiniBauCua miniBauCua;
    bool bigSmallShown = false;
    bool iconGrid = true;
    bool covered = false;
    // One entry per recorded call: the name, then the arguments separated by spaces. Tests compare
    // whole strings, so changing the format of an entry breaks their expectations.
    std::vector<std::string> calls;

    table::BaseTable* BanHienTai() override { return board; }
    void Exit() override { calls.push_back("Exit"); }
    void LoadGameFromResource(core::EnumGameId game) override {
        calls.push_back("LoadGameFromResource " + std::to_string(static_cast<int>(game)));
    }
    // Points into this object and is therefore never null; whether the panel is visible is
    // answered separately by bigSmallShown.
    table::BigSmallControllerPort* panelTaiXiu() override { return &bigSmall; }
    bool PanelTaiXiuShown() const override { return bigSmallShown; }
    table::MiniBauCuaControllerPort* PanelBauCuaMini() override { return &miniBauCua; }
    // State and result are written as the numbers of their enums. State 2 with 4 seconds left and
    // result 1 becomes "CountDownTaiXiu 2 4 1".
    void CountDownTaiXiu(core::TrangThaiTaiXiu s, int seconds, core::CuaTaiXiu r) override {
        calls.push_back("CountDownTaiXiu " + std::to_string(static_cast<int>(s)) + " " +
                        std::to_string(seconds) + " " + std::to_string(static_cast<int>(r)));
    }
    void CountDownMiniBauCua(int a, int b) override {
        calls.push_back("CountDownMiniBauCua " + std::to_string(a) + " " + std::to_string(b));
    }
    bool HasIconGrid() const override { return iconGrid; }
    // Keeps the number of lines, not their text; a test that cares about the text reads it from
    // SaveData instead.
    void ThietLapNDThongBaoTuSV(const std::vector<std::string>& lines) override {
        calls.push_back("ThietLapNDThongBaoTuSV " + std::to_string(lines.size()));
    }
    void Banner(const std::string& text) override { calls.push_back("Banner " + text); }
    void ClickNapThe() override { calls.push_back("ClickNapThe"); }
    void ShowDangXem(bool shown) override { calls.push_back(shown ? "ShowDangXem" : "HideDangXem"); }
    void ShowDungLen(bool shown) override { calls.push_back(shown ? "ShowDungLen" : "HideDungLen"); }
    void UpdatePosInfoBoard(bool seated) override {
        calls.push_back(seated ? "UpdatePosInfoBoard true" : "UpdatePosInfoBoard false");
    }
    void HidePanelMuaVaoNX() override { calls.push_back("HidePanelMuaVaoNX"); }
    bool InvitationCovered() const override { return covered; }
    void InviteResponse(const linklib::OperationResponse&) override { calls.push_back("InviteResponse"); }
    void CloneItemBoardResponse(const linklib::OperationResponse&) override {
        calls.push_back("CloneItemBoardResponse");
    }
    void XemThongTinNguoiChoiCungBan(const linklib::OperationResponse&) override {
        calls.push_back("XemThongTinNguoiChoiCungBan");
    }
    void InvitePlayerResponse(const linklib::OperationResponse&) override {
        calls.push_back("InvitePlayerResponse");
    }
    void VaoMiniGameResponse(const linklib::OperationResponse&) override {
        calls.push_back("VaoMiniGameResponse");
    }
    void SetPlayersInBoard(const linklib::OperationResponse&) override {
        calls.push_back("SetPlayersInBoard");
    }
};

// Every dispatch log line (the debug lines included), so a test can tell which were written.
class DispatchLog {
  public:
    // Saves the old level before lowering the threshold to Debug, so the destructor can put it
    // back. The sink captures this, so the object must stay where it was built while the sink is
    // registered.
    DispatchLog() {
        previous_ = engine::log::GetLevel();
        engine::log::SetLevel(engine::log::Level::Debug);
        id_ = engine::log::AddSink(
            [this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    // The sink goes first: it refers to lines, which is destroyed once this body has ended.
    ~DispatchLog() {
        engine::log::RemoveSink(id_);
        engine::log::SetLevel(previous_);
    }
    std::vector<std::string> lines;
    bool Has(std::string_view piece) const {
        for (const auto& l : lines)
            if (l.find(piece) != std::string::npos) return true;
        return false;
    }
    // Counts lines, not occurrences: a line that holds the piece twice adds one, because the
    // comparison yields 0 or 1.
    size_t Count(std::string_view piece) const {
        size_t n = 0;
        for (const auto& l : lines) n += l.find(piece) != std::string::npos;
        return n;
    }

  private:
    int id_ = 0;
    engine::log::Level previous_;
};

// Wraps a game message as the dispatch receives it: the outer code is 200 and the message code
// sits under key 0 as a 32-bit integer. Event(18) gives code 200 with {0: 18}. The map is taken by
// value, so the caller's parameters stay unchanged.
inline linklib::EventData Event(int32_t code, Params p = {}) {
    p.Set(0, code);
    return linklib::EventData{200, std::move(p)};
}
// The same envelope for an answer, with the return code beside the parameters; the third member is
// left empty.
inline linklib::OperationResponse Response(int32_t code, int16_t returnCode = 0, Params p = {}) {
    p.Set(0, code);
    return linklib::OperationResponse{200, returnCode, {}, std::move(p)};
}

// The board set-up both fixtures share: a Poker stand-in as the current table, the recording screen.
template <class Base>
class DispatchFixtureOf : public Base {
  protected:
    RecordingScreen screen;
    table::StandInTable* board = nullptr;
    engine::Node* boardNode = nullptr;

    void SetUp() override {
        Base::SetUp();
        table::TableRegistry::Clear();
        table::RegisterStandInTables();
        boardNode = &this->Top("Poker_Board");
        // The cast is unchecked. It holds because RegisterStandInTables() has just supplied the
        // maker for GPoker, so another maker registered for that game would have to produce a
        // StandInTable too.
        board = static_cast<table::StandInTable*>(
            table::TableRegistry::Make(core::EnumGameId::GPoker, *boardNode));
        ASSERT_NE(board, nullptr);
        // EnterScene() replaces the scene; without this the board node would go with the old one
        // and leave board, boardNode and screen.board dangling.
        this->engine.KeepAcrossScenes(*boardNode);
        screen.board = board;
        table::GameScreenPort::Install(&screen);
        // SaveData and InfoMain outlive a single test, so the flags the dispatch reads or sets are
        // put back to a known state here.
        auto& save = core::SaveData::GetInstance();
        save.ChuaDuocVaoBan = false;
        save.ThoatBan = false;
        core::SaveData::GameIDCurrent = core::EnumGameId::GPoker;
        // The player's own id. An exit event with 42 under key 1 is the player leaving; any other
        // id is someone else.
        core::InfoMain::Uid = 42;
    }
    // The port holds a plain pointer to the screen member, so it is cleared before the base is
    // torn down and well before the fixture is destroyed.
    void TearDown() override {
        table::GameScreenPort::Install(nullptr);
        Base::TearDown();
    }
    // Replaces the scene with an empty one of that name (the kept nodes, the global controller, stay).
    void EnterScene(const std::string& name) {
        // The this-> is required: Base is a template parameter, so its members are not found by
        // unqualified lookup.
        this->engine.ReplaceScene(std::make_unique<engine::Node>(name), name);
        this->Step();
    }
    std::string ToastText() { return core::GlobalController::instance->panelPopupToast->Text(); }
    bool ToastShown() { return core::GlobalController::instance->panelPopupToast->Showing(); }
    std::string PopupContent() { return this->TextOf("Global/PanelPopup/lblContent"); }
};

using DispatchFixture = DispatchFixtureOf<shell_test::ShellFixture>;
using DispatchLinkFixture = DispatchFixtureOf<link_test::LinkTestFixture>;

}  // namespace dispatch_test
