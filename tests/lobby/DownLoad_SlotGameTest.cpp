// A slot game's icon and its package: the download from the configured folder against a local HTTP
// server, what counts as stored, and the taps before, during and after.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/app/ClientConfig.h"
#include "core/popups/PopupMessageCenter.h"
#include "lobby/LobbyFixture.h"
#include "lobby/packages/DownLoad_SlotGame.h"
#include "lobby/packages/SceneChangePanels.h"
#include "lobby/packages/SlotAbstractItem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/net/Http.h"
#include "platform/net/Package.h"
#include "platform/net/TempDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ProgressBar.h"
#include "support/HttpTestServer.h"

namespace {

using namespace lobby_test;
using G = core::EnumGameId;
namespace fs = std::filesystem;

// Each test gets its own local server, HTTP client and fresh data folder; SetUp points the shared
// engine and SaveData at them. A test then enters the lobby, builds an icon, tile or panel, and
// drives it with Pump, which moves the network and the frames on together. A test that needs other
// links or routes has to set them before the step or tap that reads them.
class DownLoad_SlotGameTest : public LobbyFixture {
  protected:
    testing_support::HttpTestServer server;
    net::HttpClient http;
    fs::path data;
    // The data folder is global to the engine, so the old one is kept here and put back for the
    // tests that follow.
    fs::path previousData;

    void SetUp() override {
        LobbyFixture::SetUp();
        previousData = engine::DataDir();
        data = testing_support::FreshTestDir("packages");
        engine::SetDataDir(data);
        auto config = std::make_shared<core::ClientConfig>();
        // Entries for 30, 34 and 32, in that order: the one for 34 serves every game.
        config->ListConfigLinkLoadAsset = {{G::GSlotBauCua, server.Url("/bc/")},
                                           {G::GSlotTayDuKy, server.Url("/pk/")},
                                           {G::GSlotHoaQua, server.Url("/hq/")}};
        // SaveData shares this object, so a test may still replace the link list in place before
        // it builds its icon.
        core::SaveData::GetInstance().clientConfig = config;
        // Only /pk/ has files. A download that used the link of 30 or 32 would get no package and
        // would show up in the server's targets.
        ServePackage("/pk/", "gametayduky", "Tay Du Ky");
        ServePackage("/pk/", "common", "shared");
    }
    void TearDown() override {
        // Mounts outlive a test, so they are undone before their files are removed. A test that
        // mounts another package has to add its name here.
        for (const char* package : {"gametayduky", "common"}) engine::Resources::Unmount(package);
        engine::SetDataDir(previousData);
        fs::remove_all(data);
        LobbyFixture::TearDown();
    }
    // The package and its manifest are written from the same list, so they agree. Calling it again
    // puts good answers back after a case has spoiled one of them.
    void ServePackage(const std::string& folder, const std::string& name, const std::string& text) {
        const std::vector<net::PackageFile> files{{"scene.json", text}};
        server.Serve(folder + name, net::WritePackage(files));
        server.Serve(folder + name + ".manifest", net::WriteManifest(files));
    }
    // An icon of Tay Du Ky with its download mask, button, bar and percentage, under the game screen.
    lobby::DownLoad_SlotGame& Icon() {
        auto& screen = Enter();
        // Entering the lobby sends a request with code 14 of its own. Waiting for it here makes
        // the later request to enter the game the second one, as Sent(14, 2) counts.
        Sent(14);
        auto icon = std::make_unique<engine::Node>("SlotTayDuKy");
        // Nothing here assigns btnTai, MaskTaiGame or lblphantram, though the tests read them: the
        // component has to pick up its parts itself, so these child names matter.
        for (const char* part : {"MaskTaiGame", "btnTai"}) icon->CreateChild(part);
        icon->CreateChild("progressChangescene").AddComponent<ui::ProgressBar>();
        icon->CreateChild("lblphantram").AddComponent<ui::Label>();
        auto& d = icon->AddComponent<lobby::DownLoad_SlotGame>();
        d.game = G::GSlotTayDuKy;
        // Moving the pointer hands the node to the camera without moving the node itself, so `d`
        // stays valid. The game is set before this, so the first step already knows which game the
        // icon stands for.
        screen.Camera->AddChild(std::move(icon));
        Step();
        return d;
    }
    // Tests `done` before each round, so a condition that already holds returns at once, and gives
    // false after 10 s of real time. With 0.02 s of frames to each sleep of at least 20 ms, those
    // 10 s hold about 500 rounds, or 10 s of game time, which stays under the link's limit.
    bool Pump(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            http.Poll();
            Step(0.02);
            // The frames keep to the wall clock: run faster while a loaded machine is slow to serve the
            // files, they would carry the game link past its 15 s silence limit and drop what it sends.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    // Looks at the disk itself, one file at a time, where IsGameFileDownloaded gives the
    // downloader's own verdict on a game.
    bool Stored(const std::string& name) const { return fs::exists(data / "ANDROID" / name); }
    // The button, not the mask, tells whether a download is offered: a game without a link shows
    // the mask alone.
    static bool PanelShown(const lobby::DownLoad_SlotGame& d) { return d.btnTai->ActiveSelf(); }
    std::string Toast() const { return core::GlobalController::instance->panelPopupToast->Text(); }
};

TEST_F(DownLoad_SlotGameTest, ATapFetchesThePackageAndCommonFromTheLinkOfGame34ThenEntersTheGame) {
    auto& d = Icon();
    EXPECT_TRUE(PanelShown(d));
    EXPECT_EQ(d.lblphantram->Text(), ui::Localization::Get("taingay"));
    d.OpenOrDownloadGame(G::GSlotTayDuKy);
    EXPECT_TRUE(d.isDownloading);
    // A second tap while it runs only says so.
    d.OpenOrDownloadGame(G::GSlotTayDuKy);
    EXPECT_EQ(Toast(), "Downloading...");
    // The flag falls only when the whole set is through, so the list of targets is complete from
    // here on.
    ASSERT_TRUE(Pump([&] { return !d.isDownloading; }));
    // The four run at once, so they reach the server in any order.
    auto targets = server.Targets();
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::string>{"/pk/common", "/pk/common.manifest", "/pk/gametayduky",
                                                 "/pk/gametayduky.manifest"}));
    EXPECT_TRUE(lobby::MultiFileDownloader::IsGameFileDownloaded(G::GSlotTayDuKy));
    EXPECT_FALSE(PanelShown(d));

