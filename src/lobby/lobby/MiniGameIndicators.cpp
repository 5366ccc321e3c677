// The lobby's indicators of the big/small and mini Bau Cua rounds (phase, countdown, result, gold change)
// and the place of the Big/Small launcher at a table.
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "core/format/ToolFormat.h"
#include "core/widgets/EdgeRest.h"
#include "lobby/lobby/MainGameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "table/BaseTable.h"

namespace lobby {

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr const char* kDisableMoney = "DisableLabelMoneyBigSmall";

void Show(engine::Node* n, bool shown) {
    if (n) n->SetActive(shown);
}
template <class W>
void Show(W* widget, bool shown) {
    if (widget) widget->node().SetActive(shown);
}
void SetKeyText(ui::Label* label, const char* key) {
    if (label) label->SetKey(key);
}
}  // namespace

void MainGameController::CountDownTaiXiu(core::TrangThaiTaiXiu state, int seconds, core::CuaTaiXiu result) {
    CountDownTaiXiu(static_cast<int>(state), seconds, static_cast<int>(result));
}

void MainGameController::CountDownTaiXiu(int phase, int seconds, int result) {
    if (seconds > 0) {
        chaydh = true;
        timeDH = static_cast<float>(seconds);
    }
    if (phase == 0) {
        Show(LblTienThang, false);
        Show(lblSoTienThayDoiTaiXiu, false);
        Show(lblnhacnhotaixiu, true);
        SetKeyText(lblnhacnhotaixiu, "datcua");
        Show(lblDemNguocTaiXiu, true);
        Show(donghoTaiXiu, true);
        Show(sprKetQuaTaiXiu, false);
        Show(nenketquaTaiXiu, false);
        Show(caican, false);
    } else if (phase == 1) {
        Show(caican, true);
        Show(lblnhacnhotaixiu, true);
        SetKeyText(lblnhacnhotaixiu, "caicancua");
        Show(donghoTaiXiu, true);
        Show(lblDemNguocTaiXiu, false);
        Show(sprKetQuaTaiXiu, false);
        Show(nenketquaTaiXiu, false);
        if (auto* window = panelTaiXiu()) window->SetTimeCaiCanCua(seconds);
    } else if (phase == 2) {
        Show(caican, false);
        if (result == 1 || result == 2) {
            Show(vongsangtaixiu, false);
            Show(lblnhacnhotaixiu, false);
            Show(donghoTaiXiu, false);
            Show(sprKetQuaTaiXiu, true);
            if (sprKetQuaTaiXiu) {
                sprKetQuaTaiXiu->SetSpriteName(result == 2 ? "iconkqXiu" : "iconkqTai");
                if (result == 2) sprKetQuaTaiXiu->SetColor(kWhite);
            }
            Show(nenketquaTaiXiu, true);
        } else if (result == 0) {
            Show(lblnhacnhotaixiu, true);
            SetKeyText(lblnhacnhotaixiu, "chovanmoi2");
            Show(donghoTaiXiu, true);
            Show(lblDemNguocTaiXiu, true);
            Show(sprKetQuaTaiXiu, true);
            Show(nenketquaTaiXiu, false);
        }
    }
}

void MainGameController::NameBigSmallLauncher() {
    Show(donghoTaiXiu, false);
    Show(lblDemNguocTaiXiu, false);
    Show(lblnhacnhotaixiu, true);
    SetKeyText(lblnhacnhotaixiu, "GTaiXiu");
}

void MainGameController::ShowBauCuaIndicatorArt() {
    // A caption would give the button a plain face: without the clock it shows its game's picture alone.
    Show(donghoBaucua, false);
    Show(lblDemNguocBauCua, false);
    Show(lblnhacnhoBauCua, false);
}

void MainGameController::CountDownMiniBauCua(int phase, int seconds) {
    if (seconds > 0) {
        _chaydhBauCua = true;
        _timedhBauCua = static_cast<float>(seconds);
    }
    if (phase == 0) {
        Show(lblSoTienThayDoiBauCua, false);
        Show(lblnhacnhoBauCua, true);
        SetKeyText(lblnhacnhoBauCua, "datcua");
        Show(lblDemNguocBauCua, true);
        Show(donghoBaucua, true);
        for (engine::Node* sprite : ListSprKetQuaBauCua) Show(sprite, false);
        Show(nenketquaBauCua, false);
        Show(LblTienThang, false);
    } else if (phase == 2) {
        Show(lblnhacnhoBauCua, false);
    }
}

void MainGameController::ChangeGoldTaiXiu(int phase, int64_t amount) {
    using core::ToolFormat;
    auto showChange = [this](const char* key, int64_t shown) {
        if (!lblSoTienThayDoiTaiXiu) return;
        lblSoTienThayDoiTaiXiu->SetColor(kWhite);
        Show(lblSoTienThayDoiTaiXiu, true);
        lblSoTienThayDoiTaiXiu->SetText(
            ui::Localization::Format(ui::Localization::Get(key), ToolFormat::Format_MoneyKMB(shown)));
    };
    if (phase == 1 && amount > 0) {
        showChange("caitra", amount);
    } else if (phase == 2 && amount > 0) {
        Show(vongsangtaixiu, true);
        CancelInvoke(kDisableMoney);
        showChange("thangtx", amount);
        ShowTienBay(ui::Localization::Get("GTaiXiu") + ": +" + ToolFormat::Format_Money(amount));
    } else if (phase == 2 && amount < 0) {
        Show(vongsangtaixiu, false);
        CancelInvoke(kDisableMoney);
        // The loss reads as a positive amount; the lowest value has no positive and reads as the highest.
        showChange("thuatx", amount == INT64_MIN ? INT64_MAX : -amount);
    } else if (phase == 2) {
        Show(vongsangtaixiu, false);
    }
}

