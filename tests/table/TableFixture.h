// A base table as the game meets it: the real incoming dispatch, a game link to a loopback server that
// records every request, the manual clock, the login scene's shell (toasts), a table background built
// with every part, and seat templates with every part of a seat for any game.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/popups/PopupMessageCenter.h"
#include "core/setup/SetupByGameId.h"
#include "core/widgets/Fill_Timer.h"
#include "dispatch/ReciveFromServer.h"
#include "net/LinkTestFixture.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/net/Http.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TweenAlpha.h"
#include "support/HttpTestServer.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"
#include "table/BaseTable.h"
#include "table/GameScreenPort.h"
#include "table/TableTemplates.h"

namespace table_test {

using core::EnumGameId;
using linklib::Params;
using State = core::TrangThaiNguoiChoi;

// The game screen as the table sees it: the current table, the background, what it was asked.
struct TableScreen : table::GameScreenPort {
    // Non-owning pointers: the engine's node tree owns both components. They stay null until SetUp
    // has built the table, so a screen used earlier reports no current table.
    table::BaseTable* board = nullptr;
    table::BackGroundBoard* background = nullptr;
    // Both lists keep the order of arrival and are not cleared between steps, so a test that cares
    // about one action compares against what was there before it.
    std::vector<std::string> banners;
    std::vector<std::string> calls;
    table::BaseTable* BanHienTai() override { return board; }
    table::BackGroundBoard* BackGround() override { return background; }
    void Banner(const std::string& text) override { banners.push_back(text); }
    void Exit() override { calls.push_back("Exit"); }
    // The flag is folded into the text, so one string comparison checks the call together with its
    // argument.
    void ActiveInvite(bool shown) override {
        calls.push_back(shown ? "ActiveInvite true" : "ActiveInvite false");
    }
    void ActiveSetting(bool shown) override {
        calls.push_back(shown ? "ActiveSetting true" : "ActiveSetting false");
    }
    void SetPlayersInBoard(const linklib::OperationResponse&) override {
        calls.push_back("SetPlayersInBoard");
    }
    void OpenSeatPopup(int32_t uid, const engine::Vec3& at) override {
        // The cast drops the fraction towards zero, so a popup for uid 42 at (12.9, -3.5) is
        // recorded as "OpenSeatPopup 42 12 -3".
        calls.push_back("OpenSeatPopup " + std::to_string(uid) + " " +
                        std::to_string(static_cast<int>(at.x)) + " " +
                        std::to_string(static_cast<int>(at.y)));
    }
};

// One listed player of a join answer.
struct Listed {
    int32_t uid;
    std::string name;
    int32_t serverSeat;
    // The defaults from here on let a test name just uid, name and server seat. The avatar is
    // text, not a number, because the join answer carries avatars as strings.
    State state = State::NgoiCho;
    int64_t gold = 1000;
    std::string avatar = "1";
    int32_t gift = 2;
};

// Tests feed server messages in through Join and Dispatch, which run the real parser on the spot.
// They read the outcome from the seats, from `screen` or, for requests going out, from Sent. The
// screen port, the template loader and the InfoMain and SaveData fields are global state, so SetUp
// writes them for each test.
class TableFixture : public link_test::LinkTestFixture {
  protected:
    // SetUp stores this as InfoMain::Uid, so a listed player with uid 42 is the local player and
    // other uids are opponents.
    static constexpr int32_t kMe = 42;
    TableScreen screen;
    table::BaseTable* table = nullptr;
    table::BackGroundBoard* background = nullptr;
    // Filled by the loader installed in SetUp, one entry per request in order, so repeated loads
    // of a template show up as duplicates.
    std::vector<std::string> templatesAsked;
    testing_support::HttpTestServer pictureServer;
    // `pictures` is built on `*http`, so the client is created before it and must be released
    // after it.
    std::unique_ptr<net::HttpClient> http;
    std::unique_ptr<net::RemotePictures> pictures;

    void SetUp() override {
        LinkTestFixture::SetUp();
        ConnectGame();
        // The loader captures `this`. TearDown has to remove it, or a later template request would
        // call into a destroyed fixture.
        core::SetupByGameId::SetTemplateLoader([this](const std::string& name) {
            templatesAsked.push_back(name);
            return MakeSeatTemplate(name);
        });
        http = std::make_unique<net::HttpClient>();
        pictures = std::make_unique<net::RemotePictures>(*http, time, dir / "pictures");
        engine::Node& screenNode = Top("MainGame");
        background = &MakeBackground(screenNode);
        engine::Node& boardNode = screenNode.CreateChild("Board");
        // Both areas exist before BaseTable is added below, so the component can find them
        // whenever it looks them up.
        boardNode.CreateChild("ListPlayerArea");
        boardNode.CreateChild("ListCardChia");
        table = &boardNode.AddComponent<table::BaseTable>();
        table->GameId = EnumGameId::GPoker;
        screen.board = table;
        screen.background = background;
        // The port receives the address of a member of this fixture, which is why TearDown
        // installs null again.
        table::GameScreenPort::Install(&screen);
        // These values are global and survive from one test to the next, so each one is written
        // here instead of relying on its initial value.
        auto& save = core::SaveData::GetInstance();
        save.ChuaDuocVaoBan = true;
        save.ThoatBan = false;
        save.DoManhMang = 0;
        core::SaveData::GameIDCurrent = EnumGameId::GPoker;
        core::InfoMain::Uid = kMe;
        core::InfoMain::ViTriServer = 0;
        core::InfoMain::trangThaiNguoiChoi = State::DungXem;
        core::InfoMain::SoTien = 0;
        // MakeBackground returns the node hidden. It is shown after the port and the globals are
        // set, so code run on activation already meets them.
        background->node().SetActive(true);
        Step();
    }
    void TearDown() override {
        // The port goes first, so nothing that runs during the base teardown can reach `screen`
        // through it.
        table::GameScreenPort::Install(nullptr);
        LinkTestFixture::TearDown();
        pictures.reset();
        http.reset();
        core::SetupByGameId::SetTemplateLoader(nullptr);
        core::InfoMain::ViTriServer = 0;
    }

