// The game screen as a player reaches it: the login scene's shell, a game link on a loopback server,
// then "Scene_MainGame" loaded with the session state the test set before.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "dispatch/ReciveFromServer.h"
#include "games/lieng/InstallLieng.h"
#include "games/poker/InstallPoker.h"
#include "games/threecard/InstallThreeCard.h"
#include "lobby/InstallLobby.h"
#include "lobby/lobby/MainGameController.h"
#include "net/LinkTestFixture.h"
#include "platform/link/PeerListener.h"
#include "services/rewards/RewardPopups.h"

namespace lobby_test {

using linklib::Params;

class LobbyFixture : public link_test::LinkTestFixture {
  protected:
    void SetUp() override {
        LinkTestFixture::SetUp();
        lobby::InstallLobby();
        poker::InstallPoker();
        threecard::InstallThreeCard();
        lieng::InstallLieng();
        rewards::InstallRewards();
        ConnectGame();
        engine.KeepAcrossScenes(*engine.Find("Links"));
        auto& save = core::SaveData::GetInstance();
        save.BatBuocDoiTen = false;
        save.SoTienCongSV = 0;
        save.thuongDangNhap = false;
        save.responseVinhDanh = nullptr;
        save.reponseSuKien = nullptr;
        save.showVqmm = false;
        save.ThoatBan = false;
        save.ChuaDuocVaoBan = false;
        save.trangthaitaixiu = core::TrangThaiTaiXiu::DatCua;
        save.timetaixiu = 0;
        save.ketquataixiu = core::CuaTaiXiu::None;
        core::SaveData::GameIDCurrent = core::EnumGameId::Lobby;
        core::SaveData::GameIDDynamicLink = core::EnumGameId::Lobby;
        core::InfoMain::SoLuotVQMM = 0;
        core::InfoMain::BatTatTaiXiu = true;
        core::InfoMain::Uid = 42;
    }

    // Loads the game screen; `before` runs on the session state first.
    lobby::MainGameController& Enter() {
        EXPECT_TRUE(engine::SceneLoader::Load(engine, "Scene_MainGame"));
        Step();
        Step();
        EXPECT_NE(lobby::MainGameController::instance, nullptr);
        return *lobby::MainGameController::instance;
    }

    // The live children of the screen's camera (boards and popups) named `name`.
    static size_t Named(const lobby::MainGameController& screen, const std::string& name) {
        size_t n = 0;
        for (const auto& child : screen.Camera->Children())
            n += child->Name() == name && !child->PendingDestroy();
        return n;
    }
    static linklib::OperationResponse Response(int32_t code, int16_t status = 0, Params p = {}) {
        p.Set(0, code);
        return linklib::OperationResponse{200, status, {}, std::move(p)};
    }
    static linklib::EventData Event(int32_t code, Params p = {}) {
        p.Set(0, code);
        return linklib::EventData{200, std::move(p)};
    }
    // The move into a table of `game` (message 15), through the dispatch.
    void MoveInto(core::EnumGameId game) {
        net::ReciveFromServer::parse(
            Response(15, 0, Params{{1, static_cast<uint8_t>(game)}, {2, std::vector<std::string>{"hi"}}}));
    }
    // Requests of `code` the game server has received, after the link had time to carry them.
    std::vector<linklib::ServerRequest> Sent(int32_t code, size_t atLeast = 1) {
        PumpUntil([&] { return game.WithCode(code).size() >= atLeast; });
        return game.WithCode(code);
    }
};

}  // namespace lobby_test