    d.OpenOrDownloadGame(G::GSlotTayDuKy);
    auto entered = Sent(14, 2);
    ASSERT_EQ(entered.size(), 2u);
    // Parameter 1 carries the game's number, 34 for Tay Du Ky.
    EXPECT_EQ(entered.back().parameters.Get<uint8_t>(1), 34);
    EXPECT_TRUE(core::GlobalController::instance->LoadingShown());
    // Still the four requests of the download: a tap on a stored game goes straight to the game
    // and asks the file server for nothing.
    EXPECT_EQ(server.Targets().size(), 4u);
}

TEST_F(DownLoad_SlotGameTest, AStoredCommonIsNotFetchedAgainAndAnotherGameUsesTheSameLink) {
    auto& d = Icon();
    ServePackage("/pk/", "gamehoaqua", "Hoa Qua");
    d.StartGameDownload(G::GSlotTayDuKy);
    ASSERT_TRUE(Pump([&] { return !d.isDownloading; }));
    d.StartGameDownload(G::GSlotHoaQua);
    ASSERT_TRUE(Pump([&] { return !d.isDownloading; }));
    auto targets = server.Targets();
    // Four files for the first game and two for the second; fetching common again would make it
    // eight.
    ASSERT_EQ(targets.size(), 6u);
    // The second download starts after the first has ended, so its two targets are the last two,
    // and only they can come in either order.
    std::sort(targets.begin() + 4, targets.end());
    EXPECT_EQ(targets[4], "/pk/gamehoaqua");
    EXPECT_EQ(targets[5], "/pk/gamehoaqua.manifest");
    EXPECT_TRUE(lobby::MultiFileDownloader::IsGameFileDownloaded(G::GSlotHoaQua));
}