void MainGameController::ChangeGoldTaiXiu(core::TrangThaiTaiXiu state, int64_t amount) {
    ChangeGoldTaiXiu(static_cast<int>(state), amount);
}

void MainGameController::ShowTienBay(const std::string& text) {
    Show(PanelTienBay, true);
    Show(GoHieuUngNhanTien, true);
    if (LblTienThang) {
        Show(LblTienThang, true);
        LblTienThang->SetText(text);
    }
}

void MainGameController::HideTienThang() {
    if (LblTienThang) Show(LblTienThang, false);
}

void MainGameController::LamMoNutTaiXiu(bool dim) {
    if (!PanelDragTaiXiu) return;
    if (auto* panel = PanelDragTaiXiu->GetComponent<ui::Panel>()) panel->SetAlphaValue(dim ? 0.3f : 1.0f);
}

void MainGameController::KeepLauncherClear() {
    engine::Node* bauCua = donghoBaucua ? donghoBaucua->Parent() : nullptr;
    // The launcher has the first pick of the free places; the indicator keeps off it as well, and the
    // ring's button off both. An open ring is the player's to close first: it stays where he opened it.
    KeepClearOfTable(PanelDragTaiXiu, launcherLobbyPlace_, {}, false);
    KeepClearOfTable(bauCua, bauCuaLobbyPlace_, {PanelDragTaiXiu}, true);
    const engine::Node* ring = NutDiChuyenMiniGame ? NutDiChuyenMiniGame->Find("VongTronMo") : nullptr;
    if (!ring || !ring->ActiveSelf())
        KeepClearOfTable(NutDiChuyenMiniGame, ringLobbyPlace_, {PanelDragTaiXiu, bauCua}, false);
}

void MainGameController::KeepClearOfTable(engine::Node* launcher, std::optional<engine::Vec3>& lobbyPlace,
                                          const std::vector<const engine::Node*>& others,
                                          bool underWhenCrowded) {
    auto setDepth = [launcher](int depth) {
        if (auto* panel = launcher ? launcher->GetComponent<ui::Panel>() : nullptr) panel->SetDepth(depth);
    };
    if (!launcher || !launcher->ActiveInHierarchy()) return;
    // A launcher in the player's hand, or sliding to its rest after a drag, is his to place.
    if (const auto* drag = launcher->GetComponent<ui::DragDropItem>();
        drag && (drag->IsPressed() || drag->IsDragging()))
        return;
    // A table, or the list of its stakes before it: their seats, doors, controls and stake cards.
    table::BaseTable* table = TableOverviewShown() ? BanHienTai() : nullptr;
    const engine::Node* screen = table && table->node().ActiveInHierarchy() ? &table->node() : nullptr;
    if (!screen && panelListMucCuoc && panelListMucCuoc->ActiveInHierarchy()) screen = panelListMucCuoc;
    if (!screen) {
        if (lobbyPlace) launcher->localPosition = *lobbyPlace;
        lobbyPlace.reset();
        if (underWhenCrowded) setDepth(kBigSmallLauncherDepth);
        return;
    }
    std::vector<const engine::Node*> around{screen, banChoi_TongQuan, thanhMenuSanhController, ThanhMenuDuoi,
                                            NutDiChuyenMiniGame};
    around.insert(around.end(), others.begin(), others.end());
    if (!core::EdgeRest::LiesOverAny(*launcher, around)) return;
    const engine::Node* anchor = launcher->Find("Anchor");
    if (!anchor) return;
    const float xMax = anchor->localPosition.x - core::EdgeRest::kMargin;
    const float yMax = anchor->localPosition.y - core::EdgeRest::kMargin;
    const auto place = core::EdgeRest::FreePlace(*launcher, xMax, yMax, around);
    if (!place) {
        // Every edge taken (both launchers at a crowded table): rather than lie over the table's controls,
        // it goes back to its lobby place under the table, as a screen's own part.
        if (!underWhenCrowded) return;
        if (lobbyPlace) launcher->localPosition = *lobbyPlace;
        lobbyPlace.reset();
        setDepth(kUnderBoardsDepth);
        return;
    }
    if (!lobbyPlace) lobbyPlace = launcher->localPosition;
    launcher->localPosition = *place;
    if (underWhenCrowded) setDepth(kBigSmallLauncherDepth);
}

void MainGameController::DisableLabelMoneyBigSmall() {
    Show(lblSoTienThayDoiTaiXiu, false);
}

std::string MainGameController::CountdownText(float seconds) {
    // Halves round to even; a countdown that ran past zero in its last frame shows zero, not minus one.
    const auto whole = static_cast<int64_t>(std::nearbyint(std::max(0.0f, seconds)));
    return fmt::format("{:02}", whole % 60);
}

void MainGameController::Update() {
    const float dt = engine() ? static_cast<float>(engine()->clock().DeltaTime()) : 0;
    launcherCheckIn_ -= dt;
    if (launcherCheckIn_ <= 0) {
        launcherCheckIn_ = kLauncherCheckSeconds;
        KeepLauncherClear();
    }
    if (chaydh) {
        timeDH -= dt;
        if (lblDemNguocTaiXiu) lblDemNguocTaiXiu->SetText(CountdownText(timeDH));
        if (timeDH <= 0) chaydh = false;
    }
    if (_chaydhBauCua) {
        _timedhBauCua -= dt;
        if (lblDemNguocBauCua) lblDemNguocBauCua->SetText(CountdownText(_timedhBauCua));
        if (_timedhBauCua <= 0) _chaydhBauCua = false;
    }
}

}  // namespace lobby
