/*
 * Builds the slot screen's machine and brings it to the state the slot store (DataJackPotSlot)
 * holds. Awake makes the shared layout, measures the columns and resolves the scene paths into
 * pointers; Start then runs SetUp, which publishes the machine, fills the control bar and builds
 * the reels from clones of the cell template. The order matters: the reels need the cell size, the
 * column positions and the template from Awake, and the symbol count SetUp copies from the store.
 * The control bar is optional throughout, so each use of it is guarded.
 */
#include "slots/machine/SlotMachine.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/records/DataJackPotSlot.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Props.h"
#include "platform/ui/Sprite.h"
#include "slots/machine/SlotControllerOps.h"
#include "table/Tile.h"
#include "table/effects/EffectRandom.h"

namespace slots {

using Data = core::DataJackPotSlot;

namespace {
// The reel objects are drawn above the machine's frame and below the line highlights.
constexpr int kReelLayer = 6;
constexpr float kMusicVolume = 0.8f;
}  // namespace

void SlotMachine::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    ui::props::Read(properties, "layout", layout_);
    ui::props::Read(properties, "cellTemplate", cellTemplatePath_);
    ui::props::Read(properties, "AnimationCellItems", animationCellItemsPath_);
    ui::props::Read(properties, "panelMenuSlot", panelMenuSlotPath_);
    ui::props::Read(properties, "LightingCell", lightingCellPath_);
    ui::props::Read(properties, "ListLineParent", listLineParentPath_);
    ui::props::Read(properties, "lineWin", lineWinPath_);
    ui::props::Read(properties, "sounds", soundsPath_);
    ui::props::Read(properties, "piggyTemplate", piggyTemplatePath_);
    ui::props::Read(properties, "cellScale", cellScale);
    ui::props::Read(properties, "baseX", baseX);
    // An array replaces the whole clip list, even when it is empty; any other value leaves the
    // list alone. Entries that are not strings are dropped, so the clips after them move up one
    // index.
    if (auto it = properties.find("NhacCell"); it != properties.end() && it->is_array()) {
        NhacCell.clear();
        for (const auto& clip : *it)
            if (clip.is_string()) NhacCell.push_back(clip.get<std::string>());
    }
}

// FindParts fills this during Awake. It is null before that, and stays null when the bar has no
// slot controller.
core::SlotMenuPort* SlotMachine::panelMenuSlot() {
    return controller_;
}

void SlotMachine::Awake() {
    // The layout has to exist under the name "Layout" before FindParts runs, because most of the
    // default part paths start with "Layout/".
    if (!layout_.empty()) {
        if (engine::Node* parts = engine::Resources::Instantiate(layout_, node())) {
            parts->SetName("Layout");
            parts->SetAsFirstSibling();
        } else {
            engine::ReportMissingReference(node(), layout_, "template");
        }
    }
    ApplyScreenShape();
    FindParts();
}

void SlotMachine::ApplyScreenShape() {
    // The screen's shape picks the cell height.
    const engine::Engine* running = engine::Engine::Current();
    // Without a running engine a 1280 x 720 screen is assumed, so the cell height is still worked
    // out.
    height = running ? CellHeightForScreen(running->ScreenWidth(), running->ScreenHeight(), height)
                     : CellHeightForScreen(1280, 720, height);
    ViTriCot.clear();
    // Five columns 160 apart, centred on 0; cells are 158 wide, which leaves a gap of 2. The reels
    // start three cell heights down: y is -444 at a height of 148. The height must therefore be
    // settled before this line.
    for (float x : {-320.0f, -160.0f, 0.0f, 160.0f, 320.0f}) ViTriCot.push_back({x, -3 * height, 0});
    cellSize = {158, height, 1};
    // The scene's music is found by name wherever it sits in the scene.
    engine::Node* top = &node();
    while (top->Parent()) top = top->Parent();
    if (engine::Node* music = top->FindDeep("SoundBackground")) {
        SoundBackground = music->GetComponent<engine::AudioSource>();
        if (SoundBackground) SoundBackground->volume = kMusicVolume;
    }
}

