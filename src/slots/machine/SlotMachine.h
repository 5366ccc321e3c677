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
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ports/SlotPorts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"
#include "slots/machine/Line.h"
#include "slots/machine/ReelStopPlan.h"
#include "slots/machine/SlotFeaturePanels.h"
#include "slots/machine/SpinAnswer.h"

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
namespace core {
struct SlotResultStyle;
}

namespace slots {

class SlotControllerOps;

class SlotMachine : public engine::Component, public core::SlotMachinePort, public ReelLandingListener {
  public:
    inline static SlotMachine* Instant = nullptr;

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

    // The answer of the spin and what the result display plays of it.
    KieuHienThiKQ kieuHienThiKQ = KieuHienThiKQ::LanLuotTungDong;
    int32_t soluotfreethem = 0;
    int64_t tongtienthang = 0;
    int64_t SoTienSauQuay = 0;
    int64_t soTienQuayFree = 0;
    bool hienThiSoLuotFree = false;
    std::string noidungTongKetFree;
    bool choithu = false;
    float phantramPiggySauQuay = 0;
    int64_t soTienPiggyTangThem = 0;
    std::vector<std::vector<int32_t>> DSViTriPiggy;
    core::KieuWin kieuwin = core::KieuWin::None;
    int32_t soHomBonus = 0;
    int32_t heSoNhan = 0;
    // The server lets this spin's win be gambled; the double-up button is offered only then.
    bool choPhepGambling = false;
    bool LapHieuUngDong = false;
    std::vector<std::vector<int32_t>> DSViTriScatter;
    std::vector<core::KetQuaDong> ListKQDong;
    std::vector<core::KetQuaDong> ListKQDongBonus;
    int64_t tweenbigwin = 0;
    int64_t tweenmegawin = 0;
    float timeHienBigMegaWin = 3;
    engine::RoutineHandle hieuUngAnBigMegaWin;

    // The themes' gamble and bonus panels (a scene holds its theme's only) and the free-spin notice.
    SlotGamblePanel *panelGamblingThanTai = nullptr, *panelGamblingHoaQua = nullptr,
                    *panelGamblingTamQuoc = nullptr, *panelGamblingTayDuKy = nullptr;
    SlotGamblePanel* panelGamblingBauCua = nullptr;
    SlotBonusPanel *panelBonusThanTai = nullptr, *panelBonusHoaQua = nullptr, *panelBonusTayDuKy = nullptr;
    FreeSpinPanelOps* panelBonus = nullptr;
    engine::RoutineHandle _tudongquay;
    // The answer of this spin waits behind the own-jackpot panel: DaNhanXongJackPot lands it.
    bool resultHeld = false;
    // The gamble's amount while a gamble round is open: the player's gold that is out on the table.
    int64_t gambleStake = 0;
    // Whether auto spin was on in the spin that won the bonus or the free spins; play resumes so.
    bool autoBeforeFeature = false;

    // core::SlotMachinePort
    core::SlotMenuPort* panelMenuSlot() override;
    void Dungcmndi() override;
    void QuayResponse(const Response& response) override;
    void XemPiggy(const Response& response) override;
    void MoHomBonusThanTai(const Response& response) override;
    void ChoiGamblingThanTai(const Response& response) override;
    void ReconnectBonusThanTai(const Response& response) override;
    void MoHomBonusHoaQua(const Response& response) override;
    void ReconnectBonusHoaQua(const Response& response) override;
    void DoiBaiHoaQua(const Response& response) override;
    void ChoiGamblingHoaQua(const Response& response) override;
    void ChoiGamblingTamQuoc(const Response& response) override;
    void ChoiGamblingBauCua(const Response& response) override;
    void MoHomBonusTayDuKy(const Response& response) override;
    void ChoiGamblingTayDuKy(const Response& response) override;
    void ReconnectBonusTayDuKy(const Response& response) override;
    void DoiBaiTayDuKy(const Response& response) override;

    // The feature hand-off: the gamble, the wins of a bonus game and of a free-spin series, the start of
    // the free spins, the own jackpot.
    void ClickChoiGambling();
    void SetBigMegaWin(core::KieuWin kieuWin, int64_t amount);
    void SetBigMegaWinTongKetBonus(core::KieuWin kieuWin, int64_t amount);
    void HieuUngTangLuotFreeSpin();
    void TrungJackPot(int32_t type, int64_t amount);
    void DaNhanXongJackPot();
    void SetTienWin(int64_t amount);
    // What a gamble panel reports: the amount now at stake after a round, and the amount collected.
    void GambleStakeChanged(int64_t amount);
    void GambleCollected(int64_t amount);
    SlotGamblePanel* GamblePanel() const;
    SlotBonusPanel* BonusPanel() const;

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

    // The result display's conditions and the big/mega effect.
    bool CheckDieuKienHienDong() const;
    bool CheckDieuKienHienBig_MegaWin() const;
    void PlayBigWinCount(int64_t amount);
    void PlayMegaWinCount(int64_t amount);
    void ClickTatBigMegaWin();
    // Free spins left after the answer: the gifted-spin series or the paid one.
    static int FreeSpinsLeft();

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // A win handed back by a bonus game or a free-spin series, not yet on the labels and in the gold.
    struct HandBack {
        int64_t amount = 0;
        bool raisesGold = false;
    };
    void HandBackWin(core::KieuWin kieuWin, int64_t amount, bool raisesGold);
    void CompleteHandBack();
    bool CreditHandBack();
    engine::Routine FinishBigMegaWin();
    engine::Routine ResumeAutoSpin();
    // Auto off while a bonus game or the free-spin award takes over; what it was is kept for after.
    void HandOverToFeature();
    void Forward(int32_t code, const Response& response);
    void FindFeaturePanels();
    void StandInForMissingPanels();
    void Leave();
    std::optional<HandBack> handBack_;
    std::vector<std::unique_ptr<RecordingSlotPanel>> standIns_;
    bool left_ = false;
    bool freeSeries_ = false;  // the free spins the player started play on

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
    // The answer of a spin the server did not play, or whose reels cannot be shown: the reels land on
    // what they showed before it and the controls go idle.
    void LandOnShownSymbols();
    void IdleControls();
    void ApplyAnswer(const KetQuaQuay& a);
    bool SeriesEnds() const;
    bool BonusMarksReachCondition() const;
    table::Tile* CellAt(int reel, int row) const;
    void MarkCell(table::Tile& cell, float seconds);
    void AnimateCell(table::Tile& cell);
    void MarkRows(const std::vector<std::vector<int32_t>>& rows, core::SlotSymbol animated, float seconds);
    void ShowLineHighlight(int index);
    engine::Routine ShowLinesOneByOne(core::SlotResultStyle style, bool freeSpinSkipsFirstReel);
    engine::Routine ShowBigMegaEffect();
    engine::Routine CountBigMega(int64_t amount, int64_t* counter);
    engine::Routine ReplayLinesAfterBigWin(core::SlotResultStyle style);
    engine::Routine CharacterBonus();
    engine::Routine BonusBoxes(core::EnumGameId theme);
    engine::Routine BonusMarks();
    void FlyScattersToFreeSpinCounter();
    void FlyBonusToProgress(engine::Vec3 position);
    std::vector<std::vector<int32_t>> shownBeforeSpin_;
    std::string piggyTemplatePath_ = "Templates/PiggyTemplate";
    engine::RoutineHandle bigCount_;
    engine::Tween bigMoveTween_, bigCountTween_;
    // The count's clip lasts as long as the count: it stops when the count ends or is cut short.
    int countingVoice_ = -1;
    void StartCountingSound();
    void StopCountingSound();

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