    // Key 0 is filled in with the message code, so callers leave it free. `p` is taken by value,
    // and the caller's own set stays unchanged.
    static linklib::OperationResponse Response(int32_t code, int16_t returnCode = 0, Params p = {}) {
        p.Set(0, code);
        return linklib::OperationResponse{200, returnCode, {}, std::move(p)};
    }
    static linklib::EventData Event(int32_t code, Params p = {}) {
        p.Set(0, code);
        return linklib::EventData{200, std::move(p)};
    }
    // A join answer of `game` with `seats` seats, the listed players, the owner and the outcome.
    static Params JoinAnswer(EnumGameId game, int32_t seats, const std::vector<Listed>& players,
                             uint8_t outcome = 0, int32_t owner = -1) {
        // These are parallel lists: index i describes the same player in each of them. With no
        // players the lists are empty, but their keys are still sent.
        std::vector<int32_t> ids, serverSeats, gifts;
        std::vector<std::string> names, avatars;
        std::vector<int64_t> golds;
        linklib::Bytes states;
        for (const auto& p : players) {
            ids.push_back(p.uid);
            names.push_back(p.name);
            avatars.push_back(p.avatar);
            golds.push_back(p.gold);
            states.push_back(static_cast<uint8_t>(p.state));
            serverSeats.push_back(p.serverSeat);
            gifts.push_back(p.gift);
        }
        // The integer types are spelled out because the width travels with the value: a plain 77
        // would be an int32, not an int64. Keys 8 to 14 hold the parallel lists.
        return Params{{1, int64_t{77}},
                      {2, false},
                      {3, int32_t{12}},
                      {4, uint8_t{1}},
                      {5, static_cast<uint8_t>(game)},
                      {6, seats},
                      {7, int64_t{500}},
                      {8, ids},
                      {9, names},
                      {10, avatars},
                      {11, golds},
                      {12, states},
                      {13, serverSeats},
                      {14, gifts},
                      {15, owner},
                      {16, int32_t{20}},
                      {22, outcome}};
    }
    // The players' hands as the card games' messages carry them (a MauBinhHandData text).
    static std::string Hands(const std::vector<std::vector<int32_t>>& hands) {
        // Commas go before every element except the first, so {{1, 2}, {}} becomes
        // {"LaBaiNguoiChoi":[[1,2],[]]}. An empty hand keeps its place, and with it the player's
        // index.
        std::string json = "{\"LaBaiNguoiChoi\":[";
        for (size_t i = 0; i < hands.size(); ++i) {
            json += i ? ",[" : "[";
            for (size_t j = 0; j < hands[i].size(); ++j) json += (j ? "," : "") + std::to_string(hands[i][j]);
            json += "]";
        }
        return json + "]}";
    }
    void Join(const Params& answer) { net::ReciveFromServer::parse(Response(9, 0, answer)); }
    void Join(EnumGameId game, int32_t seats, const std::vector<Listed>& players, uint8_t outcome = 0,
              int32_t owner = -1) {
        Join(JoinAnswer(game, seats, players, outcome, owner));
    }
    void Dispatch(int32_t code, Params p) { net::ReciveFromServer::parse(Event(code, std::move(p))); }

    // `client` is an index into the table's own list, not a server seat number. at() throws when
    // it is past the end.
    table::BasePlayer& Seat(size_t client) { return *table->DSNguoiChoi.at(client); }
    // Looks at the node's own flag and ignores its parents, so a visible node under a hidden one
    // still counts as shown. Null counts as hidden.
    static bool Shown(const engine::Node* node) { return node && node->ActiveSelf(); }
    static bool Shown(const engine::Component* part) { return part && part->node().ActiveSelf(); }
    std::string ToastText() { return core::GlobalController::instance->panelPopupToast->Text(); }
    // Requests of `code` the game server has received once the link had time to carry them.
    std::vector<linklib::ServerRequest> Sent(int32_t code, size_t atLeast = 1) {
        // The wait ends at `atLeast`, but the result holds every recorded request of that code,
        // including those from before this call. With 0 the condition is true at once, so it does
        // not wait for late requests.
        PumpUntil([&] { return game.WithCode(code).size() >= atLeast; });
        return game.WithCode(code);
    }
};

}  // namespace table_test
