// The panels that cover the change from the lobby to a slot game: the one of the downloaded games loads
// the game's stored package and the shared one first; the other two load a scene of the client itself.
#pragma once

#include <memory>
#include <string>

#include "core/ports/ShopPorts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace engine {
class SceneLoad;
}
namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

namespace lobby {

// The bar, the percentage and the scene routine the three panels share.
class SceneChangePanel : public engine::Component, public core::SlotScenePanelPort {
  public:
    ui::ProgressBar* progressChangescene = nullptr;
    ui::Label* lblphantram = nullptr;
    float loadProgress = 0;  // a whole percentage
    bool ischanging = false;

    virtual void ChuyenMan(const std::string& scene) = 0;
    void ChangeScene(const std::string& scene) override { ChuyenMan(scene); }
    // The bar and the percentage from the stored progress.
    virtual void SetContent();

  protected:
    void Awake() override;
    // Shows the panel and loads `scene` in the background.
    void StartChange(const std::string& scene);
    // True while a scene of this panel is still loading.
    bool Loading() const;

  private:
    engine::Routine SceneRoutine(std::string scene);
    std::shared_ptr<engine::SceneLoad> load_;
};

class Panel_LoadingBauCua_HoaQua : public SceneChangePanel {
  public:
    // The names of the packages this panel mounted; empty when none.
    std::string bundleScene;
    std::string bundleCommon;

    void ChuyenMan(const std::string& scene) override;

  protected:
    void Update() override;
    void OnDisable() override;
};

class Panel_LoadingSlot : public SceneChangePanel {
  public:
    void ChuyenMan(const std::string& scene) override { StartChange(scene); }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    engine::Routine CloseLater();
    engine::RoutineHandle closing_;
};

class Panel_LoadingThanTai : public Panel_LoadingSlot {
  public:
    ui::Label* lblGrand = nullptr;
    ui::Label* lblMajor = nullptr;
    ui::Label* lblMinor = nullptr;

    void ChuyenMan(const std::string& scene) override;
    void SetContent() override;

  protected:
    void Awake() override;
};

void RegisterSceneChangePanels();

}  // namespace lobby