void SlotMachine::FindParts() {
    engine::Node& self = node();
    if (engine::Node* bar = engine::RequireNode(self, panelMenuSlotPath_)) {
        // The controller is recognised by the interface it implements, whatever its concrete
        // class. If several components of the bar implement it, the last one is kept.
        for (const auto& c : bar->Components())
            if (auto* ops = dynamic_cast<SlotControllerOps*>(c.get())) controller_ = ops;
        if (!controller_) engine::ReportMissingReference(self, panelMenuSlotPath_, "slot controller");
    }
    cellTemplate = engine::RequireNode(self, cellTemplatePath_);
    // A template without a Tile is reported but kept: BuildSlotReels still clones it, then leaves
    // each clone out of the item lists.
    if (cellTemplate && !cellTemplate->GetComponent<table::Tile>())
        engine::ReportMissingReference(self, cellTemplatePath_, "Tile");
    auto childrenOf = [&](const std::string& path) {
        std::vector<engine::Node*> out;
        if (engine::Node* holder = engine::RequireNode(self, path))
            for (const auto& child : holder->Children()) out.push_back(child.get());
        return out;
    };
    AnimationCellItems = childrenOf(animationCellItemsPath_);
    LightingCell = childrenOf(lightingCellPath_);
    ListLineParent = engine::RequireNode(self, listLineParentPath_);
    lblTienDong.clear();
    sprNenTienDong.clear();
    // Rows 1 to 3 land at indexes 0 to 2. One result is pushed per row into each list, so a label
    // and its background share an index.
    for (int row = 1; row <= 3; ++row) {
        lblTienDong.push_back(engine::RequireChild<ui::Label>(
            self, fmt::format("{}/lblTienDong{}", lineWinPath_, row), "Label"));
        sprNenTienDong.push_back(engine::RequireChild<ui::Sprite>(
            self, fmt::format("{}/sprNenTienDong{}", lineWinPath_, row), "Sprite"));
    }
    auto sound = [&](const char* name) {
        auto* source =
            engine::RequireChild<engine::AudioSource>(self, soundsPath_ + "/" + name, "AudioSource");
        if (source && source->clip.empty()) source->clip = name;
        return source;
    };
    spinSound = sound("spinSound");
    stopSound = sound("stopSound");
    cashSound = sound("cashSound");
    specialSound = sound("specialSound");
    freeSpinSound = sound("freeSpinSound");
    bigWinSound = sound("bigWinSound");
    MegaWinSound = sound("MegaWinSound");
    BonusSound = sound("BonusSound");
    FindFeaturePanels();
}

void SlotMachine::Start() {
    SetUp();
}

// Each global pointer is cleared only while it still points here. If another machine has already
// registered itself, a late destroy of this one must not unhook it.
void SlotMachine::OnDestroy() {
    if (Instant == this) Instant = nullptr;
    if (auto* g = core::GlobalController::instance; g && g->slotMachine == this) g->slotMachine = nullptr;
}

void SlotMachine::SetUp() {
    Instant = this;
    left_ = false;
    TienNguoiChoi = core::InfoMain::SoTien;
    StandInForMissingPanels();
    if (auto* g = core::GlobalController::instance) g->slotMachine = this;

    listHighLight.clear();
    VachCuoiHighLight.clear();
    if (ListLineParent) {
        for (const auto& line : ListLineParent->Children()) {
            listHighLight.push_back(line.get());
            // This is the last child of a highlight line. A line without children adds nothing, so
            // this list shares its indexes with listHighLight only while every line has a child.
            if (line->ChildCount() > 0) VachCuoiHighLight.push_back(line->Child(line->ChildCount() - 1));
        }
    }

    // Must be set before BuildSlotReels, which uses it as the bound for the random symbols.
    totalSymbols = Data::TotalSymbols;
    SlotControllerOps* c = controller_;
    if (c) c->SetProgressPiggy(Data::PiggyPercent);
    isTrungJackPot = false;
    listAni.clear();

    InitPanelValues();
    BuildSlotReels();

    // These calls come after InitPanelValues because they overwrite its neutral start: the toggle
    // it switched off, the free spins and the win of "0" now take the values the store holds for
    // the open game.
    if (c) {
        c->SetProgressBonus(0);
        c->SetChoiThuToggle(Data::QuayMienPhi);
        c->ClickChoiThu();
        c->SetOnButtonSpin(true);
        // Two counters exist, and the gifted series wins while it is on: with QuayMienPhi set, 5
        // gifted and 3 other free spins show 5; with it off, 3.
        const int freeSpins = Data::QuayMienPhi ? Data::SoLuotFreeSpinLuotTang : Data::TotalFreeSpins;
        c->SetFreeSpins(freeSpins);
        c->DisplayFreeSpins(freeSpins > 0);
        c->SetTienBonusFreeSpinTruocKhiQuay();
        c->SetSoLuotQuayDuocTang(Data::SoLuotQuayDuocTang);
        c->SetWin(Data::SoTienWin, true);
    }
    HideLineWinLabels();
    wantStop = false;

    if (c && c->HasBtnX2()) {
        c->ShowBtnX2(false);
        const engine::Settings* settings = engine::Settings::Current();
        const int played = settings ? settings->GetInt("PlayedGambling", 0) : 0;
        // The notice needs a win, no free spins of either kind in play, and a "PlayedGambling"
        // setting of 0. Without settings the value counts as 0, so the notice can still appear.
        c->ShowGamblingNotice(Data::SoTienWin > 0 && Data::TotalFreeSpins == 0 && !Data::QuayMienPhi &&
                              played == 0);
    }

    // Comes last, when the reels stand and the bar is filled, so that whatever follows meets a
    // finished machine.
    net::SendToServer::DaVaoBan();
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
}

