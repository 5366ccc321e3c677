// The gift-code and events popups on the game screen's scene, as the lobby bar and the dispatch reach them.
#pragma once

#include <string>

#include "core/app/GlobalController.h"
#include "platform/engine/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/rewards/RewardFixture.h"

namespace rewards_test {

class GiftEventFixture : public RewardFixture {
  protected:
    engine::Node* panelSuKien = nullptr;

    void SetUp() override {
        RewardFixture::SetUp();
        // The real scene: the events popup lives in it (the screen's own controller is not built here).
        ASSERT_TRUE(engine::SceneLoader::Load(engine, "Scene_MainGame"));
        Step();
        camera = engine.SceneRoot().Find("MainGame/Camera");
        ASSERT_NE(camera, nullptr);
        hall.camera = camera;
        panelSuKien = engine.SceneRoot().Find("MainGame/panelSuKien");
        ASSERT_NE(panelSuKien, nullptr);
        hall.panelSuKienNode = panelSuKien;
        auto& save = core::SaveData::GetInstance();
        save.countSLGiftcode = 0;
        save.BatBuocDoiTen = false;
        save.VNZone = true;
        save.MangVn = true;
        save.showVqmm = false;
        save.reponseSuKien = nullptr;
        core::GlobalController::instance->ActiveLoading(false);
    }

    static bool Loading() { return core::GlobalController::instance->LoadingShown(); }
    static void Press(engine::Node& from, const std::string& path) {
        engine::Node* node = path.empty() ? &from : from.Find(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<ui::Button>()->onClick.Invoke();
    }
    static std::string TextAt(engine::Node& from, const std::string& path) {
        engine::Node* node = from.Find(path);
        return node ? node->GetComponent<ui::Label>()->Text() : "<no " + path + ">";
    }
    // Requests of `code` the server has had, once the link had time to carry any in flight.
    std::vector<linklib::ServerRequest> Heard(int32_t code) {
        PumpFor(0.3);
        return game.WithCode(code);
    }
    services::RecordingLinkOpener& Links() {
        return dynamic_cast<services::RecordingLinkOpener&>(services::Registry::Get().links());
    }
};

}  // namespace rewards_test
