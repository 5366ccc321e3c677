/*
 * Aims and starts the coin flight of a mini game's win. OnEnable hides the coin effect, picks the
 * end point for the lobby or the table and sets the timer that hides the panel. Update then waits
 * until the caller shows the effect and starts the flight once. The start point must be set before
 * that moment, since the path is handed over there.
 */
#include "slots/minigames/Panel_WinMiniGame.h"

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "table/BasePlayer.h"
#include "table/BaseTable.h"
#include "table/GameScreenPort.h"

namespace slots {

namespace {
constexpr const char* kHide = "Hide";
constexpr double kShownSeconds = 4;
constexpr double kFlightSeconds = 1;
const engine::Vec3 kLobbyStart{1.3f, 0.8f, 0};
const engine::Vec3 kToGameListGold{-1, 0.85f, 0};
const engine::Vec3 kToBarGold{0, -0.8f, 0};
const engine::Vec3 kToWatcher{0, -0.8f, 0};
const engine::Vec3 kToNoSeat{-1.5f, -0.7f, 0};

// The saved flag means "not seated yet", hence the negation.
bool AtTable() {
    return !core::SaveData::GetInstance().ChuaDuocVaoBan;
}
}  // namespace

std::unique_ptr<engine::Component> Panel_WinMiniGame::Clone() const {
    return std::make_unique<Panel_WinMiniGame>();
}

void Panel_WinMiniGame::Awake() {
    Bind();
}

void Panel_WinMiniGame::Bind() {
    if (bound_) return;
    // Set before the search, so a part missing at the first look stays null and is not looked for
    // again.
    bound_ = true;
    GoHieuUngNhanTien = node().Find("GoHieuUngNhanTien");
    if (engine::Node* screen = node().Parent()) {
        BtnMiniGame = screen->Find("NutDiChuyenMiniGame");
        panelMenuGame = screen->Find("panelMenuGame");
    }
}

void Panel_WinMiniGame::Start() {
    // Only the lobby has a fixed start; at a table the point stays as SetCoinPathStart or the
    // default left it.
    if (!AtTable()) coinPath.nodes[0] = kLobbyStart;
}

engine::Vec3 Panel_WinMiniGame::CoinPathEnd() const {
    return coinPath.nodes[1];
}

void Panel_WinMiniGame::OnEnable() {
    Bind();
    if (GoHieuUngNhanTien) {
        if (BtnMiniGame) GoHieuUngNhanTien->localPosition = BtnMiniGame->localPosition;
        // Off until the caller shows it: Update takes its active state as the signal to fly.
        GoHieuUngNhanTien->SetActive(false);
    }
    flying_ = false;
    engine::Vec3& end = coinPath.nodes[1];
    if (!AtTable()) {
        // In the lobby the gold's place depends on whether the game list is open.
        end = panelMenuGame && panelMenuGame->ActiveSelf() ? kToGameListGold : kToBarGold;
    } else {
        auto* screen = table::GameScreenPort::Current();
        table::BaseTable* board = screen ? screen->BanHienTai() : nullptr;
        // A missing screen, table or player all end as null here and get the no-seat point.
        table::BasePlayer* me = board ? board->FindPlayerById(core::InfoMain::Uid) : nullptr;
        if (!me)
            end = kToNoSeat;
        else if (me->trangThaiNguoiChoi == core::TrangThaiNguoiChoi::DungXem)
            end = kToWatcher;
        else
            end = me->node().WorldPosition();
    }
    Invoke(kHide, kShownSeconds, [this] { node().SetActive(false); });
}

void Panel_WinMiniGame::Update() {
    // The caller shows the effect after the panel: it flies once per activation.
    if (flying_ || !GoHieuUngNhanTien || !GoHieuUngNhanTien->ActiveSelf()) return;
    flying_ = true;
    engine::Tween::MovePath(*GoHieuUngNhanTien, coinPath.nodes, kFlightSeconds).Bind(*this);
}

}  // namespace slots
