// The slot screen's machine: it builds the five reels when the screen is created, rolls them freely
// while a spin waits for the server, and stops them one after the other on the server's symbols,
// slowing the next reel behind a wild; one machine serves every theme.
//
//   machine.ResetAll(); machine.QuayGia();   // the controller's spin, before it sends the request
//   machine.dskq = result; machine.BeginStopReels();   // the answer: reel 0 first, then each landing
//
// The scene gives the machine its parts by child path (properties, defaults in brackets): "layout" (the
// template of the parts every theme shares, made under the machine as "Layout"), "cellTemplate"
// ["Templates/CellTemplate"], "AnimationCellItems" ["Templates/AnimationCellItems"], "panelMenuSlot"
// ["Layout/panelMenuSlot"], "LightingCell" ["Layout/LightingCell"], "ListLineParent"
// ["Layout/ListLineParent"], "lineWin" ["Layout/LineWin": children lblTienDong1-3 and sprNenTienDong1-3],
// "sounds" ["Layout/Sounds": spinSound, stopSound, ...; a source without a clip plays the clip of its
// name], and "NhacCell", the clips of the wild reels. Each reel's container is a clipping panel of depth 6
// that shows its three visible rows only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ports/SlotPorts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "slots/machine/Line.h"
#include "slots/machine/ReelStopPlan.h"

namespace engine {
class AudioSource;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui
namespace table {
class Tile;
}

namespace slots {

class SlotControllerOps;

class SlotMachine : public engine::Component, public core::SlotMachinePort, public ReelLandingListener {
  public:
    inline static SlotMachine* Instant = nullptr;
    // The screen's size in pixels, which picks the cell height; the app sets it from its window.
    inline static int screenWidth = 1280;
    inline static int screenHeight = 720;

    void ReadProperties(const nlohmann::json& properties) override;

    std::vector<std::string> NhacCell;
    engine::Ref<engine::Node> cellTemplate;
    std::vector<engine::Node*> AnimationCellItems;
    std::vector<engine::Ref<engine::Node>> listAni;
    std::vector<engine::Node*> LightingCell;
    std::vector<engine::Node*> lines;
    std::vector<table::Tile*> items;
    std::vector<ui::Label*> lblTienDong;
    std::vector<ui::Sprite*> sprNenTienDong;
    engine::Vec3 cellSize{158, 148, 1};
    engine::Vec3 cellScale{1, 1, 1};
    engine::AudioSource* spinSound = nullptr;
    engine::AudioSource* stopSound = nullptr;
    engine::AudioSource* cashSound = nullptr;
    engine::AudioSource* specialSound = nullptr;
    engine::AudioSource* freeSpinSound = nullptr;
    engine::AudioSource* bigWinSound = nullptr;
    engine::AudioSource* MegaWinSound = nullptr;
    engine::AudioSource* BonusSound = nullptr;
    engine::AudioSource* SoundBackground = nullptr;
    engine::Node* ListLineParent = nullptr;
    std::vector<engine::Node*> listHighLight;
    std::vector<engine::Node*> VachCuoiHighLight;
    std::vector<Line*> lineList;
    int32_t totalLine = 5;
    int32_t totalCell = Line::kCells;
    int32_t totalSymbols = 0;
    float height = 148;
    std::vector<engine::Vec3> ViTriCot;
    std::vector<std::vector<int32_t>> dskq;
    int64_t TienNguoiChoi = 0;
    int32_t baseX = 0;
    int32_t baseY = Line::kFirstVisible;
    int32_t idline = 0;
    int32_t idnhaccell = 0;
    engine::Ref<engine::Node> aniWildExpand;
    int32_t sovongquaythem = 6;
    float timequaycot = 0.06f;
    bool wantStop = false;
    engine::RoutineHandle _hieuUngQuay;
    bool isTrungJackPot = false;
    // This spin's first reel stands still under the expanding wild (three kingdoms, free spins).
    bool reelHeldForWild = false;

    // core::SlotMachinePort
    core::SlotMenuPort* panelMenuSlot() override;
    void Dungcmndi() override;

    SlotControllerOps* Controller() const { return controller_; }

    void BuildSlotReels();
    void QuayGia();
    void BeginStopReels();
    void SetNextCell() override;
    void StopSpin();
    void ResetAll();
    void setBatTatAuto(bool on);
    void SlotDoSpin();
    // A reel is being stopped: its counted steps run.
    bool Stopping() const { return IsRunning(reelSteps_); }

    void ResetCells();
    void HideLineHighlights();
    void HideReelLighting();
    void HideLineWinLabels();
    void DestroyCellAnimations();
    void HideCellAnimations();
    void PlayStopSound();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void ApplyScreenShape();
    void FindParts();
    void SetUp();
    void InitPanelValues();
    void StartReelsRolling();
    void HoldFirstReelForWild();
    void StopFirstReel();
    void StopReel(const StopPlan& plan);
    void LightWildReel(int reel);
    void EndSpin();
    engine::Routine RunReelSteps(double interval, int count, Line* line, float stepSeconds,
                                 std::vector<int32_t> landing);
    engine::Routine ShowResult(core::EnumGameId theme);

    std::string layout_;
    std::string cellTemplatePath_ = "Templates/CellTemplate";
    std::string animationCellItemsPath_ = "Templates/AnimationCellItems";
    std::string panelMenuSlotPath_ = "Layout/panelMenuSlot";
    std::string lightingCellPath_ = "Layout/LightingCell";
    std::string listLineParentPath_ = "Layout/ListLineParent";
    std::string lineWinPath_ = "Layout/LineWin";
    std::string soundsPath_ = "Layout/Sounds";
    SlotControllerOps* controller_ = nullptr;  // the component of `panelMenuSlot` that implements it
    engine::RoutineHandle reelSteps_;
};

}  // namespace slots
