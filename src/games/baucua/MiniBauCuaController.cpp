/*
 * Links the mini panel to its layout and handles the player's side of betting. A door click opens
 * the stake group, the level buttons build up a pending stake, and confirming sends door and stake
 * to the server; the stake label is written only when the answer accepts the bet, while a refusal
 * goes through Refuse. _cuachon and _sotiencuoc carry the choice between those clicks, and
 * _chophepdat decides whether a door can be chosen. Closing with a stake still pending asks first.
 * A gold change is shown by delayed calls that check again whether the panel is visible.
 */
#include "games/baucua/MiniBauCuaController.h"
#include "games/baucua/DiceIcons.h"
#include "table/TableParts.h"

#include "core/app/ClientConfig.h"
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "core/setup/EnumGameId.h"
#include "core/widgets/NumberFonts.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "table/betting/MiniWindow.h"
#include "table/effects/EffectParts.h"

namespace baucua {

using core::ToolFormat;
using table::betting::kStakeToastSeconds;

namespace {
// Indexed by door number and built into node paths: door 3 gives "Main/LblTongGoldBau" and
// "Main/BtnDatBau". The order has to match core::CuaBauCuaMini, because BindControls casts the
// same index to that type.
constexpr std::array<const char*, MiniBauCuaController::kDoors> kDoorNames{"Tom", "Cua", "Ca",
                                                                           "Bau", "Ga",  "Huou"};
// Same door order as kDoorNames; the two tables have to change together.
constexpr std::array<const char*, MiniBauCuaController::kDoors> kDiceSprites{"xxtom", "xxcua", "xxca",
                                                                             "xxbau", "xxga",  "xxhuou"};
// Invoke and CancelInvoke find a delayed call by its name, so both sides share these constants.
constexpr const char* kGoldFloat = "FloatGoldChange";
constexpr const char* kWinEffect = "PlayWinEffect";

std::string L(const char* key) {
    return ui::Localization::Get(key);
}
using table::parts::SetShown;
using table::parts::SetText;
// Door numbers also arrive from the server as plain bytes, so they are tested before they index a
// six-entry array: 5 passes, 6 does not.
bool IsDoor(uint8_t door) {
    return door < MiniBauCuaController::kDoors;
}
}  // namespace

void MiniBauCuaController::Register() {
    engine::ComponentFactory::Register<MiniBauCuaController>("MiniBauCuaController");
}

std::string MiniBauCuaController::GetDiceSpriteName(uint8_t door) {
    return IsDoor(door) ? kDiceSprites[door] : "";
}
std::string MiniBauCuaController::GetDoorIconName(uint8_t door) {
    return MiniDoorIconName(door);
}

// ---- creation, showing, hiding ----

void MiniBauCuaController::Awake() {
    FindParts();
    BindControls();
    _sotiencuoc = 0;
    const auto& config = core::SaveData::GetInstance().clientConfig;
    // The config may not be there yet, in which case StakeLevels is given an empty option to work
    // from.
    _dsmuccuoc = table::betting::StakeLevels(config ? config->DsMucCuocTaiXiu : std::nullopt);
}

// Paths start at the panel's own node, so renaming or moving a layout node means changing its path
// here. The pointers are kept for the panel's life; several users still test them for null before
// use.
void MiniBauCuaController::FindParts() {
    const engine::Node& self = node();
    using engine::RequireChild;
    using engine::RequireNode;
    auto label = [&self](const std::string& path) { return RequireChild<ui::Label>(self, path, "Label"); };
    auto sprite = [&self](const std::string& path) { return RequireChild<ui::Sprite>(self, path, "Sprite"); };
    auto skeleton = [&self](const std::string& path) {
        return RequireChild<core::SkeletonAnimation>(self, path, "SkeletonAnimation");
    };
    for (int i = 0; i < kDoors; ++i) {
        const std::string door = kDoorNames[i];
        LblTongGold[i] = label("Main/LblTongGold" + door);
        LblSoTienDat[i] = label("Main/LblSoTienDat" + door);
        Lblls1[i] = label("Main/Lblls" + door + "1");
        Lblls2[i] = label("Main/Lblls" + door + "2");
        Sang[i] = RequireNode(self, "Main/Sang" + door);
        NhapNhay[i] = RequireNode(self, "Main/NhapNhay" + door);
    }
    LblTongTienDat = label("Main/LblTongTienDat");
    LblIdVan = label("Main/LblIdVan");
    LblThongbao = label("Main/LblThongbao");
    LblGoldThayDoi = label("Main/LblGoldThayDoi");
    LblDemNguoc = label("Main/LblDemNguoc");
    for (int i = 0; i < 3; ++i) {
        Xx[i] = sprite("Main/XocDia/Xx" + std::to_string(i + 1));
        SpriteLichsu[i] = sprite("Main/SpriteLichsu" + std::to_string(i + 1));
    }
    ListBtnDatCuoc = RequireNode(self, "Main/ListBtnDatCuoc");
    for (size_t i = 0; i < DsLblTienCuoc.size(); ++i)
        DsLblTienCuoc[i] = label("Main/ListBtnDatCuoc/BtnMucCuoc" + std::to_string(i + 1) + "/Label");
    Main = RequireNode(self, "Main");
    PanelXepHang = RequireNode(self, "PanelXepHang");
    PanelLichSu = RequireNode(self, "PanelLichSu");
    PanelTroGiup = RequireNode(self, "PanelTroGiup");
    GridTop = RequireNode(self, "PanelXepHang/ListXepHang/GridTop");
    TableLichSu = RequireNode(self, "PanelLichSu/ScrollViewLichSu/TableLichSu");
    MuiTenXacNhan = RequireNode(self, "Main/MuiTenXacNhan");
    PopupToast = RequireNode(self, "PopupToast");
    LblContent = label("PopupToast/LblContent");
    VongXoayCham = skeleton("Main/VongXoayCham");
    VongXoayTrung = skeleton("Main/VongXoayTrung");
    BatXoc = skeleton("Main/BatXoc");
    XocDia = RequireChild<ui::ClipPlayer>(self, "Main/XocDia", "ClipPlayer");
    DanhSachLichSu = RequireNode(self, "Main/DanhSachLichSu");
    ListLichSuKq = RequireNode(self, "Main/DanhSachLichSu/ListLichSuKq");
    DemNguocCuoi = skeleton("Main/DemNguocCuoi");
    TienBay = skeleton("Main/TienBay");
    BatUp = RequireNode(self, "Main/BatUp");
    ListXepHang = RequireChild<ui::ScrollView>(self, "PanelXepHang/ListXepHang", "ScrollView");
    BtnLichSu = RequireNode(self, "Main/BtnLichSu");
    LblKcoXepHang = label("PanelXepHang/LblKcoXepHang");
    LblKcoLichSu = label("PanelLichSu/LblKcoLichSu");
}

// Runs once, from Awake. Handlers are added rather than replaced, so a second run would make one
// click act twice, which for x2 would double the stake twice.
void MiniBauCuaController::BindControls() {
    const engine::Node& self = node();
    auto onClick = [&self](const std::string& path, std::function<void()> handler) {
        if (auto* button = engine::RequireChild<ui::Button>(self, path, "Button"))
            button->onClick.Add(std::move(handler));
    };
    // The index is captured by value, so each button keeps its own level: BtnMucCuoc1 passes 0,
    // the first entry of _dsmuccuoc.
    for (size_t i = 0; i < table::betting::kStakeLevels; ++i)
        onClick("Main/ListBtnDatCuoc/BtnMucCuoc" + std::to_string(i + 1), [this, i] { ClickMucCuoc(i); });
    onClick("Main/ListBtnDatCuoc/Btnx2", [this] { Clickx2(); });
    onClick("Main/ListBtnDatCuoc/BtnXoa", [this] { ClickXoa(); });
    onClick("Main/ListBtnDatCuoc/BtnXacNhan", [this] { ClickXacNhan(); });
    for (int i = 0; i < kDoors; ++i)
        onClick(std::string("Main/BtnDat") + kDoorNames[i],
                [this, i] { ClickDat(static_cast<core::CuaBauCuaMini>(i)); });
    onClick("Main/BtnTroGiup", [this] { ClickTroGiup(); });
    onClick("Main/BtnDong", [this] { Close(); });
    // The three side views each have a back button of the same name, and all lead to the main
    // view.
    for (const char* view : {"PanelTroGiup", "PanelXepHang", "PanelLichSu"})
        onClick(std::string(view) + "/BtnBackMain", [this] { ClickBackMain(); });
    onClick("Main/BtnXepHang", [this] { ClickXepHang(); });
    onClick("Main/BtnLichSuDat", [this] { ClickLichSu(); });
    onClick("Main/BtnLichSu", [this] { ClickXemListLichSu(); });
    onClick("Main/DanhSachLichSu/BtnTatLichSu", [this] { ClickTatListLichSu(); });
}

bool MiniBauCuaController::Shown() const {
    return node().ActiveInHierarchy();
}

bool MiniBauCuaController::ActiveAndEnabled() const {
    return IsActiveAndEnabled();
}

// Runs at every showing, not just the first, and clears what the last showing left behind. The
// levels written here were read in Awake.
void MiniBauCuaController::OnEnable() {
    for (size_t i = 0; i < DsLblTienCuoc.size(); ++i)
        SetText(DsLblTienCuoc[i], ToolFormat::Format_MoneyKMB(_dsmuccuoc[i]));
    _tweenMoney.fill(0);
    // A door's own stake comes back into view when BetMiniBauCuaResponse accepts a bet on it.
    for (ui::Label* own : LblSoTienDat) SetShown(own, false);
    SetShown(PopupToast, false);
}

// Leaving is reported here and not in Close, so every way of disabling the panel tells the server.
// The lists are emptied as well, so old rows do not remain for the next showing.
void MiniBauCuaController::OnDisable() {
    for (engine::Node* list : {GridTop, ListLichSuKq, TableLichSu})
        if (list) core::Tool::DestroyAllChild(*list);
    net::SendToServer::ThoatBauCuaMini();
    SetShown(DanhSachLichSu, false);
}

// Switches all four views in one pass, so at most one of them is left showing.
void MiniBauCuaController::ShowViewOnly(engine::Node* view) {
    for (engine::Node* v : {Main, PanelXepHang, PanelLichSu, PanelTroGiup}) SetShown(v, v == view);
}

void MiniBauCuaController::ClickTroGiup() {
    ShowViewOnly(PanelTroGiup);
}
void MiniBauCuaController::ClickBackMain() {
    ShowViewOnly(Main);
}

// With nothing pending the panel hides at once. Otherwise the player is asked about the amount,
// and either answer ends by hiding the panel; they differ in whether the bet is sent.
void MiniBauCuaController::Close() {
    if (_sotiencuoc <= 0) {
        node().SetActive(false);
        return;
    }
    table::betting::AskBeforeClosing(
        ui::Localization::Format(L("xacnhandatcuaminibaucua"), ToolFormat::Format_Money(_sotiencuoc)),
        L("thongbao"), [this] { ConfirmBetAndClose(); }, [this] { CancelBetAndClose(); });
}

void MiniBauCuaController::ConfirmBetAndClose() {
    // The bet goes out before the panel is disabled, because OnDisable sends the leave message and
    // the server should get the bet first.
    ClickXacNhan();
    node().SetActive(false);
}

void MiniBauCuaController::CancelBetAndClose() {
    // Dropped here so that the next Close does not ask about a stake the player has already given
    // up.
    _sotiencuoc = 0;
    node().SetActive(false);
}

// ---- the stake ----

void MiniBauCuaController::UpdateStakeLabel() {
    SetText(LblTongTienDat, ToolFormat::Format_Money(_sotiencuoc));
}

void MiniBauCuaController::ClickMucCuoc(size_t level) {
    if (level >= _dsmuccuoc.size()) return;
    // The sum is tested against the player's money before it is taken over. An empty result means
    // it was refused: the toast appears and the pending stake stays as it was.
    const auto sum = table::betting::AddStake(_sotiencuoc, _dsmuccuoc[level], core::InfoMain::SoTien);
    if (!sum) return SetMessageMiniBauCua(L("kodutien"), kStakeToastSeconds);
    _sotiencuoc = *sum;
    UpdateStakeLabel();
}

void MiniBauCuaController::Clickx2() {
    // Follows the same rule as ClickMucCuoc: a refused doubling leaves the stake unchanged.
    const auto doubled = table::betting::DoubleStake(_sotiencuoc, core::InfoMain::SoTien);
    if (!doubled) return SetMessageMiniBauCua(L("kodutien"), kStakeToastSeconds);
    _sotiencuoc = *doubled;
    UpdateStakeLabel();
}

void MiniBauCuaController::ClickXoa() {
    _sotiencuoc = 0;
    UpdateStakeLabel();
}

// Chooses the door for the next bet; ignored while betting is closed. The door must be below
// kDoors, since it indexes kStakePoint: door 4 puts the pending-stake label at {75, 15, 0}.
void MiniBauCuaController::ClickDat(core::CuaBauCuaMini door) {
    if (!_chophepdat) return;
    _cuachon = door;
    SetShown(ListBtnDatCuoc, true);
    if (LblTongTienDat) LblTongTienDat->node().localPosition = kStakePoint[static_cast<size_t>(door)];
    // Each door choice starts from zero, so an amount built up for one door is never carried over
    // to another. Choosing the same door again clears it too.
    _sotiencuoc = 0;
    UpdateStakeLabel();
}

// Only sends. The pending stake is kept until the answer arrives: acceptance clears it, and a
// refusal may leave it for another try.
void MiniBauCuaController::ClickXacNhan() {
    net::SendToServer::DatCuocBauCuaMini(_cuachon, _sotiencuoc);
}

void MiniBauCuaController::BetMiniBauCuaResponse(const core::Response& response) {
    // Hidden before the return code is looked at, so it goes away on acceptance and refusal alike.
    SetShown(MuiTenXacNhan, false);
    if (static_cast<uint8_t>(response.returnCode) != 0) return Refuse(response.returnCode);
    const linklib::Params& p = response.parameters;
    const uint8_t door = p.GetByte(1);
    // The label takes the server's amount as it stands; nothing is added up on this side.
    const int64_t stake = p.GetLong(2);
    _sotiencuoc = 0;
    UpdateStakeLabel();
    // The door comes from the message and not from _cuachon, because the player may have chosen
    // another door while the answer was on its way.
    if (IsDoor(door) && LblSoTienDat[door]) {
        LblSoTienDat[door]->SetText(ToolFormat::Format_Money(stake));
        SetShown(LblSoTienDat[door], true);
    }
    SetShown(ListBtnDatCuoc, false);
    core::SoundController::PlaySound("cuoc");
}

// Turns a return code into a text and three separate flags: whether the stake is kept, whether the
// stake group is hidden and whether betting stops. The text goes through ShowRefusal, which is
// told whether the panel is visible; the flags are applied either way, so the state stays right
// while the panel is hidden.
void MiniBauCuaController::Refuse(int16_t returnCode) {
    const table::betting::BetRefusal refusal = table::betting::RefusalOf(returnCode);
    table::betting::ShowRefusal(
        Shown(), [this](const std::string& text) { SetMessageMiniBauCua(text, kStakeToastSeconds); },
        table::betting::RefusalText(refusal), kStakeToastSeconds);
    if (!refusal.keepStake) {
        _sotiencuoc = 0;
        UpdateStakeLabel();
    }
    if (refusal.hideStakeGroup) SetShown(ListBtnDatCuoc, false);
    // From here ClickDat ignores door clicks until the flag is set again.
    if (refusal.stopBetting) _chophepdat = false;
}

// ---- the toast and the notice ----

void MiniBauCuaController::SetMessageMiniBauCua(const std::string& text, float seconds) {
    table::betting::ShowWindowToast(*this, _tbnhanh, PopupToast, LblContent, text, seconds);
}

// Unlike the toast, the notice gets no time limit here.
void MiniBauCuaController::ShowNotice(const std::string& text) {
    SetText(LblThongbao, text);
    SetShown(LblThongbao, true);
}

// ---- the gold change ----

void MiniBauCuaController::ChangeGold(core::TrangThaiTaiXiu state, int64_t amount) {
    // Amounts for other states and a zero change show nothing, and calls already waiting are left
    // alone.
    if (state != core::TrangThaiTaiXiu::TinhKetQua || amount == 0 || !LblGoldThayDoi) return;
    const bool win = amount > 0;
    table::betting::WriteGoldChange(LblGoldThayDoi, amount,
                                    win ? table::MoneyColor::Yellow : table::MoneyColor::Black);
    // FloatGoldChange passes this value on after the delay, so it is reset for each change.
    _time = kGoldChangeDelay;
    // A newer change replaces one still waiting. The win effect is cancelled for losses too: if
    // +500 is followed by -200 within the 7 seconds, the effect of the win must not play over the
    // loss.
    CancelInvoke(kGoldFloat);
    CancelInvoke(kWinEffect);
    Invoke(kGoldFloat, kGoldChangeDelay, [this] { FloatGoldChange(); });
    if (win) Invoke(kWinEffect, kGoldChangeDelay, [this] { PlayWinEffect(); });
}

void MiniBauCuaController::FloatGoldChange() {
    // Visibility is tested when the delay ends, since the panel may have been hidden in the
    // meantime.
    if (Shown()) table::betting::FloatGoldChange(*this, LblGoldThayDoi, _time);
}

void MiniBauCuaController::PlayWinEffect() {
    // The same late test keeps the sound from playing for a hidden panel.
    if (!Shown()) return;
    if (TienBay) {
        TienBay->node().SetActive(true);
        TienBay->Play("animation", false);
    }
    // Outside the TienBay test, so the sound plays even if the layout lacks that animation.
    core::SoundController::PlaySound("NhacNhanThuong");
}

void MiniBauCuaController::HideGoldChange() {
    SetShown(LblGoldThayDoi, false);
}

}  // namespace baucua
