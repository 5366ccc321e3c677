// The `hall` executable: reads the command line and hands the run to the platform's application runner.
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "DemoClicker.h"
#include "core/identity/CheckJavaClass.h"
#include "core/shell/InstallShell.h"
#include "dispatch/ReciveFromServer.h"
#include "games/baccarat/InstallBaccarat.h"
#include "games/baucua/InstallBauCua.h"
#include "games/baucua/InstallBauCuaHouse.h"
#include "games/boogyi/InstallBoogyi.h"
#include "games/lieng/InstallLieng.h"
#include "games/maubinh/InstallMauBinh.h"
#include "games/poker/InstallPoker.h"
#include "games/quick/InstallQuick.h"
#include "games/shankoemee/InstallShanKoeMee.h"
#include "games/threecard/InstallThreeCard.h"
#include "games/xocdia/InstallXocDia.h"
#include "lobby/InstallLobby.h"
#include "lobby/login/InstallLogin.h"
#include "net/InstallLinks.h"
#include "net/startup/LanguageService.h"
#include "net/startup/PanelConnection.h"
#include "platform/automation/App.h"
#include "platform/engine/Log.h"
#include "services/rewards/RewardPopups.h"
#include "services/shop/InstallShop.h"
#include "services/social/InstallSocial.h"
#include "slots/features/InstallSlotFeatures.h"
#include "slots/machine/InstallSlotMachine.h"
#include "slots/minigames/InstallMiniGames.h"

namespace {

// Every module of the hall, each made known to the component factory and the table registry by its one
// install function. The order does not matter: a game's own board replaces its stand-in whenever it
// comes, and no module reaches another while installing.
constexpr void (*kModules[])() = {
    demo::DemoClicker::Register,
    core::InstallShell,
    net::startup::PanelConnection::Register,
    net::ReciveFromServer::Install,
    lobby::InstallLobby,
    lobby::InstallLogin,
    poker::InstallPoker,
    lieng::InstallLieng,
    threecard::InstallThreeCard,
    shankoemee::InstallShanKoeMee,
    maubinh::InstallMauBinh,
    boogyi::InstallBoogyi,
    xocdia::InstallXocDia,
    baccarat::InstallBaccarat,
    baucua::InstallBauCua,
    baucua::InstallBauCuaHouse,
    quick::InstallQuick,
    rewards::InstallRewards,
    shop::InstallShop,
    social::InstallSocial,
    slots::InstallSlotMachine,
    slots::InstallMiniGames,
    slots::InstallSlotFeatures,
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"The game hall client"};
    automation::AppOptions options;
    std::string size = "1280x720";
    double quitAfter = 0;
    cli.add_flag("--headless", options.headless, "Draw off-screen, without a window");
    cli.add_option("--data-dir", options.dataDir, "Folder of the stored settings and downloads");
    cli.add_option("--script", options.script, "Automation script to run (one command a line)");
    cli.add_option("--shots", options.shotsDir, "Folder for the script's screenshots");
    CLI::Option* quitAfterOption =
        cli.add_option("--quit-after", quitAfter, "Quit after this many seconds of engine time");
    cli.add_option("--size", size, "Window or off-screen size, WxH");
    cli.add_flag("--fast", options.fast, "Simulated time: frames run back to back");
    cli.add_option("--scene", options.scene, "The first scene");
    cli.add_option("--link", options.link, "A link the client was opened with");
    cli.add_option("--frame-times", options.frameTimes,
                   "Write each frame's scene and update-and-draw time (microseconds) to this file");
    cli.add_option("--pick-image", options.pickImage,
                   "The photo the picture picker hands back (none: cancel)");
    net::LinkOptions links;
    cli.add_option("--master", links.master,
                   "The master server's endpoint, HOST:PORT (over the stored list)");
    cli.add_option("--trust-key", links.trustKeys, "A trusted server signing key, base64 (repeatable)");
    bool verbose = false;
    cli.add_flag("--verbose", verbose, "Also write the developer's log lines (scene loads, link states)");
    std::string langService;
    cli.add_option("--lang-service", langService, "Base address of the language-resource service (this run)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // The parser's own codes (109 for an unknown option, 106 for a value that does not convert...)
        // mean nothing to a caller: every bad command line is 2; the help asked for is 0.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    if (verbose) engine::log::SetLevel(engine::log::Level::Debug);
    if (!langService.empty() && !net::startup::LanguageService::Acceptable(langService)) {
        std::cerr << "hall: --lang-service wants an http(s) address (got '" << langService << "')\n";
        return 2;
    }
    net::startup::LanguageService::SetOverride(langService);

    if (!automation::ParseSize(size, options.width, options.height)) {
        std::cerr << "hall: --size wants WxH, as 1280x720 (got '" << size << "')\n";
        return 2;
    }
    // A negative or NaN time is refused by the run, before anything starts.
    if (quitAfterOption->count() > 0) options.quitAfter = quitAfter;
    // The emulator check reads the graphics device's name.
    options.onRendererReady = [](const std::string& name) {
        core::CheckJavaClass::SetGraphicsDeviceName(name);
    };
    for (void (*install)() : kModules) install();
    if (std::string error; !net::InstallLinks(links, error)) {
        std::cerr << "hall: " << error << "\n";
        return 2;
    }
    return automation::RunApp(options);
}
