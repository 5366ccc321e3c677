/*
 * Loads each scene and template file found under the asset folder into an engine and expects it to
 * leave no unresolved reference and no unknown component type. SetUp first registers the component
 * types of the libraries in the build, since the files refer to them by name. NamesUnder then
 * lists the files, and ExpectClean builds each one, steps the engine and compares two running
 * counters with their values from before. The last test builds nothing: it reads the scenes as
 * plain JSON and compares their kept nodes. The folders are read at run time, so a new file is
 * covered without a change here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"
#include "support/EngineFixture.h"

// Each library that registers component types for the files is linked in when the build has it.
#ifdef HALL_HAVE_UI_WIDGETS
#include "platform/ui/Widgets.h"
#endif
#ifdef HALL_HAVE_SHELL_COMPONENTS
#include "core/shell/InstallShell.h"
#endif
#ifdef HALL_HAVE_DEMO_COMPONENTS
#include "DemoClicker.h"
#endif
#ifdef HALL_HAVE_STARTUP_COMPONENTS
#include "net/startup/PanelConnection.h"
#endif
#ifdef HALL_HAVE_LOBBY_COMPONENTS
#include "games/lieng/InstallLieng.h"
#include "games/poker/InstallPoker.h"
#include "games/threecard/InstallThreeCard.h"
#include "lobby/InstallLobby.h"
#endif
#ifdef HALL_HAVE_SHANKOEMEE_COMPONENTS
#include "games/shankoemee/InstallShanKoeMee.h"
#endif
#ifdef HALL_HAVE_XOCDIA_COMPONENTS
#include "games/xocdia/InstallXocDia.h"
#endif
#ifdef HALL_HAVE_BACCARAT_COMPONENTS
#include "games/baccarat/InstallBaccarat.h"
#endif
#ifdef HALL_HAVE_LOGIN_COMPONENTS
#include "lobby/login/InstallLogin.h"
#endif
#ifdef HALL_HAVE_REWARD_COMPONENTS
#include "services/rewards/RewardPopups.h"
#endif
#ifdef HALL_HAVE_SHOP_COMPONENTS
#include "services/shop/InstallShop.h"
#endif
#ifdef HALL_HAVE_MAUBINH_COMPONENTS
#include "games/maubinh/InstallMauBinh.h"
#endif
#ifdef HALL_HAVE_SLOT_COMPONENTS
#include "slots/machine/InstallSlotMachine.h"
#endif
#ifdef HALL_HAVE_SLOT_FEATURE_COMPONENTS
#include "slots/features/InstallSlotFeatures.h"
#endif
#ifdef HALL_HAVE_MINIGAME_COMPONENTS
#include "slots/minigames/InstallMiniGames.h"
#endif
#ifdef HALL_HAVE_SOCIAL_COMPONENTS
#include "services/social/InstallSocial.h"
#endif
#ifdef HALL_HAVE_BOOGYI_COMPONENTS
#include "games/boogyi/RegisterBoogyi.h"
#endif
#ifdef HALL_HAVE_BAUCUA_COMPONENTS
#include "games/baucua/InstallBauCua.h"
#endif
#ifdef HALL_HAVE_QUICK_COMPONENTS
#include "games/quick/InstallQuick.h"
#endif
#ifdef HALL_HAVE_BAUCUA_HOUSE_COMPONENTS
#include "games/baucua/InstallBauCuaHouse.h"
#endif

namespace fs = std::filesystem;

namespace {
// Every .json under a folder, as the name a load takes ("Popups/Popup_CaiDat" for a subfolder).
std::vector<std::string> NamesUnder(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, exists reports a failure instead of throwing. A missing folder gives an
    // empty list, which the scene test rejects.
    if (!fs::exists(folder, ec)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        fs::path relative = fs::relative(entry.path(), folder);
        // Without an argument this removes the last extension. generic_string then writes forward
        // slashes on every platform, so the names match those a load takes.
        relative.replace_extension();
        names.push_back(relative.generic_string());
    }
    // Directory iteration has no set order. Sorting makes runs repeatable and also settles which
    // scene supplies the reference copy in the kept-node test.
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

class AssetFilesTest : public testing_support::EngineFixture {
  protected:
    // Each block needs the same macro as its include above. GoogleTest calls SetUp before every
    // test of the fixture, so within one process the installers run repeatedly and must bear that.
    void SetUp() override {
#ifdef HALL_HAVE_UI_WIDGETS
        ui::RegisterWidgets();
#endif
#ifdef HALL_HAVE_SHELL_COMPONENTS
        core::RegisterShellComponents();
#endif
#ifdef HALL_HAVE_DEMO_COMPONENTS
        demo::DemoClicker::Register();
#endif
#ifdef HALL_HAVE_STARTUP_COMPONENTS
        net::startup::PanelConnection::Register();
#endif
#ifdef HALL_HAVE_LOBBY_COMPONENTS
        lobby::InstallLobby();
        poker::InstallPoker();
        threecard::InstallThreeCard();
        lieng::InstallLieng();
#endif
#ifdef HALL_HAVE_LOGIN_COMPONENTS
        lobby::InstallLogin();
#endif
#ifdef HALL_HAVE_REWARD_COMPONENTS
        rewards::InstallRewards();
#endif
#ifdef HALL_HAVE_SHOP_COMPONENTS
        shop::InstallShop();
#endif
#ifdef HALL_HAVE_MAUBINH_COMPONENTS
        maubinh::InstallMauBinh();
#endif
#ifdef HALL_HAVE_SHANKOEMEE_COMPONENTS
        shankoemee::InstallShanKoeMee();
#endif
#ifdef HALL_HAVE_XOCDIA_COMPONENTS
        xocdia::InstallXocDia();
#endif
#ifdef HALL_HAVE_BACCARAT_COMPONENTS
        baccarat::InstallBaccarat();
#endif
#ifdef HALL_HAVE_SLOT_COMPONENTS
        slots::InstallSlotMachine();
#endif
#ifdef HALL_HAVE_MINIGAME_COMPONENTS
        slots::InstallMiniGames();
#endif
#ifdef HALL_HAVE_SLOT_FEATURE_COMPONENTS
        slots::InstallSlotFeatures();
#endif
#ifdef HALL_HAVE_SOCIAL_COMPONENTS
        social::InstallSocial();
#endif
#ifdef HALL_HAVE_BOOGYI_COMPONENTS
        boogyi::RegisterBoogyiComponents();
#endif
#ifdef HALL_HAVE_BAUCUA_COMPONENTS
        baucua::InstallBauCua();
#endif
#ifdef HALL_HAVE_QUICK_COMPONENTS
        quick::InstallQuick();
#endif
#ifdef HALL_HAVE_BAUCUA_HOUSE_COMPONENTS
        baucua::InstallBauCuaHouse();
#endif
    }
    // Builds, lets the controllers take their references (Awake, then Start in the first frame), and checks.
    void ExpectClean(const std::string& what, const std::function<bool()>& build) {
        // The counters run on across files, so only their growth counts: if an earlier file left
        // one at 3, this file passes at 3 and fails at 4. One bad file therefore does not fail
        // those after it.
        const int missing = engine::MissingReferenceCount();
        const int unknown = engine::Resources::UnknownComponentTypeCount();
        // EXPECT rather than ASSERT lets the frames and the counter checks run even when the build
        // fails, and the caller's loop goes on to the next file.
        EXPECT_TRUE(build()) << what << " did not load";
        Step();
        Step();
        // Read only after the frames, because references taken in Awake or Start would not yet be
        // counted right after the build.
        EXPECT_EQ(engine::MissingReferenceCount(), missing) << what << " has references that do not resolve";
        EXPECT_EQ(engine::Resources::UnknownComponentTypeCount(), unknown)
            << what << " names unknown component types";
    }
};

TEST_F(AssetFilesTest, EverySceneLoadsWithEveryReferenceResolved) {
    const auto scenes = NamesUnder(engine::Resources::AssetDir() / "ui/scenes");
    // An empty list would let the loop below pass without loading anything. The next line also
    // pins one known scene, which must lie directly in the folder, as a subfolder would be part of
    // its name.
    EXPECT_FALSE(scenes.empty());
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "Scene_Start"), scenes.end());
    for (const std::string& name : scenes) {
        ExpectClean("scene " + name, [&] { return engine::SceneLoader::Load(engine, name); });
    }
}

TEST_F(AssetFilesTest, EveryTemplateBuildsWithEveryReferenceResolved) {
    // One holder serves all the templates, and nothing here removes a built one before the next is
    // made.
    engine::Node& holder = Top("Holder");
    for (const std::string& name : NamesUnder(engine::Resources::AssetDir() / "ui/prefabs")) {
        ExpectClean("template " + name,
                    [&] { return engine::Resources::Instantiate(name, holder) != nullptr; });
    }
}

// The first scene that carries a kept node ("Global") keeps it for the whole run and every later copy is
// dropped, so a change made to one scene's copy alone would silently never show.
TEST_F(AssetFilesTest, KeptNodesAreTheSameInEverySceneThatCarriesThem) {
    std::map<std::string, std::pair<std::string, nlohmann::json>> first;  // node name: scene, node
    // Counts real comparisons, so that the test cannot pass merely because no kept node was found
    // twice.
    int compared = 0;
    for (const std::string& name : NamesUnder(engine::Resources::AssetDir() / "ui/scenes")) {
        std::ifstream in(engine::Resources::SceneFile(name));
        // The last argument turns exceptions off: malformed JSON comes back as a discarded value,
        // and the assertion below can name the scene.
        const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(scene.is_discarded()) << name;
        // Only the entries of this top list are examined for the kept flag, not nodes nested
        // inside them. A scene without the list counts as having none.
        for (const auto& node : scene.value("nodes", nlohmann::json::array())) {
            if (!node.value("kept", false)) continue;
            const std::string nodeName = node.value("name", "");
            // try_emplace stores a copy only when the name is new; otherwise it points to the
            // stored one. With a node kept in scenes A, B and C, B and C are each compared with A,
            // and compared ends at 2.
            auto [it, fresh] = first.try_emplace(nodeName, name, node);
            if (fresh) continue;
            ++compared;
            // This compares the whole node with all it contains. The order of keys in an object
            // does not matter, the order of array elements does.
            EXPECT_EQ(it->second.second, node) << "the kept node '" << nodeName << "' of " << name
                                               << " differs from the one of " << it->second.first;
        }
    }
    EXPECT_GE(compared, 1) << "the scenes share their kept \"Global\"";
}