void SlotMachine::InitPanelValues() {
    SlotControllerOps* c = controller_;
    if (!c) return;
    c->SetFreeSpins(Data::TotalFreeSpins);
    c->DisplayFreeSpins(Data::TotalFreeSpins > 0);
    c->SetBet();
    c->SetChoiThuToggle(false);
    c->SetMoney(core::InfoMain::SoTien);
    c->SetWinText("0");
}

// Only the lists are emptied here. Base nodes made by an earlier call remain children of the
// machine, so a second call would add another set of reels.
void SlotMachine::BuildSlotReels() {
    lines.clear();
    lineList.clear();
    items.clear();
    for (int r = 0; r < totalLine; ++r) {
        // Each reel is two nodes: the base carries the clip window and the reel hangs below it, so
        // moving the reel does not move the window.
        engine::Node& base = node().CreateChild(fmt::format("Base{:03}", r + 1));
        base.depth = kReelLayer;
        auto& layer = base.AddComponent<ui::Panel>();
        layer.SetDepth(kReelLayer);
        layer.SetClipping(true);
        const float x = static_cast<size_t>(r) < ViTriCot.size() ? ViTriCot[static_cast<size_t>(r)].x : 0;
        // The window is one cell wide and the visible rows high: 158 by 444 for three rows of 148.
        layer.SetClipRect({{x, 0}, {cellSize.x, Line::kVisibleRows * height}});
        engine::Node& reel = base.CreateChild(fmt::format("Line{:03}", r + 1));
        reel.depth = kReelLayer;
        reel.localPosition =
            static_cast<size_t>(r) < ViTriCot.size() ? ViTriCot[static_cast<size_t>(r)] : engine::Vec3{};
        Line& line = reel.AddComponent<Line>();
        line.idx = r;
        line.SlotMaChine = &node();
        line.machine = this;
        lines.push_back(&reel);

        // Null when the store has no column for this reel; its cells then all get random symbols.
        const auto* shown =
            static_cast<size_t>(r) < Data::Result.size() ? &Data::Result[static_cast<size_t>(r)] : nullptr;
        for (int i = 0; i < totalCell && cellTemplate; ++i) {
            engine::Node* cell = engine::Clone(*cellTemplate, reel);
            cell->SetName(fmt::format("Tile{:03}", i + 1));
            // Switched on explicitly, so a cell shows even if the template itself is kept
            // inactive.
            cell->SetActive(true);
            auto* tile = cell->GetComponent<table::Tile>();
            if (!tile) continue;
            tile->height = cellSize.y;
            tile->slotMachine = &node();
            tile->lineScript = &reel;
            tile->idx = i;
            // Cell baseY is visible row 0. If baseY were 2, cells 2 to 4 would take rows 0 to 2 of
            // the stored result, and the cells around them, out of view, would get random symbols.
            // A column shorter than the window is filled up with random symbols too.
            const int row = i - baseY;
            const bool fromResult = !Data::Result.empty() && row >= 0 && row < Line::kVisibleRows && shown &&
                                    static_cast<size_t>(row) < shown->size();
            tile->SetTileType(fromResult ? (*shown)[static_cast<size_t>(row)]
                                         : Line::Random().Range(0, totalSymbols));
            tile->MoveTo(i);
            cell->localScale = cellScale;
            cell->localRotation = 0;
            line.items.push_back(tile);
            // The flat list runs reel after reel: with 6 cells per reel, cell 1 of reel 2 is at 2
            // * 6 + 1 = 13. This holds only while every clone has its Tile.
            items.push_back(tile);
        }
        lineList.push_back(&line);
    }
    ResetCells();
    DestroyCellAnimations();
}

}  // namespace slots
