/*
 * Runs the player's half of the dice window: it finds the layout's parts, binds the buttons,
 * gathers a stake, sends it and shows the server's verdict. The amount (sotiencuoc) and the side
 * (cuachon) stay local until ClickXacNhan sends them, and BetBigSmallResponse turns them into a
 * placed bet (cuadadat, sotienncchinhdadat). _chophepdat, switched by the round's events, decides
 * whether a side may be picked. Awake has to run before the layout fields are used, and hiding
 * ends in OnDisable, which tells the server that the player has left.
 */
#include "games/quick/BigSmallController.h"

#include "core/app/ClientConfig.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/setup/EnumGameId.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "table/GameScreenPort.h"
#include "table/TableParts.h"
#include "table/betting/MiniWindow.h"

namespace quick {

using core::CuaTaiXiu;
using core::ToolFormat;
using table::betting::kStakeToastSeconds;

namespace {
// Invoke and CancelInvoke find a delayed call by this name, so both must be given the same
// constant.
constexpr const char* kGoldFloat = "FloatGoldChangeLabel";
constexpr const char* kMoneyFly = "PlayMoneyFlyEffect";
constexpr uint8_t kAccepted = 0;

std::string L(const char* key) {
    return ui::Localization::Get(key);
}
using table::parts::SetShown;
using table::parts::SetText;
// Filters out None as well as a number outside the enum's sides, which a cast from a server value
// can produce.
bool IsSide(CuaTaiXiu side) {
    return side == CuaTaiXiu::Tai || side == CuaTaiXiu::Xiu;
}
}  // namespace

void BigSmallController::Register() {
    engine::ComponentFactory::Register<BigSmallController>("BigSmallController");
}

// ---- creation, showing, hiding ----

void BigSmallController::Awake() {
    // The layout fields are null until this has run, and the handlers bound next work on them.
    FindParts();
    BindControls();
    sotiencuoc = 0;
    cuadadat = CuaTaiXiu::None;
    chipsTai = table::betting::DoorChips(SoChipMax, kFirstChipDepth);
    chipsXiu = table::betting::DoorChips(SoChipMax, kFirstChipDepth);
}

// Paths are relative to the window's own node and must match the layout. Names in the layout count
// from 1 and the arrays from 0, so xx[0] is Main/XocDia/xx1 and dslblTienCuoc[0] belongs to
// BtnMucCuoc1.
void BigSmallController::FindParts() {
    const engine::Node& self = node();
    using engine::RequireChild;
    using engine::RequireNode;
    auto label = [&self](const std::string& path) { return RequireChild<ui::Label>(self, path, "Label"); };
    auto skeleton = [&self](const std::string& path) {
        return RequireChild<core::SkeletonAnimation>(self, path, "SkeletonAnimation");
    };
    lblGoldNCDatTai = label("Main/lblGoldNCDatTai");
    lblGoldNCDatXiu = label("Main/lblGoldNCDatXiu");
    lblSoNgDatTai = label("Main/lblSoNgDatTai");
    lblSoNgDatXiu = label("Main/lblSoNgDatXiu");
    lblTongDiemKQ = label("Main/lblTongDiemKQ");
    lblSoTienDatTai = label("Main/lblSoTienDatTai");
    lblSoTienDatXiu = label("Main/lblSoTienDatXiu");
    lblTongTienDat = label("Main/lblTongTienDat");
    lblIDVan = label("Main/lblIDVan");
    lblThongbao = label("Main/lblThongbao");
    lblGoldThayDoi = label("Main/lblGoldThayDoi");
    lblDemNguocTime = label("Main/lblDemNguocTime");
    LblDayThang = label("Main/LblDayThang");
    LblDayThua = label("Main/LblDayThua");
    goListChipCuoc = RequireNode(self, "Main/goListChipCuoc");
    chipTemplate = RequireNode(self, "Main/chipTemplate");
    gridLichSu = RequireNode(self, "Main/gridLichSu");
    stripItemTemplate = RequireNode(self, "Main/stripItemTemplate");
    for (size_t i = 0; i < xx.size(); ++i)
        xx[i] = RequireChild<ui::Sprite>(self, "Main/XocDia/xx" + std::to_string(i + 1), "Sprite");
    listbtnDatCuoc = RequireNode(self, "Main/listbtnDatCuoc");
    for (size_t i = 0; i < dslblTienCuoc.size(); ++i)
        dslblTienCuoc[i] = label("Main/listbtnDatCuoc/BtnMucCuoc" + std::to_string(i + 1) + "/Label");
    Main = RequireNode(self, "Main");
    PanelXepHang = RequireNode(self, "PanelXepHang");
    PanelLichSu = RequireNode(self, "PanelLichSu");
    PanelTroGiup = RequireNode(self, "PanelTroGiup");
    listXepHang = RequireChild<ui::ScrollView>(self, "PanelXepHang/listXepHang", "ScrollView");
    gridLSTop = RequireNode(self, "PanelXepHang/listXepHang/gridLSTop");
    lblkcoxephang = RequireNode(self, "PanelXepHang/lblkcoxephang");
    scrollLichSu = RequireChild<ui::ScrollView>(self, "PanelLichSu/scrollLichSu", "ScrollView");
    listLichSu = RequireNode(self, "PanelLichSu/scrollLichSu/listLichSu");
    lblkcolichsu = RequireNode(self, "PanelLichSu/lblkcolichsu");
    sangcuaTai = RequireNode(self, "Main/sangcuaTai");
    sangcuaXiu = RequireNode(self, "Main/sangcuaXiu");
    muitenxacnhan = RequireNode(self, "Main/muitenxacnhan");
    vienChonCuaTai = RequireNode(self, "Main/vienChonCuaTai");
    vienChonCuaXiu = RequireNode(self, "Main/vienChonCuaXiu");
    XocDia = RequireChild<ui::ClipPlayer>(self, "Main/XocDia", "ClipPlayer");
    PopupToast = RequireNode(self, "PopupToast");
    lblContent = label("PopupToast/lblContent");
    dealerShakeAnimation = skeleton("Main/dealerShakeAnimation");
    VongXoayCham = skeleton("Main/VongXoayCham");
    VongXoayTrung = skeleton("Main/VongXoayTrung");
    finalCountdownAnimation = skeleton("Main/finalCountdownAnimation");
    moneyFlyAnimation = skeleton("Main/moneyFlyAnimation");
}

void BigSmallController::BindControls() {
    const engine::Node& self = node();
    // This helper lives only during the binding, so it may hold self by reference; the handlers
    // kept by the buttons capture this instead.
    auto onClick = [&self](const std::string& path, std::function<void()> handler) {
        if (auto* button = engine::RequireChild<ui::Button>(self, path, "Button"))
            button->onClick.Add(std::move(handler));
    };
    for (size_t i = 0; i < table::betting::kStakeLevels; ++i)
        onClick("Main/listbtnDatCuoc/BtnMucCuoc" + std::to_string(i + 1), [this, i] { ClickMucCuoc(i); });
    onClick("Main/listbtnDatCuoc/Btnx2", [this] { Clickx2(); });
    onClick("Main/listbtnDatCuoc/BtnXoa", [this] { ClickXoa(); });
    onClick("Main/listbtnDatCuoc/BtnXacNhan", [this] { ClickXacNhan(); });
    onClick("Main/BtnDatTai", [this] {
        ClickDatTai();
        // The click may have been refused, so the frame follows cuachon rather than the click
        // itself.
        if (cuachon == CuaTaiXiu::Tai) SetShown(vienChonCuaTai, true);
    });
    onClick("Main/BtnDatXiu", [this] {
        ClickDatXiu();
        if (cuachon == CuaTaiXiu::Xiu) SetShown(vienChonCuaXiu, true);
    });
    onClick("Main/BtnTroGiup", [this] { ClickTroGiup(); });
    onClick("Main/BtnXepHang", [this] { ClickXepHang(); });
    onClick("Main/BtnLichSu", [this] { ClickLichSu(); });
    onClick("Main/BtnDong", [this] { Close(); });
    onClick("PanelTroGiup/BtnBackMain", [this] { ClickBackMain(); });
    onClick("PanelXepHang/BtnBackMain", [this] { ClickBackMain(); });
    onClick("PanelLichSu/BtnBackMain", [this] { ClickBackMain(); });
}

bool BigSmallController::ActiveAndEnabled() const {
    return IsActiveAndEnabled();
}

void BigSmallController::OnEnable() {
    const auto& config = core::SaveData::GetInstance().clientConfig;
    // Read again at each showing, so a changed configuration takes effect the next time the window
    // opens. Without a configuration StakeLevels gets nullopt instead of a list.
    dsmuccuoc = table::betting::StakeLevels(config ? config->DsMucCuocTaiXiu : std::nullopt);
    for (size_t i = 0; i < dslblTienCuoc.size(); ++i)
        SetText(dslblTienCuoc[i], ToolFormat::Format_MoneyKMB(dsmuccuoc[i]));
    SetShown(PopupToast, false);
}

// Empties the lists whenever the window goes away; the strip is rebuilt from the next opening
// answer, the ranking and the history from their own answers. The recycling list is cleared first,
// while the entries and rows it works with still exist.
void BigSmallController::OnDisable() {
    if (auto* ranking = listXepHang ? listXepHang->node().GetComponent<ui::RecyclingList>() : nullptr)
        ranking->Clear();
    ranking_.clear();
    for (engine::Node* list : {gridLSTop, listLichSu, gridLichSu})
        if (list) core::Tool::DestroyAllChild(*list);
    net::SendToServer::ThoatTaiXiu();
}

void BigSmallController::ShowViewOnly(engine::Node* view) {
    for (engine::Node* v : {Main, PanelXepHang, PanelLichSu, PanelTroGiup}) SetShown(v, v == view);
}
void BigSmallController::ClickTroGiup() {
    ShowViewOnly(PanelTroGiup);
}
void BigSmallController::ClickBackMain() {
    ShowViewOnly(Main);
}
// Only asks: the panel is switched by RankBigSmallResponse when the answer comes, so the main view
// stays up until then. ClickLichSu works the same way with HistoryBigSmallResponse.
void BigSmallController::ClickXepHang() {
    net::SendToServer::XemXepHangTaiXiu(core::EnumGameId::GTaiXiuMoi);
}
void BigSmallController::ClickLichSu() {
    net::SendToServer::XemLichSuTaiXiu(core::EnumGameId::GTaiXiuMoi);
}

// Mirrors the showing in OpenBigSmallResponse: a screen that holds the mini game windows hides
// this one itself, otherwise the node is switched off directly.
void BigSmallController::Hide() {
    if (auto* screen = table::GameScreenPort::Current(); screen && screen->HoldsMiniGameWindows())
        screen->ActivePanelTaiXiu(false);
    else
        node().SetActive(false);
}

// Closes at once unless both an amount and a side are pending; a stake of 5,000 with no side
// chosen is not asked about. After an accepted bet the amount is 0, so no question comes up then
// either.
void BigSmallController::Close() {
    if (sotiencuoc <= 0 || cuachon == CuaTaiXiu::None) {
        Hide();
        return;
    }
    const char* format = cuachon == CuaTaiXiu::Tai ? "xacnhandattai" : "xacnhandatxiu";
    table::betting::AskBeforeClosing(
        ui::Localization::Format(L(format), ToolFormat::Format_Money(sotiencuoc)), L("xacnhan"),
        [this] { ConfirmStakeAndClose(); }, [this] { DiscardStakeAndClose(); });
}

void BigSmallController::ConfirmStakeAndClose() {
    // With a minimum of 1,000, a stake of 500 only brings up the toast and the window stays open,
    // while 1,000 is sent and the window closes.
    const bool belowMinimum = sotiencuoc < Sogolddattoithieu;
    ClickXacNhan();
    // Such a stake is not sent: closing would hide its toast and drop the stake unseen.
    if (!belowMinimum) Hide();
}

// Both fields are reset, so that the next Close does not ask about the dropped stake again.
void BigSmallController::DiscardStakeAndClose() {
    sotiencuoc = 0;
    cuachon = CuaTaiXiu::None;
    Hide();
}

// ---- the stake ----

void BigSmallController::ShowPendingStake() {
    SetText(lblTongTienDat, ToolFormat::Format_Money(sotiencuoc));
}

void BigSmallController::ClearPendingStake() {
    sotiencuoc = 0;
    ShowPendingStake();
}

// Adds one level to the pending amount, checked against the player's gold. When AddStake gives
// nothing, the old amount stays and only the toast appears: a refused click never changes the
// stake.
void BigSmallController::ClickMucCuoc(size_t level) {
    if (level >= dsmuccuoc.size()) return;
    const auto sum = table::betting::AddStake(sotiencuoc, dsmuccuoc[level], core::InfoMain::SoTien);
    if (!sum) return SetMessageBigSmall(L("kodutien"), kStakeToastSeconds);
    sotiencuoc = *sum;
    ShowPendingStake();
    SetShown(muitenxacnhan, true);
}

void BigSmallController::Clickx2() {
    const auto doubled = table::betting::DoubleStake(sotiencuoc, core::InfoMain::SoTien);
    if (!doubled) return SetMessageBigSmall(L("kodutien"), kStakeToastSeconds);
    sotiencuoc = *doubled;
    ShowPendingStake();
}

// Drops the amount but keeps cuachon, so the player can build a new stake on the same side.
void BigSmallController::ClickXoa() {
    ClearPendingStake();
    SetShown(muitenxacnhan, false);
}

void BigSmallController::ClickDatTai() {
    if (!_chophepdat) return;
    // A player holds one side per round. Choosing the side already bet on is allowed, so a further
    // stake can be placed there.
    if (cuadadat == CuaTaiXiu::Xiu) return SetMessageBigSmall(L("dadatxiu"), kStakeToastSeconds);
    cuachon = CuaTaiXiu::Tai;
    SetShown(listbtnDatCuoc, true);
    SetShown(vienChonCuaXiu, false);
    // There is one label for the pending amount, and it moves to whichever side is chosen.
    if (lblTongTienDat) lblTongTienDat->node().localPosition = kStakeOnTai;
}

void BigSmallController::ClickDatXiu() {
    if (!_chophepdat) return;
    if (cuadadat != CuaTaiXiu::None && cuadadat != CuaTaiXiu::Xiu)
        return SetMessageBigSmall(L("dadattai"), kStakeToastSeconds);
    cuachon = CuaTaiXiu::Xiu;
    SetShown(listbtnDatCuoc, true);
    SetShown(vienChonCuaTai, false);
    if (lblTongTienDat) lblTongTienDat->node().localPosition = kStakeOnXiu;
}

// Sends the stake without touching the local state: the amount stays pending until
// BetBigSmallResponse clears it or a refusal decides whether to keep it.
void BigSmallController::ClickXacNhan() {
    if (sotiencuoc < Sogolddattoithieu)
        return SetMessageBigSmall(
            ui::Localization::Format(L("dattoithieu"), ToolFormat::Format_Money(Sogolddattoithieu)),
            kStakeToastSeconds);
    // No side chosen: a bet on None would only be refused.
    if (!IsSide(cuachon)) return;
    net::SendToServer::DatCuocTaiXiuMoi(cuachon, sotiencuoc);
}

// Field 1 is the verdict; the side (2) and the stake (3) are read only after an acceptance. A
// refusal's three flags are independent of each other: it may keep the amount, leave the stake
// buttons open and still stop the betting, or any other mix.
void BigSmallController::BetBigSmallResponse(const core::Response& response) {
    SetShown(muitenxacnhan, false);
    const linklib::Params& p = response.parameters;
    const uint8_t code = p.GetByte(1);
    if (code != kAccepted) {
        const table::betting::BetRefusal refusal = table::betting::RefusalOf(code);
        table::betting::ShowRefusal(
            node().ActiveInHierarchy(),
            [this](const std::string& text) { SetMessageBigSmall(text, kStakeToastSeconds); },
            table::betting::RefusalText(refusal), kStakeToastSeconds);
        if (!refusal.keepStake) ClearPendingStake();
        if (refusal.hideStakeGroup) SetShown(listbtnDatCuoc, false);
        if (refusal.stopBetting) _chophepdat = false;
        return;
    }
    const auto side = static_cast<CuaTaiXiu>(p.GetInt(2));
    const int64_t stake = p.GetLong(3);
    cuadadat = side;
    // The amount is now a placed bet; left pending, it would make Close ask about it and could be
    // sent a second time.
    ClearPendingStake();
    // Replaced, not added to: the server's figure is taken as the player's whole stake on the
    // side, and ChangeGoldBigSmall later subtracts a refund from it.
    sotienncchinhdadat = stake;
    if (side == CuaTaiXiu::Xiu) {
        SetShown(vienChonCuaTai, false);
        SetText(lblSoTienDatXiu, ToolFormat::Format_Money(stake));
        SetShown(lblSoTienDatXiu, true);
        SetShown(lblSoTienDatTai, false);
    } else if (side == CuaTaiXiu::Tai) {
        SetText(lblSoTienDatTai, ToolFormat::Format_Money(stake));
        SetShown(lblSoTienDatTai, true);
        SetShown(lblSoTienDatXiu, false);
        SetShown(vienChonCuaXiu, false);
    }
    SetShown(listbtnDatCuoc, false);
}

// ---- the toast, the status, the gold change, the streaks ----

void BigSmallController::SetMessageBigSmall(const std::string& text, float seconds) {
    table::betting::ShowWindowToast(*this, tbnhanh, PopupToast, lblContent, text, seconds);
}

void BigSmallController::ShowStatusText(const std::string& text) {
    SetText(lblThongbao, text);
    SetShown(lblThongbao, true);
}

// Handles two moments: a refund while the bets are being covered, shown at once, and the result,
// shown after a delay. Other states and a zero amount change nothing.
void BigSmallController::ChangeGoldBigSmall(core::TrangThaiTaiXiu state, int64_t amount) {
    using core::TrangThaiTaiXiu;
    if (state == TrangThaiTaiXiu::CaiCanCua && amount > 0) {
        table::betting::WriteGoldChange(lblGoldThayDoi, amount, table::MoneyColor::Green);
        // FloatGoldChangeLabel reads this field, so it has to be set before the call.
        time = kRefundFloatSeconds;
        FloatGoldChangeLabel();
        // With 5,000 placed and 2,000 refunded, the own stake label shows what 3,000 formats to. A
        // refund larger than the known stake leaves the label alone, so it never turns negative.
        if (sotienncchinhdadat >= amount) {
            ui::Label* own = cuadadat == CuaTaiXiu::Tai   ? lblSoTienDatTai
                             : cuadadat == CuaTaiXiu::Xiu ? lblSoTienDatXiu
                                                          : nullptr;
            SetText(own, ToolFormat::Format_MoneyKMB(sotienncchinhdadat - amount));
        }
        return;
    }
    if (state != TrangThaiTaiXiu::TinhKetQua || amount == 0) return;
    const bool win = amount > 0;
    table::betting::WriteGoldChange(lblGoldThayDoi, amount,
                                    win ? table::MoneyColor::Yellow : table::MoneyColor::Black);
    time = kResultFloatDelay;
    // A call still waiting from an earlier result would otherwise play over the new one. A loss
    // schedules no money effect, but it still cancels a waiting one.
    CancelInvoke(kGoldFloat);
    CancelInvoke(kMoneyFly);
    Invoke(kGoldFloat, kResultFloatDelay, [this] { FloatGoldChangeLabel(); });
    if (win) Invoke(kMoneyFly, kResultFloatDelay, [this] { PlayMoneyFlyEffect(); });
}

void BigSmallController::FloatGoldChangeLabel() {
    // The delayed call can arrive after the window was hidden; then nothing floats.
    if (node().ActiveInHierarchy()) table::betting::FloatGoldChange(*this, lblGoldThayDoi, time);
}

void BigSmallController::PlayMoneyFlyEffect() {
    if (!moneyFlyAnimation) return;
    moneyFlyAnimation->node().SetActive(true);
    moneyFlyAnimation->Play("animation", false);
}

void BigSmallController::UpdateDayThangThuaResponse(const core::Response& response) {
    const linklib::Params& p = response.parameters;
    StartRoutine(StreakRoutine(p.GetInt(1), p.GetInt(2)));
}

// The streaks change only after kStreakDelay, so the labels keep the old numbers for 5 seconds
// after the server's message.
engine::Routine BigSmallController::StreakRoutine(int32_t wins, int32_t losses) {
    co_await engine::Wait(kStreakDelay);
    SetText(LblDayThang, ui::Localization::Format(L("daythang"), std::to_string(wins)));
    SetText(LblDayThua, ui::Localization::Format(L("daythua"), std::to_string(losses)));
}

}  // namespace quick
