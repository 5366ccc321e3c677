/*
 * Runs the panels shown while a slot scene loads. ChuyenMan leads to StartChange, whose routine
 * loads the scene and writes the progress, while each panel's Update watches `ischanging` and
 * Loading() to decide when to hide. Hiding triggers OnDisable, which destroys the node, so a panel
 * serves one change. The panel for downloaded games also mounts its packages before the load and
 * unmounts them in OnDisable.
 */
#include "lobby/packages/SceneChangePanels.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/app/GlobalController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/ports/SlotPorts.h"
#include "lobby/packages/MultiFileDownloader.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ProgressBar.h"

namespace lobby {

namespace {
std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void SceneChangePanel::Awake() {
    progressChangescene = engine::RequireChild<ui::ProgressBar>(node(), "progress", "ProgressBar");
    lblphantram = engine::RequireChild<ui::Label>(node(), "lblphantram", "Label");
}

void SceneChangePanel::SetContent() {
    // The stored value is a percentage and the bar takes a fraction: 50 gives 0.5 on the bar and
    // "50%" on the label.
    if (progressChangescene) progressChangescene->SetValue(loadProgress / 100);
    if (lblphantram) lblphantram->SetText(std::to_string(static_cast<int>(loadProgress)) + "%");
}

void SceneChangePanel::StartChange(const std::string& scene) {
    node().SetActive(true);
    ischanging = true;
    StartRoutine(SceneRoutine(scene));
}

bool SceneChangePanel::Loading() const {
    // Before the first load there is no `load_`, and the answer is false.
    return load_ && !load_->Done();
}

// The scene name is copied into the coroutine because it is used again after the waits, for the
// log.
engine::Routine SceneChangePanel::SceneRoutine(std::string scene) {
    SetContent();
    load_ = engine::SceneLoader::LoadAsync(*engine(), scene);
    while (!load_->Done()) {
        // The label gets the floored percentage, the bar the exact fraction: at 0.756 they show
        // "75%" and 0.756. Writing them directly here spares the derived panels a full SetContent
        // each frame.
        loadProgress = std::floor(load_->Progress() * 100);
        if (progressChangescene) progressChangescene->SetValue(load_->Progress());
        if (lblphantram) lblphantram->SetText(std::to_string(static_cast<int>(loadProgress)) + "%");
        co_await engine::NextFrame();
    }
    // A failure is only logged; Update closes the panel once the load is done, whatever its
    // outcome.
    if (load_->Failed()) engine::log::Warn("slot scene '{}' did not load: {}", scene, load_->Error());
}

void Panel_LoadingBauCua_HoaQua::ChuyenMan(const std::string& scene) {
    // The lowercased scene name has to equal the package name, so a scene "GameHoaQua" needs the
    // package "gamehoaqua".
    const std::string name = Lower(scene);
    const bool game = MultiFileDownloader::MountStored(name);
    if (game) bundleScene = name;
    // The shared package is mounted once per panel. If it cannot be mounted the change still goes
    // on; only the game's own package decides that.
    if (bundleCommon.empty() && MultiFileDownloader::MountStored("common")) bundleCommon = "common";
    if (!game) {
        // A package that cannot be loaded is dropped, so that the next tap downloads it again.
        MultiFileDownloader::DeleteStoredPackage(name);
        core::Tool::SetMessage(ui::Localization::Get("Gamebaotri"), 1);
        ischanging = false;
        node().SetActive(false);
        if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
        return;
    }
    StartChange(scene);
}

void Panel_LoadingBauCua_HoaQua::Update() {
    if (!ischanging || Loading()) return;
    ischanging = false;
    node().SetActive(false);
}

void Panel_LoadingBauCua_HoaQua::OnDisable() {
    // What was built from the packages stays; the packages themselves go with the panel.
    for (std::string* bundle : {&bundleScene, &bundleCommon}) {
        if (!bundle->empty()) engine::Resources::Unmount(*bundle);
        // Clearing the name keeps a second call from unmounting the same package again.
        bundle->clear();
    }
    node().Destroy();
}

void Panel_LoadingSlot::Update() {
    // `closing_` keeps the frames during the delay from starting a second closing routine.
    if (!ischanging || Loading() || closing_) return;
    closing_ = StartRoutine(CloseLater());
}

engine::Routine Panel_LoadingSlot::CloseLater() {
    co_await engine::Wait(1);
    // The state is reset before the node is hidden, because hiding it leads to OnDisable and the
    // node's destruction.
    closing_ = {};
    ischanging = false;
    node().SetActive(false);
}

void Panel_LoadingSlot::OnDisable() {
    node().Destroy();
}

void Panel_LoadingThanTai::Awake() {
    Panel_LoadingSlot::Awake();
    for (auto [field, path] :
         {std::pair{&lblGrand, "lblGrand"}, {&lblMajor, "lblMajor"}, {&lblMinor, "lblMinor"}})
        *field = engine::RequireChild<ui::Label>(node(), path, "Label");
}

// Also runs at the start of the scene routine through the virtual call. The amounts are those held
// at that moment; they do not follow later changes during the load.
void Panel_LoadingThanTai::SetContent() {
    Panel_LoadingSlot::SetContent();
    using core::DataJackPotSlot;
    using core::ToolFormat;
    if (lblGrand) lblGrand->SetText(ToolFormat::Format_Money(DataJackPotSlot::TienGrand));
    if (lblMajor) lblMajor->SetText(ToolFormat::Format_Money(DataJackPotSlot::TienMajor));
    if (lblMinor) lblMinor->SetText(ToolFormat::Format_Money(DataJackPotSlot::TienMinor));
}

void Panel_LoadingThanTai::ChuyenMan(const std::string& scene) {
    // Fills in the jackpots before the panel is made visible.
    SetContent();
    Panel_LoadingSlot::ChuyenMan(scene);
}

void RegisterSceneChangePanels() {
    engine::ComponentFactory::Register<Panel_LoadingBauCua_HoaQua>("Panel_LoadingBauCua_HoaQua");
    engine::ComponentFactory::Register<Panel_LoadingSlot>("Panel_LoadingSlot");
    engine::ComponentFactory::Register<Panel_LoadingThanTai>("Panel_LoadingThanTai");
}

}  // namespace lobby