TEST_F(DownLoad_SlotGameTest, AnEmptyCutOrMismatchedFileIsNotStoredAndTheDownloadIsOfferedAgain) {
    using Route = testing_support::HttpTestServer::Route;
    using Kind = testing_support::HttpTestServer::Kind;
    struct Case {
        const char* what;
        std::string path;
        Route route;
    };
    // A well-formed package, but not the one the served manifest describes, so only a comparison
    // of the two can turn it down.
    const std::string other = net::WritePackage({{"scene.json", "something else"}});
    for (const Case& c :
         {Case{"empty manifest", "/pk/gametayduky.manifest", Route{Kind::Body, 200, ""}},
          Case{"cut package", "/pk/gametayduky", Route{Kind::Truncated, 200, std::string(4000, 'p')}},
          Case{"not found", "/pk/gametayduky", Route{Kind::Body, 404, "gone"}},
          Case{"another package", "/pk/gametayduky", Route{Kind::Body, 200, other}}}) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left, common included, so that each case begins with nothing
        // stored.
        fs::remove_all(data / "ANDROID");
        ServePackage("/pk/", "gametayduky", "Tay Du Ky");
        // Has to follow ServePackage, which would otherwise overwrite the spoiled answer with a
        // good one. The other three files stay whole.
        server.Set(c.path, c.route);
        auto& d = Icon();
        d.OpenOrDownloadGame(G::GSlotTayDuKy);
        ASSERT_TRUE(Pump([&] { return !d.isDownloading; }));
        EXPECT_FALSE(lobby::MultiFileDownloader::IsGameFileDownloaded(G::GSlotTayDuKy));
        // One file of the pair may remain on the disk; it is the two together that would pass for
        // a stored game.
        EXPECT_FALSE(Stored("gametayduky") && Stored("gametayduky.manifest"));
        EXPECT_TRUE(PanelShown(d));
        EXPECT_EQ(d.lblphantram->Text(), ui::Localization::Get("taingay"));
    }
}

TEST_F(DownLoad_SlotGameTest, WithoutALinkTheGameIsComingSoonAndNothingIsAsked) {
    // Leaves out the entry for 34, the one that serves every game. It is replaced before Icon(),
    // because the icon settles what it shows in its first step.
    core::SaveData::GetInstance().clientConfig->ListConfigLinkLoadAsset = {
        {G::GSlotBauCua, server.Url("/bc/")}, {G::GSlotHoaQua, ""}};
    auto& d = Icon();
    EXPECT_FALSE(PanelShown(d));
    EXPECT_TRUE(d.MaskTaiGame->ActiveSelf()) << "the mask alone says the game is not there";
    d.OpenOrDownloadGame(G::GSlotTayDuKy);
    EXPECT_EQ(Toast(), "This game is comming soon!");
    PumpFor(0.3);
    EXPECT_TRUE(server.Targets().empty());
}

