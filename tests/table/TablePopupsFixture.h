// The game screen as a player reaches it (a game link on a loopback server, "Scene_MainGame" loaded), with
// a loopback web server for the avatars and the remote-picture loader polled by the frame loop.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "lobby/LobbyFixture.h"
#include "platform/engine/Engine.h"
#include "platform/net/Http.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Texture.h"
#include "support/HttpTestServer.h"
#include "support/PngBytes.h"

namespace table_test {

using linklib::Params;

class TablePopupsFixture : public lobby_test::LobbyFixture {
  protected:
    testing_support::HttpTestServer web;
    std::unique_ptr<net::HttpClient> http;
    std::unique_ptr<net::RemotePictures> pictures;
    lobby::MainGameController* screen = nullptr;

    void SetUp() override {
        LobbyFixture::SetUp();
        http = std::make_unique<net::HttpClient>();
        pictures = std::make_unique<net::RemotePictures>(*http, time, dir / "pictures");
        engine.AddHook(engine::FramePhase::Services, [this] {
            if (http) http->Poll();
            if (pictures) pictures->Poll();
        });
        screen = &Enter();
    }
    void TearDown() override {
        LobbyFixture::TearDown();
        pictures.reset();
        http.reset();
    }

    // Frames for `ms` of real time: the web server's slow answers run on the real clock.
    void PumpReal(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            server.Service();
            Step(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void Feed(int32_t code, Params p) { net::ReciveFromServer::parse(Response(code, 0, std::move(p))); }
    // A tap as a player makes it: refused on a hidden or covered node.
    bool Tap(engine::Node& node) { return ui::InputSystem::For(engine).Click(node); }
    template <class W>
    bool Tap(W* widget) {
        return widget && Tap(widget->node());
    }
    static bool Shown(const engine::Node* n) { return n && n->ActiveInHierarchy(); }
    // The loading screen and the text of its label.
    bool LoadingShown() { return Shown(global().panelLoading); }
    std::string LoadingText() { return TextOf("Global/PanelLoading/lblReconnect"); }
    // A picture `w` pixels wide, served at `path`; its address.
    std::string Picture(const std::string& path, int w) {
        web.Serve(path, testing_support::MakePng(w, 2));
        return web.Url(path);
    }
    // A picture `w` pixels wide served slowly (8 bytes every `pauseMs`); its address.
    std::string SlowPicture(const std::string& path, int w, int pauseMs) {
        testing_support::HttpTestServer::Route slow;
        slow.kind = testing_support::HttpTestServer::Kind::Slow;
        slow.body = testing_support::MakePng(w, 2);
        slow.chunkBytes = 8;
        slow.pauseMs = pauseMs;
        web.Set(path, slow);
        return web.Url(path);
    }
    // The width of the downloaded picture on `texture`; 0 for a built-in one.
    static int PictureWidth(const ui::Texture* texture) {
        return texture && texture->GetPicture() ? texture->GetPicture()->width : 0;
    }
};

}  // namespace table_test
