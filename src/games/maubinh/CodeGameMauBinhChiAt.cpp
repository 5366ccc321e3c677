/*
 * Runs a Mau Binh table where the player can declare an instant win to the server instead of just
 * arranging the hand. The base class plays the round, and this class hooks into it. The join and
 * deal handlers store the dealt kind and whether it may be declared before calling the base,
 * because the panel and the deal's hooks rely on that state. The hooks then offer the win through
 * a popup and a button, the player's click sends the panel's three rows, and the server's answer
 * settles the seat. The countdown to the next round clears the declare state.
 */
#include "games/maubinh/CodeGameMauBinhChiAt.h"

#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/widgets/ClockController.h"
#include "games/maubinh/ArrangeMauBinhChiAtController.h"
#include "games/maubinh/InstantWinMauBinhController.h"
#include "games/maubinh/MauBinhPlayer.h"
#include "games/maubinh/MauBinhSeatTexts.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/net/Url.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "table/TableParts.h"

namespace maubinh {

using core::InfoMain;
using linklib::Params;
using table::parts::Show;
using table::parts::ShowPart;

namespace {

void SetLabel(ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// A missing node, or one without a Button, is skipped. Each call adds another listener, so wiring
// the same node twice would run its action twice per click.
void OnClick(engine::Node* node, std::function<void()> action) {
    if (!node) return;
    if (auto* button = node->GetComponent<ui::Button>()) button->onClick.Add(std::move(action));
}

// The localized name of an instant-win kind; empty for a kind without one.
std::string KindText(uint8_t kind) {
    const std::string key =
        MauBinhSeatTexts::StringKieuToiTrangMauBinh(static_cast<KieuToiTrangMauBinh>(kind));
    // An empty key is returned as it is, so no lookup is made for a kind without a name.
    return key.empty() ? key : ui::Localization::Get(key);
}

}  // namespace

// The base gets this table's own part names and text keys. The final false turns off the scoop at
// the end of a round.
CodeGameMauBinhChiAt::CodeGameMauBinhChiAt()
    : CodeGameMauBinh(TableVariant{core::EnumGameId::GMauBinhChiAt, "Panel_XepBaiMauBinhChiAt", "goDongHo",
                                   "sochi", " :", false}) {}

CodeGameMauBinhChiAt::~CodeGameMauBinhChiAt() = default;

// ---- life

void CodeGameMauBinhChiAt::FindChiAtParts() {
    // The guard keeps the click listeners from being added twice, which would send two
    // declarations for one click. It also means there is no second try, so the base must have
    // found its parts before the first call.
    if (chiAtFound_) return;
    chiAtFound_ = true;
    using table::parts::Find;
    engine::Node& n = node();
    // This is the base's clock under a second name, not another clock: stopping or setting one
    // affects both.
    goDongHo = dongHoDemNguoc;
    lblDemNgcVanMoi = n.FindDeep("lblDemNgcVanMoi");
    btnBaoBinh = n.FindDeep("btnBaoBinh");
    lblKieuToiTrang = Find<ui::Label>(n, "lblKieuToiTrang");
    lblTieuDeSoChi = Find<ui::Label>(n, "lblTieuDeSoChi");
    PanelToiTrang = Find<InstantWinMauBinhController>(n, "PanelToiTrang");
    // The cast gives null when the panel is absent or of another type, so every use of
    // arrangeChiAt checks it.
    arrangeChiAt = dynamic_cast<ArrangeMauBinhChiAtController*>(_arrangeObj);
    // The panel asks this table for the dealt kind and tells it what may be declared.
    if (arrangeChiAt) arrangeChiAt->Board = this;
    OnClick(btnBaoBinh, [this] { GuiBaoBinh(); });
    OnClick(btnLuatChoi, [this] { clickOpenLuatchoi(); });
    if (PanelToiTrang) OnClick(PanelToiTrang->node().FindDeep("btnDong"), [this] { PanelToiTrang->Dong(); });
}

void CodeGameMauBinhChiAt::Awake() {
    CodeGameMauBinh::Awake();
    FindChiAtParts();
    ShowPopup(false);
    Show(btnBaoBinh, false);
    isBinh = false;
    kieuToiTrang_ = KieuToiTrangMauBinh::None;
}

// ---- the clock and the results box

void CodeGameMauBinhChiAt::SetDongHo(int32_t seconds) {
    // Zero or less changes nothing, so a clock already running keeps its time.
    if (seconds <= 0) return;
    Show(lblDemNgcVanMoi, true);
    if (goDongHo) goDongHo->SetTime(static_cast<float>(seconds), false);
}

// Replaces the base version without calling it. The countdown fields are set here for the base to
// use, and the next-round label is hidden because the same clock now counts the arranging time.
void CodeGameMauBinhChiAt::DemNguocXepBai(int32_t seconds) {
    demxepbai = true;
    timeDH = static_cast<float>(seconds);
    Show(lblDemNgcVanMoi, false);
    if (goDongHo) goDongHo->SetTime(static_cast<float>(seconds), false);
}

void CodeGameMauBinhChiAt::AnKetQuaChi() {
    CodeGameMauBinh::AnKetQuaChi();
    SetLabel(lblTieuDeSoChi, ui::Localization::Get("chusochi"));
}

void CodeGameMauBinhChiAt::SetLine(size_t line, int32_t value, const std::string& title) {
    if (line >= lblkqchi.size()) return;
    if (ui::Label* label = lblkqchi[line]) {
        // Totals count as positive from 1, so 0 takes the "KQChiAm" text and 1 takes "KQChiDuong".
        label->SetText(ResultValueText(value, 1));
        label->node().SetActive(true);
    }
    if (ui::Label* label = lblTDchi[line]) {
        label->SetText(title);
        label->node().SetActive(true);
    }
}

// ---- declaring an instant win

void CodeGameMauBinhChiAt::ShowPopup(bool shown, const std::string& text) {
    if (!PanelToiTrang) return;
    if (shown)
        PanelToiTrang->SetInstantWin(text);
    else
        PanelToiTrang->Dong();
}

// Offers or withdraws the declaration, with isDaHien limiting the popup. The first offer of the
// dealt kind opens it; a second call with the same kind closes it and leaves just the button.
// Withdrawing does not reset isDaHien, so offering the dealt kind again stays quiet.
void CodeGameMauBinhChiAt::ActiveBaoBinh(bool show, const std::string& text, KieuToiTrangMauBinh kind) {
    SetLabel(lblKieuToiTrang, text);
    isBinh = show;
    Show(btnBaoBinh, show);
    if (!show) return ShowPopup(false);
    // A kind other than the one dealt is a new offer: its popup shows once more.
    if (kind != kieuToiTrang_ && kieuToiTrang_ >= KieuToiTrangMauBinh::BaSanh) {
        isDaHien = false;
    } else if (isDaHien) {
        return ShowPopup(false);
    }
    isDaHien = true;
    ShowPopup(true, text);
}

bool CodeGameMauBinhChiAt::SetKieuToiTrangMauBinh(int32_t uid, KieuToiTrangMauBinh kind) {
    MauBinhPlayer* seat = SeatOf(uid);
    if (!seat) return false;
    seat->SetKieuToiTrangMauBinh(kind);
    return true;
}

void CodeGameMauBinhChiAt::GuiBaoBinh() {
    if (MauBinhPlayer* mine = MySeat()) {
        mine->SetTextName(mine->TenHienThi);
        ShowPopup(false);
        ShowPanel(false);
        Show(btnBinhLai, true);
    }
    // Without a panel the three rows stay empty, and the message is still sent.
    std::array<std::vector<int32_t>, 3> rows;
    if (arrangeChiAt)
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = ArrangeMauBinhChiAtController::SapXepLaiBo(arrangeChiAt->_CcardGroup[i]);
    net::SendToServer::GuiBaoBinh(isBinh, rows[0], rows[1], rows[2]);
}

void CodeGameMauBinhChiAt::ResponseBaoBinh(const linklib::OperationResponse& response) {
    if (response.returnCode != 0) {
        // Refused: the player keeps re-arranging, and is told so.
        engine::log::Warn("maubinh: the instant win was refused with return code {}", response.returnCode);
        core::Tool::SetMessage(ui::Localization::Get("baobinhthatbai"), kRefusedToastSeconds);
        return;
    }
    MauBinhPlayer* mine = MySeat();
    if (!mine) return;
    const Params& p = response.parameters;
    const auto row1 = p.TryGet<std::vector<int32_t>>(2), row2 = p.TryGet<std::vector<int32_t>>(3),
               row3 = p.TryGet<std::vector<int32_t>>(4);
    const auto kind = p.TryGet<uint8_t>(5);
    // All four values are checked before anything changes, so a malformed answer leaves the seat
    // and the panel as they were.
    if (!row1 || !row2 || !row3 || !kind) return Dropped("ResponseBaoBinh", "key 2 to 5 is missing or wrong");
    mine->HienThiTrangThaiXepBai(false);
    mine->PlayClip(MauBinhPlayer::kClipArranged);
    kieuToiTrang_ = static_cast<KieuToiTrangMauBinh>(*kind);
    Show(btnBinhLai, true);
    mine->SetCards3Chi(*row1, *row2, *row3, false);
    // The panel is open just while it takes the accepted rows, and is hidden again within the same
    // call.
    ShowPanel(true);
    if (arrangeChiAt) arrangeChiAt->SetCardsAllHand(*row1, *row2, *row3);
    ShowPanel(false);
    ShowPart(mine->lblKieuBai, false);
    mine->SetKieuToiTrangMauBinh(kieuToiTrang_);
    if (mine->lblToiTrang) mine->lblToiTrang->node().localPosition = kDeclaredPlace;
}

void CodeGameMauBinhChiAt::ClickBinhLai() {
    // The stored kind and isBinh are left alone, so taking a declaration back does not forget what
    // was dealt.
    CodeGameMauBinh::ClickBinhLai();
    ShowPopup(false);
    // Rows of zeros take back whatever was declared.
    net::SendToServer::GuiBaoBinh(false, std::vector<int32_t>(3, 0), std::vector<int32_t>(5, 0),
                                  std::vector<int32_t>(5, 0));
}

void CodeGameMauBinhChiAt::ClearDeclareState() {
    // Without this reset, the same kind offered in the next round would not open its popup.
    isDaHien = false;
    kieuToiTrang_ = KieuToiTrangMauBinh::None;
    Show(btnBaoBinh, false);
    isBinh = false;
}

// ---- the deal and the restore

void CodeGameMauBinhChiAt::OwnHandDealt(MauBinhPlayer& mine, const Deal& deal) {
    // The panel opens also over an offered instant win: the player may still arrange instead.
    if (!deal.choxepbai) {
        const std::string text = KindText(deal.kieutoitrang);
        SetLabel(lblKieuToiTrang, text);
        ShowPopup(true, text);
    }
    Show(btnBaoBinh, !deal.choxepbai);
    core::SoundController::PlaySound("ChonBai", 1, 1);
    // The panel checks these rows against the dealt kind, which ResponseDoDealCards must have
    // stored by now.
    HandRowsToPanel(mine, deal);
}

void CodeGameMauBinhChiAt::OwnInstantWinRestored(MauBinhPlayer& mine, const Deal& deal) {
    const auto kind = static_cast<KieuToiTrangMauBinh>(deal.kieutoitrang);
    // A win declared before rejoining gets its kind and label place back on the seat, as after an
    // accepted declaration.
    if (declaredAtJoin_ && kind != KieuToiTrangMauBinh::None) {
        mine.SetTextName(mine.TenHienThi);
        mine.SetKieuToiTrangMauBinh(kind);
        if (mine.lblToiTrang) mine.lblToiTrang->node().localPosition = kDeclaredPlace;
        ShowPanel(false);
    }
    const std::string text = KindText(deal.kieutoitrang);
    SetLabel(lblKieuToiTrang, text);
    Show(btnBaoBinh, true);
    ShowPopup(true, text);
    Show(btnBinhLai, true);
}

void CodeGameMauBinhChiAt::OwnFoulShown(MauBinhPlayer& mine) {
    if (!mine.lblKieuBai) return;
    mine.lblKieuBai->node().localPosition = kFoulPlace;
    mine.lblKieuBai->SetColor(MauBinhPlayer::kWhite);
}

// ---- handlers

void CodeGameMauBinhChiAt::OnJoinTableResponse(const linklib::OperationResponse& response) {
    const Params& p = response.parameters;
    // The rules link is outside input that the client opens: only a web address shows the button.
    std::string rules;
    if (auto link = p.TryGetString(39)) {
        if (net::ParseWebUrl(*link))
            rules = *link;
        else if (!link->empty())
            engine::log::Warn("maubinh: the rules link is not a web address; no rules button");
    } else {
        engine::log::Warn("maubinh: the join has no rules link (key 39 is missing or not a text)");
    }
    SetRulesUrl(rules);
    // The declare state of a round being restored; the restore's panel judges the rows against it.
    declaredAtJoin_ = false;
    // A missing key 4 compares unequal, so it is treated as no round in play.
    if (p.TryGet<uint8_t>(4) == static_cast<uint8_t>(table::TrangThaiBanChoi::DangChoi)) {
        const auto arranges = p.TryGet<bool>(36);
        const auto kind = p.TryGet<uint8_t>(37);
        if (arranges && kind) {
            kieuToiTrang_ = static_cast<KieuToiTrangMauBinh>(*kind);
            isBinh = !*arranges;
        }
        declaredAtJoin_ = p.TryGet<bool>(38).value_or(false);
    }
    // Stopped before the base runs, so that a countdown the base starts for the joined phase is
    // not cut off.
    if (goDongHo) goDongHo->Stop();
    Show(lblDemNgcVanMoi, false);
    CodeGameMauBinh::OnJoinTableResponse(response);
    ShowRulesButton(!rules.empty());
}

void CodeGameMauBinhChiAt::EventStartGame(const linklib::EventData& event) {
    Show(lblDemNgcVanMoi, false);
    CodeGameMauBinh::EventStartGame(event);
}

void CodeGameMauBinhChiAt::ResponseDoDealCards(const linklib::OperationResponse& response) {
    const Params& p = response.parameters;
    const auto arranges = p.TryGet<bool>(6);
    const auto kind = p.TryGet<uint8_t>(7);
    // Both values are needed, otherwise the earlier state stays. With arranges false, isBinh
    // becomes true: the hand can be declared. This comes before the base call because the deal's
    // first step runs at once.
    if (arranges && kind) {
        kieuToiTrang_ = static_cast<KieuToiTrangMauBinh>(*kind);
        isBinh = !*arranges;
    }
    CodeGameMauBinh::ResponseDoDealCards(response);
}

void CodeGameMauBinhChiAt::EventExitTable(const linklib::EventData& event) {
    const auto uid = event.parameters.TryGetInt(1);
    CodeGameMauBinh::EventExitTable(event);
    // Checked after the base has handled the exit. With at most one player listed there is no
    // opponent to count down for; the receiver's own exit is left to the base.
    if (uid && *uid != InfoMain::Uid && ListPlayerIds.size() <= 1) Show(lblDemNgcVanMoi, false);
}

void CodeGameMauBinhChiAt::EventCountDownStartRound(const linklib::EventData& event) {
    CodeGameMauBinh::EventCountDownStartRound(event);
    // Clears the finished round's declaration, but only when the event carries a readable key 1.
    if (event.parameters.TryGetInt(1)) ClearDeclareState();
}

}  // namespace maubinh
