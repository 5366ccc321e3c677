/*
 * Runs the lucky wheel panel: it finds the parts, wires the buttons, shows the player and the
 * prizes, and puts the server's answers about turns on screen. Awake does the one-time setup, and
 * OnEnable refreshes what depends on the player. The turn count and the gold are kept in InfoMain,
 * not in the panel, so an answer is stored there before the labels are redrawn from it. Disabling
 * the panel stops its routines, settles the background music and destroys the node, and OnDestroy
 * then tells the server that the player has left.
 */
#include "slots/minigames/LuckyWheelController.h"

#include <charconv>

#include "core/app/ClientConfig.h"
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/avatar/AvatarImage.h"
#include "core/format/ToolFormat.h"
#include "core/setup/EnumGameId.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Tween.h"
#include "platform/link/PeerListener.h"
#include "platform/net/RemotePictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "slots/minigames/ThanhKeoVQMM.h"
#include "table/GameScreenPort.h"
#include "table/effects/HieuUngVongQuay.h"

namespace slots {

using core::InfoMain;
using core::ToolFormat;

namespace {
std::string L(const char* key) {
    return ui::Localization::Get(key);
}
void ShowLoading(bool show) {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(show);
}
void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
// Gives a borrowed pointer into the saved client configuration, or null while the configuration or
// its wheel section is absent. Callers fetch it again at each use and do not keep it.
const core::VQMMConfig* WheelConfig() {
    const auto& config = core::SaveData::GetInstance().clientConfig;
    return config && config->VqmmConfig ? &*config->VqmmConfig : nullptr;
}
}  // namespace

void LuckyWheelController::Register() {
    engine::ComponentFactory::Register<LuckyWheelController>("LuckyWheelController");
    engine::ComponentFactory::Register<ThanhKeoVQMM>("ThanhKeoVQMM");
}

void LuckyWheelController::Awake() {
    // The lookups come first because the steps below work on the pointers they fill, and skip
    // those that are null.
    FindParts();
    BindControls();
    goc = kGoc;
    ShowPrizeLabels();
    HideHighlights();
    dangquay = false;
    if (togTuDong) togTuDong->Set(false);
    if (txtGiaiThuong) txtGiaiThuong->node().SetActive(false);
    if (hieuUngTienBay) hieuUngTienBay->node().SetActive(false);
}

void LuckyWheelController::FindParts() {
    const engine::Node& self = node();
    using engine::RequireChild;
    using engine::RequireNode;
    lblten = RequireChild<ui::Label>(self, "Info/lblten", "Label");
    lblSoGold = RequireChild<ui::Label>(self, "Info/lblSoGold", "Label");
    lblUID = RequireChild<ui::Label>(self, "Info/lblUID", "Label");
    Avatar = RequireChild<ui::Texture>(self, "Info/Avatar", "Texture");
    lblsoluotcon = RequireChild<ui::Label>(self, "lblsoluotcon", "Label");
    lblIDVan = RequireChild<ui::Label>(self, "lblIDVan", "Label");
    lblNut = RequireChild<ui::Label>(self, "btnQuay/lblNut", "Label");
    sprQuay = RequireChild<ui::Sprite>(self, "btnQuay", "Sprite");
    spinWheel = RequireChild<table::HieuUngVongQuay>(self, "Wheel", "HieuUngVongQuay");
    SprGiaThuong = RequireNode(self, "SprGiaThuong");
    btnMua = RequireNode(self, "btnMua");
    togTuDong = RequireChild<ui::Toggle>(self, "togTuDong", "Toggle");
    txtGiaiThuong = RequireChild<ui::Label>(self, "txtGiaiThuong", "Label");
    btnThoatNgay = RequireNode(self, "btnThoatNgay");
    btnDKThoat = RequireNode(self, "btnDKThoat");
    hieuUngTienBay = RequireChild<core::SkeletonAnimation>(self, "hieuUngTienBay", "SkeletonAnimation");
    xacThucPanel = RequireNode(self, "xacThucPanel");
    lblPhepToan = RequireChild<ui::Label>(self, "xacThucPanel/lblPhepToan", "Label");
    lblThongBaoXacThuc = RequireNode(self, "xacThucPanel/lblThongBaoXacThuc");
    inPutXacThuc = RequireChild<ui::Input>(self, "xacThucPanel/inPutXacThuc", "Input");
    thanhKeo = RequireChild<ThanhKeoVQMM>(self, "ThanhKeo", "ThanhKeoVQMM");
    // The lever needs the way back to the wheel to ask for a spin.
    if (thanhKeo) thanhKeo->wheel = this;
    // Both lists are rebuilt with one entry for each cell, null ones included, so an index into
    // them is the cell number.
    lblGiaiThuong.clear();
    SprNhapNhay.clear();
    for (int i = 0; i < kCells; ++i) {
        const std::string cell = std::to_string(i);
        lblGiaiThuong.push_back(RequireChild<ui::Label>(self, "Wheel/lblGiaiThuong" + cell, "Label"));
        SprNhapNhay.push_back(RequireNode(self, "Wheel/SprNhapNhay" + cell));
    }
    lblSoLuotMuaNhanhSo.clear();
    // The nodes count from 1 and the list from 0: the label of btnMuaSoLuot2 is entry 1, the one
    // ClickMuaSoLuot2 reads.
    for (int i = 1; i <= 3; ++i)
        lblSoLuotMuaNhanhSo.push_back(
            RequireChild<ui::Label>(self, "btnMuaSoLuot" + std::to_string(i) + "/lblSo", "Label"));
}

void LuckyWheelController::BindControls() {
    const engine::Node& self = node();
    // Wires one button to one method and passes over a button that is not found. The callback that
    // stays with the button copies the wheel pointer and the method; the reference to the node is
    // used only during this call.
    auto onClick = [&self](const char* path, void (LuckyWheelController::*handler)(),
                           LuckyWheelController* w) {
        if (auto* button = engine::RequireChild<ui::Button>(self, path, "Button"))
            button->onClick.Add([w, handler] { (w->*handler)(); });
    };
    onClick("btnQuay", &LuckyWheelController::ClickQuay, this);
    onClick("btnThoatNgay", &LuckyWheelController::ClickTat, this);
    onClick("btnDKThoat", &LuckyWheelController::ClickHuyDKThoat, this);
    onClick("btnMua", &LuckyWheelController::ClickMua1Luot, this);
    onClick("btnMuaSoLuot1", &LuckyWheelController::ClickMuaSoLuot1, this);
    onClick("btnMuaSoLuot2", &LuckyWheelController::ClickMuaSoLuot2, this);
    onClick("btnMuaSoLuot3", &LuckyWheelController::ClickMuaSoLuot3, this);
    onClick("btnNap", &LuckyWheelController::ClickNap, this);
    onClick("Info/Avatar", &LuckyWheelController::ClickAva, this);
    onClick("btnThietLap", &LuckyWheelController::ClickThietLap, this);
    onClick("btnTroGiup", &LuckyWheelController::ClickTroGiup, this);
    onClick("xacThucPanel/btnTraLoi", &LuckyWheelController::TraLoiXacNhan, this);
    onClick("xacThucPanel/btnDong", &LuckyWheelController::CloseXacNhan, this);
    if (togTuDong) togTuDong->onChange.Add([this](bool) { ClickTuDong(); });
}

// A cell without a configured prize gives 0, the same as a cell whose prize is zero. With 10
// prizes configured, cells 10 and 11 give 0.
int64_t LuckyWheelController::Prize(int cell) const {
    // A configuration shorter than the wheel leaves the missing cells without a prize.
    const core::VQMMConfig* config = WheelConfig();
    if (!config || cell < 0 || static_cast<size_t>(cell) >= config->DsGiaiThuong.size()) return 0;
    return config->DsGiaiThuong[static_cast<size_t>(cell)];
}

void LuckyWheelController::ShowPrizeLabels() {
    // Too few prizes are only logged; the labels are still filled, and the cells left over get the
    // text used for no prize.
    if (const core::VQMMConfig* config = WheelConfig(); !config || config->DsGiaiThuong.size() < kCells)
        engine::log::Warn("lucky wheel: {} prizes configured for {} cells",
                          config ? config->DsGiaiThuong.size() : 0, kCells);
    for (int i = 0; i < kCells && i < static_cast<int>(lblGiaiThuong.size()); ++i) {
        if (!lblGiaiThuong[i]) continue;
        const int64_t prize = Prize(i);
        // An amount is shown only for a prize above zero: 0 turns into the "quangcao" text.
        lblGiaiThuong[i]->SetText(prize > 0 ? ToolFormat::Format_MoneyKMB(prize) : L("quangcao"));
    }
}

void LuckyWheelController::HideHighlights() {
    SetShown(SprGiaThuong, false);
    for (engine::Node* highlight : SprNhapNhay) SetShown(highlight, false);
}

void LuckyWheelController::OnEnable() {
    // A wheel that has just been shown may be closed at once, since ClickTat looks at this flag
    // first.
    chotat = true;
    SLNhapSai = 0;
    if (lblten) lblten->SetText(ToolFormat::ShowUserName(InfoMain::TenHienThi, kNameLength));
    if (lblUID) lblUID->SetText("ID: " + std::to_string(InfoMain::Uid));
    LoadAvatar(InfoMain::LinkAnhDaiDien);
    if (lblSoGold) lblSoGold->SetText(ToolFormat::Format_MoneyKMB(InfoMain::SoTien));
    // Set together with the gold label, so both stand for the same amount when the panel opens.
    tweenMoney = InfoMain::SoTien;
    // The leave request and its two buttons change together: btnThoatNgay shows while no leave is
    // requested, btnDKThoat while one is. ClickTat and ClickHuyDKThoat keep to the same pairing.
    dangkythoatvan = false;
    SetShown(btnThoatNgay, true);
    SetShown(btnDKThoat, false);
    SetShown(xacThucPanel, false);
}

void LuckyWheelController::LoadAvatar(const std::string& link) {
    if (Avatar) core::ShowAvatar(*Avatar, link, InfoMain::TenHienThi, avatarLoading_);
}

// Text and picture are switched in one place so that they cannot disagree about whether turns are
// left.
void LuckyWheelController::ShowSpinButton(bool turnsLeft) {
    if (lblNut) lblNut->SetText(L(turnsLeft ? "quay" : "hetluot"));
    if (sprQuay) sprQuay->SetSpriteName(turnsLeft ? "btn-vqmm-xanh" : "btn-vqmm-do");
}

// Changes only whether the buy button takes touches; its node stays as visible as it was.
void LuckyWheelController::SetBuyTouch(bool on) {
    if (!btnMua) return;
    if (auto* button = btnMua->GetComponent<ui::Button>()) button->SetColliderEnabled(on);
}

void LuckyWheelController::CapNhatLaiSoLuot() {
    if (lblsoluotcon) lblsoluotcon->SetText(ui::Localization::Format(L("luotVQMM"), InfoMain::SoLuotVQMM));
}

// InfoMain::SoTien must already hold the new gold when this is called, since it is the amount
// counted to.
void LuckyWheelController::CapNhatLaiSoGold() {
    CountGoldTo(InfoMain::SoTien);
}

void LuckyWheelController::ReponseOpenLuckyWheel(const core::Response& response) {
    SetShown(SprGiaThuong, false);
    if (lblIDVan) lblIDVan->SetText("");
    // Stored before the label is redrawn, because CapNhatLaiSoLuot takes the count from InfoMain
    // and not from the answer.
    InfoMain::SoLuotVQMM = response.parameters.GetInt(4);
    CapNhatLaiSoLuot();
    // One turn is enough for the spin look. With 0 turns the button shows "hetluot" and the buy
    // button starts taking touches.
    const bool turnsLeft = InfoMain::SoLuotVQMM >= 1;
    ShowSpinButton(turnsLeft);
    if (!turnsLeft) SetBuyTouch(true);
    // The node is switched on after the texts are set, so the panel does not come up with an old
    // turn count.
    node().SetActive(true);
    ShowLoading(false);
}

void LuckyWheelController::MuaLuotQuayVQMM(const core::Response& response) {
    ShowLoading(false);
    const linklib::Params& p = response.parameters;
    // A 0 under key 1 means the purchase went through. Keys 2 and 3 then carry the new totals of
    // turns and gold, which replace the stored ones and are not added to them. Any other value
    // leaves both totals alone and shows a message.
    if (p.GetByte(1) == 0) {
        InfoMain::SoLuotVQMM = p.GetInt(2);
        InfoMain::SoTien = p.GetLong(3);
        ShowSpinButton(InfoMain::SoLuotVQMM >= 1);
    } else {
        core::Tool::SetMessage(L("Bankhongdugold"), 1);
    }
    CapNhatLaiSoLuot();
}

void LuckyWheelController::Buy(int32_t count) {
    // The wheel sells nothing itself: the buttons only say that the turns are gone.
    soluotchon = count;
    core::Tool::SetMessage(L("HetLuotQuayVQMM"), 1.5f);
}

void LuckyWheelController::ClickMua1Luot() {
    Buy(1);
}

namespace {
// Reads the number at the start of a label's text: "20" gives 20 and "20 x" also gives 20. A
// missing label, or text that does not start with a number, gives 0, because from_chars leaves
// count untouched when it fails.
int32_t ShownCount(const std::vector<ui::Label*>& labels, size_t i) {
    int32_t count = 0;
    if (i < labels.size() && labels[i]) {
        const std::string& text = labels[i]->Text();
        std::from_chars(text.data(), text.data() + text.size(), count);
    }
    return count;
}
}  // namespace

void LuckyWheelController::ClickMuaSoLuot1() {
    Buy(ShownCount(lblSoLuotMuaNhanhSo, 0));
}
void LuckyWheelController::ClickMuaSoLuot2() {
    Buy(ShownCount(lblSoLuotMuaNhanhSo, 1));
}
void LuckyWheelController::ClickMuaSoLuot3() {
    Buy(ShownCount(lblSoLuotMuaNhanhSo, 2));
}

void LuckyWheelController::NewQuestion() {
    // Both addends are kept until the next question, since TraLoiXacNhan compares the answer with
    // their sum: "4 + 7 =" wants 11.
    a = random.Range(1, 10);
    b = random.Range(1, 10);
    if (lblPhepToan) lblPhepToan->SetText(std::to_string(a) + " + " + std::to_string(b) + " =");
}

void LuckyWheelController::TraLoiXacNhan() {
    const std::string text = inPutXacThuc ? inPutXacThuc->Value() : std::string();
    int32_t answer = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), answer);
    // The whole text has to be the number. With 11 expected, "11" passes, while "11x", " 11",
    // "+11" and an empty text fail, because from_chars skips no spaces, takes no plus sign and
    // must stop exactly at the end.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty() && answer == a + b) {
        SendSpin();
        return;
    }
    // A wrong answer leaves the panel open with the notice shown and draws new addends for the
    // next try.
    SetShown(lblThongBaoXacThuc, true);
    NewQuestion();
}

