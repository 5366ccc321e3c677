// A theme's slot scene opened from its game package (and "common") on the manual clock, with seeded
// reels and a recording audio; a trace of each reel's moves while it is being stopped.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/app/SoundController.h"
#include "core/records/DataJackPotSlot.h"
#include "core/records/SlotThemes.h"
#include "core/shell/InstallShell.h"
#include "core/shell/RecordingAudio.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"
#include "platform/net/FileBytes.h"
#include "platform/net/Package.h"
#include "platform/ui/Widgets.h"
#include "slots/machine/InstallSlotMachine.h"
#include "slots/machine/Line.h"
#include "slots/machine/RecordingSlotController.h"
#include "slots/machine/SlotMachine.h"
#include "support/EngineFixture.h"
#include "table/Tile.h"
#include "table/effects/EffectRandom.h"

namespace slots_test {

using core::EnumGameId;

struct ThemePackage {
    EnumGameId id;
    const char* package;
    const char* scene;
};
inline const std::vector<ThemePackage>& Themes() {
    static const std::vector<ThemePackage> themes = {
        {EnumGameId::GSlotBauCua, "gamebaucua", "GameBauCua"},
        {EnumGameId::GSlotThanTai, "gamethantai", "GameThanTai"},
        {EnumGameId::GSlotHoaQua, "gamehoaqua", "GameHoaQua"},
        {EnumGameId::GSlotTamQuoc, "gametamquoc", "GameTamQuoc"},
        {EnumGameId::GSlotTayDuKy, "gametayduky", "GameTayDuKy"},
    };
    return themes;
}

// Mounts a package that the build made with the package tool; false when it is missing or broken.
inline bool MountBuiltPackage(const std::string& name) {
    const auto bytes = net::ReadFileBytes(std::filesystem::path(HALL_PACKAGE_DIR) / name);
    if (!bytes) return false;
    auto files = net::ReadPackage(*bytes);
    if (!files) return false;
    std::map<std::string, std::string> mounted;
    for (auto& f : *files) mounted.emplace(std::move(f.path), std::move(f.bytes));
    engine::Resources::Mount(name, std::move(mounted));
    return true;
}

// Mounts the theme's package and "common" (noting them in `mounted`) and loads its scene.
inline testing::AssertionResult LoadThemeScene(engine::Engine& engine, EnumGameId theme,
                                               std::vector<std::string>& mounted) {
    const ThemePackage* entry = nullptr;
    for (const auto& t : Themes())
        if (t.id == theme) entry = &t;
    if (!entry) return testing::AssertionFailure() << "no package for game " << static_cast<int>(theme);
    for (const std::string& name : {std::string(entry->package), std::string("common")}) {
        if (!MountBuiltPackage(name))
            return testing::AssertionFailure() << name << " was not built into " << HALL_PACKAGE_DIR;
        mounted.push_back(name);
    }
    if (!engine::SceneLoader::Load(engine, entry->scene))
        return testing::AssertionFailure() << entry->scene << " did not load";
    return testing::AssertionSuccess();
}

// The scenes' controller is made as the recording stand-in, so a test reads what the machine called.
inline void InstallRecordingController() {
    engine::ComponentFactory::Register<slots::RecordingSlotController>("SlotController");
}

// The frame of the timing tests: small, so that a wait overshoots its time by less than this.
inline constexpr double kFrame = 0.0005;

class SlotSceneFixture : public testing_support::EngineFixture {
  protected:
    shell_test::ScopedAudio audio;
    slots::SlotMachine* machine = nullptr;
    slots::RecordingSlotController* bar = nullptr;
    std::vector<std::string> mounted;

    void SetUp() override {
        ui::RegisterWidgets();
        core::RegisterShellComponents();
        slots::InstallSlotMachine();
        InstallRecordingController();
        core::DataJackPotSlot::Reset();
        core::SlotThemes::Load(core::SlotThemes::DefaultFile());
        core::SoundController::SetEnableFlag(true);
        slots::Line::Random().Seed(20261230);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        for (const auto& name : mounted) engine::Resources::Unmount(name);
        core::DataJackPotSlot::Reset();
        core::SoundController::SetEnableFlag(false);
    }

    // Loads the theme's scene from its package and runs its first frame (the set-up).
    void Open(EnumGameId theme) {
        core::DataJackPotSlot::CurrentGameID = theme;
        ASSERT_TRUE(LoadThemeScene(engine, theme, mounted));
        Step(kFrame);
        machine = slots::SlotMachine::Instant;
        ASSERT_NE(machine, nullptr);
        bar = dynamic_cast<slots::RecordingSlotController*>(machine->Controller());
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(machine->lineList.size(), 5u);
    }
    slots::Line& Reel(int r) { return *machine->lineList[static_cast<size_t>(r)]; }
    std::vector<int> Visible(int r) {
        std::vector<int> out;
        for (int k = 0; k < 3; ++k) out.push_back(Reel(r).items[static_cast<size_t>(2 + k)]->GetTileType());
        return out;
    }
    double Now() const { return time.NowSeconds(); }

    // The moves of each reel from BeginStopReels to the last landing, counted while its free roll is
    // over (its counted steps, the last being the landing). Also runs the first landing of the result.
    std::vector<std::vector<double>> StopAndTrace(const std::function<void(double)>& eachFrame = {},
                                                  double maxSeconds = 5) {
        std::vector<std::vector<double>> moves(5);
        std::vector<table::Tile*> top(5);
        for (int r = 0; r < 5; ++r) top[r] = Reel(r).items.back();
        auto look = [&] {
            for (int r = 0; r < 5; ++r) {
                if (Reel(r).items.back() == top[r]) continue;
                top[r] = Reel(r).items.back();
                if (!Reel(r).Rolling()) moves[r].push_back(Now());
            }
        };
        machine->BeginStopReels();
        look();
        const double end = Now() + maxSeconds;
        while (bar->spinning && Now() < end) {
            Step(kFrame);
            look();
            if (eachFrame) eachFrame(Now());
        }
        EXPECT_FALSE(bar->spinning) << "the spin did not end";
        return moves;
    }

    // A spin: the controller's reset and free roll, a second of rolling, the server's result.
    void SpinWithResult(std::vector<std::vector<int32_t>> result) {
        machine->ResetAll();
        machine->QuayGia();
        Run(1.0, 0.004);
        machine->dskq = std::move(result);
    }
};

// Consecutive gaps of a list of times.
inline std::vector<double> Gaps(const std::vector<double>& times) {
    std::vector<double> out;
    for (size_t i = 1; i < times.size(); ++i) out.push_back(times[i] - times[i - 1]);
    return out;
}

}  // namespace slots_test