TEST_F(DownLoad_SlotGameTest, ASlotTileCountsItsOwnJackpotsToTheAmountExactly) {
    using J = core::ClassCapNhatJackPot;
    // The amounts stand in the order minor, major, grand. The entry for the other game comes
    // first, so a tile that took the first entry blindly would end at 3 instead of 9,000,000.
    core::DataJackPotSlot::ListClassJackPot = {{G::GSlotHoaQua, 1, 2, 3},
                                               {G::GSlotTayDuKy, 500, 70'000, 9'000'000}};
    auto& screen = Enter();
    engine::Node* made = engine::Resources::Instantiate("SlotTayDuKy", *screen.Camera);
    ASSERT_NE(made, nullptr);
    auto* tile = made->GetComponent<lobby::SlotTayDuKyItem>();
    ASSERT_NE(tile, nullptr);
    // The list the slot data already held is counted at once.
    Step(2.4);
    EXPECT_GT(tile->_tweenGrand, 0);
    EXPECT_LT(tile->_tweenGrand, 9'000'000);
    // The count is still under way at 2.4 s and has to be over by 4.9 s, with the labels on the
    // exact amounts.
    Step(2.5);
    EXPECT_EQ(tile->LblGrand->Text(), "9,000,000");
    EXPECT_EQ(tile->LblMajor->Text(), "70,000");
    EXPECT_EQ(tile->LblMinor->Text(), "500");

    // Only the first entry of its game counts; an equal amount starts nothing; down to 0 shows "0".
    tile->CapNhatJackPot(
        {J{G::GSlotThanTai, 0, 0, 0}, J{G::GSlotTayDuKy, 0, 70'000, 9'000'000}, J{G::GSlotTayDuKy, 1, 1, 1}});
    // A count started anew would show a smaller grand amount by now, so the unchanged text proves
    // that the equal amount was left alone.
    Step(0.1);
    EXPECT_EQ(tile->LblGrand->Text(), "9,000,000");
    Step(5);
    EXPECT_EQ(tile->LblMinor->Text(), "0");
    EXPECT_EQ(tile->_tweenMinor, 0);
    // A list without an entry for this tile's game leaves its amounts as they are.
    tile->CapNhatJackPot({J{G::GSlotHoaQua, 7, 7, 7}});
    Step(5);
    EXPECT_EQ(tile->LblGrand->Text(), "9,000,000");
    // The list is static and would otherwise be counted by tiles made in later tests.
    core::DataJackPotSlot::ListClassJackPot.clear();
}

TEST_F(DownLoad_SlotGameTest, ATileWithoutItsPackageOffersTheDownloadAndATapStartsIt) {
    auto& screen = Enter();
    Sent(14);
    engine::Node* made = engine::Resources::Instantiate("SlotXengHoaQua", *screen.Camera);
    ASSERT_NE(made, nullptr);
    Step();
    auto* tile = made->GetComponent<lobby::SlotXengHoaQuaItem>();
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->btnTai->ActiveSelf());
    EXPECT_EQ(tile->lblphantram->Text(), ui::Localization::Get("taingay"));
    // Served only now: the offer above rests on what is stored and on the link, not on an answer
    // from the server.
    ServePackage("/pk/", "gamehoaqua", "Hoa Qua");
    made->GetComponent<ui::Button>()->Click();
    // The click has to set the flag at once. Were it still down, Pump would return on its first
    // look and the check for the stored game would fail.
    ASSERT_TRUE(Pump([&] { return !tile->isDownloading; }));
    EXPECT_TRUE(lobby::MultiFileDownloader::IsGameFileDownloaded(G::GSlotHoaQua));
    EXPECT_FALSE(tile->btnTai->ActiveSelf());
}

// Stores a package as a finished download leaves it.
void StorePackage(const fs::path& data, const std::string& name, const std::vector<net::PackageFile>& files) {
    fs::create_directories(data / "ANDROID");
    // The temporary stream closes at the end of the statement, so the bytes are on the disk before
    // anything reads them. Binary mode keeps them unchanged, as the manifest has to match them.
    std::ofstream(data / "ANDROID" / name, std::ios::binary) << net::WritePackage(files);
    std::ofstream(data / "ANDROID" / (name + ".manifest"), std::ios::binary) << net::WriteManifest(files);
}

TEST_F(DownLoad_SlotGameTest, TheChangePanelLoadsTheSlotSceneFromItsStoredPackages) {
    StorePackage(
        data, "gametayduky",
        {{"ui/scenes/GameTayDuKy.json", R"({"scene": "GameTayDuKy", "nodes": [{"name": "Reels"}]})"}});
    StorePackage(data, "common", {{"ui/prefabs/SharedSymbol.json", R"({"name": "SharedSymbol"})"}});
    auto& screen = Enter();
    engine::Node* made = engine::Resources::Instantiate("PanelChangeSceneTayDuKy", *screen.Camera);
    ASSERT_NE(made, nullptr);
    auto* panel = made->GetComponent<lobby::Panel_LoadingBauCua_HoaQua>();
    ASSERT_NE(panel, nullptr);
    panel->ChangeScene("GameTayDuKy");
    EXPECT_TRUE(panel->ischanging);
    EXPECT_EQ(panel->lblphantram->Text(), "0%");
    // Both packages are mounted by the time ChangeScene returns, while the scene itself arrives in
    // later frames.
    EXPECT_TRUE(engine::Resources::Mounted("gametayduky"));
    EXPECT_TRUE(engine::Resources::Mounted("common"));
    ASSERT_TRUE(PumpUntil([&] { return engine.SceneName() == "GameTayDuKy"; }));
    // This node is written into the package stored above, so finding it shows that the scene was
    // read from there.
    EXPECT_NE(engine.Find("Reels"), nullptr);
}

TEST_F(DownLoad_SlotGameTest, APackageThatDoesNotLoadIsDroppedSoTheNextTapDownloadsItAgain) {
    StorePackage(data, "gametayduky", {{"ui/scenes/GameTayDuKy.json", "{}"}});
    // The package was damaged on the disk after it was stored.
    std::ofstream(data / "ANDROID" / "gametayduky", std::ios::binary | std::ios::app) << "junk";
    auto& screen = Enter();
    auto* g = core::GlobalController::instance;
    // Puts the loading screen up as a tap that enters a game does, so the check below shows that
    // the failed change takes it down.
    g->ActiveLoading(true);
    engine::Node* made = engine::Resources::Instantiate("PanelChangeSceneTayDuKy", *screen.Camera);
    auto* panel = made->GetComponent<lobby::Panel_LoadingBauCua_HoaQua>();
    panel->ChangeScene("GameTayDuKy");
    EXPECT_EQ(Toast(), ui::Localization::Get("Gamebaotri"));
    EXPECT_FALSE(panel->ischanging);
    EXPECT_FALSE(g->LoadingShown());
    EXPECT_FALSE(Stored("gametayduky"));
    // The manifest has to go with the package, so that the next tap finds nothing stored and
    // downloads both.
    EXPECT_FALSE(Stored("gametayduky.manifest"));
    EXPECT_FALSE(engine::Resources::Mounted("gametayduky"));
    // The node is still alive after the failed change and goes in the next step; the Ref then
    // reads as null, where the raw pointer would dangle.
    engine::Ref<engine::Node> panelNode(made);
    Step();
    EXPECT_FALSE(panelNode) << "a new panel is made for the next change";
}

TEST_F(DownLoad_SlotGameTest, TheJackpotChangePanelShowsTheSlotJackpotsAndClosesASecondAfterTheScene) {
    core::DataJackPotSlot::TienGrand = 1'500'000;
    core::DataJackPotSlot::TienMajor = 20'000;
    core::DataJackPotSlot::TienMinor = 0;
    Enter();
    // On a node kept across scenes, as the global controller's panels are.
    auto& holder = engine.Find("Links")->CreateChild("PanelChangeSceneSlot");
    holder.CreateChild("progress").AddComponent<ui::ProgressBar>();
    for (const char* label : {"lblphantram", "lblGrand", "lblMajor", "lblMinor"})
        holder.CreateChild(label).AddComponent<ui::Label>();
    // Added once the bar and the labels exist, so the component can find them from its start.
    auto& panel = holder.AddComponent<lobby::Panel_LoadingThanTai>();
    Step();
    panel.ChuyenMan("Scene_Demo");
    EXPECT_EQ(panel.lblGrand->Text(), "1,500,000");
    EXPECT_EQ(panel.lblMajor->Text(), "20,000");
    EXPECT_EQ(panel.lblMinor->Text(), "0");
    EXPECT_EQ(panel.lblphantram->Text(), "0%");
    ASSERT_TRUE(PumpUntil([&] { return engine.SceneName() == "Scene_Demo"; }, 0.02));
    // `holder` and `panel` are plain references and dangle once the node is gone, so the last
    // check reads only this Ref.
    engine::Ref<engine::Node> shown(holder);
    Step(0.5);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_TRUE(panel.ischanging);
    // A second after the scene is in place the panel closes, and goes once hidden.
    Step(0.6);
    Step();
    EXPECT_FALSE(shown);
}

}  // namespace