void LuckyWheelController::CloseXacNhan() {
    SetShown(xacThucPanel, false);
}

void LuckyWheelController::ClickNap() {
    if (auto* g = core::GlobalController::instance) g->ActivePanelShop(true);
}

void LuckyWheelController::ClickAva() {
    ShowLoading(true);
    net::SendToServer::XemThongTinCaNhan();
}

void LuckyWheelController::ClickThietLap() {
    if (auto* screen = table::GameScreenPort::Current()) screen->ActiveSetting(true);
}

// There are three cases. If chotat is set, the panel goes away now. If it is not and the wheel is
// turning, the click only records a leave request, which is carried out at the end of the spin.
// Otherwise the click does nothing.
void LuckyWheelController::ClickTat() {
    if (chotat) {
        StopRoutine(hieuungquay);
        // Hiding the node is all it takes to close the wheel, since OnDisable goes on to destroy
        // it.
        node().SetActive(false);
        return;
    }
    if (!dangquay) return;
    SetShown(btnThoatNgay, false);
    SetShown(btnDKThoat, true);
    dangkythoatvan = true;
    if (auto* screen = table::GameScreenPort::Current()) screen->Banner(L("dangkythoathanhcong"));
}

// Takes back a leave request before it is carried out; the spin under way is not touched.
void LuckyWheelController::ClickHuyDKThoat() {
    SetShown(btnThoatNgay, true);
    SetShown(btnDKThoat, false);
    dangkythoatvan = false;
}

void LuckyWheelController::StopMusicFades() {
    StopRoutine(SoudFadeOut);
    StopRoutine(SoudFadeIn);
}

void LuckyWheelController::OnDisable() {
    // The routines are stopped before the music is settled, so that no fade runs on over the
    // choice made below.
    StopRoutine(hieuungquay);
    StopMusicFades();
    // With music on, the background track is started unless the hall is showing its table
    // overview, in which case the sound is left as it is. With music off, it is stopped.
    if (InfoMain::NhacNen) {
        auto* hall = core::HallScreenPort::Current();
        if (!hall || !hall->TableOverviewShown()) core::SoundController::PlayBackground();
    } else {
        core::SoundController::StopBackground();
    }
    // A hidden wheel is done with: the next open makes a new one.
    node().Destroy();
    engine::Resources::UnloadUnused();
}

// Sent from here and not from the close button, so the server also hears of it when the panel is
// destroyed in some other way.
void LuckyWheelController::OnDestroy() {
    net::SendToServer::ThoatMiniGame(core::EnumGameId::GVQMM);
}

}  // namespace slots
