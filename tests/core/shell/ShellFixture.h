// An engine on the manual clock running the login scene's shell, with recording services, audio and link.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/popups/PopupController.h"
#include "core/ports/GameLinkPort.h"
#include "core/shell/InstallShell.h"
#include "core/shell/RecordingAudio.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Settings.h"
#include "platform/services/Doubles.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace shell_test {

// What the shell asked of the game link.
class RecordingLink : public core::GameLinkPort {
  public:
    // Starts as not connected; a test sets it to true when the shell should find a live link.
    bool connected = false;
    // Pause and resume append to the same list, so a test can check their order as well as their
    // number.
    std::vector<std::string> sent;
    bool IsConnected() const override { return connected; }
    void MPause() override { sent.push_back("TamDungGame"); }
    void MResume() override { sent.push_back("QuayLaiGame"); }
};

// Gives each test its own settings folder, recording services, audio and link, and has the login
// scene loaded and started before the test body runs. The doubles are members and the engine
// belongs to the base class, so the doubles are destroyed first; TearDown therefore stops the
// engine side while they still exist.
class ShellFixture : public testing_support::EngineFixture {
  protected:
    std::filesystem::path dir;
    std::unique_ptr<engine::Settings> settings;
    // Installed when the fixture object is constructed, which is before SetUp, so the scene load
    // already meets the recording services.
    services::ScopedServices services{services::MakeRecordingServices()};
    ScopedAudio audio;
    RecordingLink link;

    void SetUp() override {
        // The process id and test name keep test processes that run side by side out of each
        // other's files.
        dir = std::filesystem::temp_directory_path() /
              ("shell_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended early may have left a folder of the same name; its old settings must
        // not be read.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        settings = std::make_unique<engine::Settings>(dir / "settings.json");
        // Components, texts and link are in place before the scene loads, so whatever runs during
        // the load or the first step finds them.
        ui::RegisterWidgets();
        core::RegisterShellComponents();
        ASSERT_TRUE(
            ui::Localization::LoadFile(engine::Resources::AssetDir() / "lang" / "LocalizationAsset.csv"));
        core::GameLinkPort::Install(&link);
        // The session object is shared by the tests of one process, so the state the login scene
        // starts from is set afresh here.
        auto& save = core::SaveData::GetInstance();
        save.Logged = false;
        // The queue belongs to the settings file, and each test starts with a fresh one.
        save.Purchases() = {};
        save.setCurScreen(core::ManHinh::DangNhap);
        save.kieuDangNhap = core::KieuDangNhap::TaiKhoan;
        ASSERT_TRUE(engine::SceneLoader::Load(engine, "Scene_Login"));
        // After one step the controller must exist; global() dereferences it without a check of
        // its own.
        Step();
        ASSERT_NE(core::GlobalController::instance, nullptr);
    }
    void TearDown() override {
        // The order matters: the engine goes down while link and settings are alive, then the
        // pointer to the link member is withdrawn, then the settings are released before their
        // folder is deleted.
        EngineFixture::TearDown();
        core::GameLinkPort::Install(nullptr);
        settings.reset();
        std::filesystem::remove_all(dir);
    }

    core::GlobalController& global() { return *core::GlobalController::instance; }
    engine::Node& Node(const std::string& path) {
        engine::Node* n = engine.Find(path);
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    // A node without a label gives a marker text, so the caller's comparison fails with a readable
    // message instead of a crash.
    std::string TextOf(const std::string& path) {
        auto* label = Node(path).GetComponent<ui::Label>();
        return label ? label->Text() : "<no label>";
    }
    bool Shown(const std::string& path) { return Node(path).ActiveSelf(); }
    static std::string L(const char* key) { return ui::Localization::Get(key); }
};

}  // namespace shell_test
