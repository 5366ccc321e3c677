/*
 * Connects the mini poker window to its nodes and fills its stakes, jackpots, pay table, history
 * and ranking from the server's answers. Handlers that may run before the window was ever shown
 * call Bind first, which looks the parts up once. The open answer stores stakes and multipliers
 * and then activates the node, and OnEnable writes them to the labels, so the lists must be in
 * place before the activation. _indexmuccuoc is the chosen stake and picks the toggle, emblem and
 * jackpot amount alike. Hiding works through Main's scale while the node stays active, so play can
 * go on behind it.
 */
#include "slots/minigames/MiniPokerController.h"

#include <cmath>

#include "core/app/GlobalController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/popups/PopupController.h"
#include "core/records/DataJackPotSlot.h"
#include "core/records/SharedRecords.h"
#include "core/setup/EnumGameId.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Audio.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "slots/minigames/HandTypes.h"
#include "slots/minigames/ItemHuongDanMiniPoker.h"
#include "slots/minigames/ItemLichSuMiniPoker.h"
#include "slots/minigames/ItemMiniPoker.h"
#include "slots/minigames/LineMiniPoker.h"
#include "slots/minigames/MiniPokerColors.h"
#include "slots/minigames/MiniPokerRanking.h"
#include "slots/minigames/SlotMachineMiniPoker.h"
#include "table/GameScreenPort.h"

namespace slots {

using core::ToolFormat;

namespace {
std::string L(const char* key) {
    return ui::Localization::Get(key);
}
void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
void SetScale(engine::Node* node, float scale) {
    if (node) node->localScale = {scale, scale, scale};
}
// Rows 1 to 9 of the pay table stand for hands 1 to 9. With all of them found, the open answer
// needs ten multipliers, because index 0 has no row.
constexpr int kPayRows = 9;
}  // namespace

// The factory knows the components by these strings; Bind asks for the slot machine and the pay
// rows under the same names.
void MiniPokerController::Register() {
    engine::ComponentFactory::Register<MiniPokerController>("MiniPokerController");
    engine::ComponentFactory::Register<SlotMachineMiniPoker>("SlotMachineMiniPoker");
    engine::ComponentFactory::Register<ItemMiniPoker>("ItemMiniPoker");
    engine::ComponentFactory::Register<ItemHuongDanMiniPoker>("ItemHuongDanMiniPoker");
    engine::ComponentFactory::Register<ItemLichSuMiniPoker>("ItemLichSuMiniPoker");
}

// Runs its body once, however many handlers call it. A second pass would add every click handler
// again, and one tap would then act twice.
void MiniPokerController::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& self = node();
    using engine::RequireChild;
    using engine::RequireNode;
    Main = RequireNode(self, "Main");
    PanelXepHang = RequireNode(self, "PanelXepHang");
    PanelLichSu = RequireNode(self, "PanelLichSu");
    PanelTroGiup = RequireNode(self, "PanelTroGiup");
    ScrollViewLichSu = RequireChild<ui::ScrollView>(self, "PanelLichSu/ScrollView", "ScrollView");
    ListLichSu = RequireNode(self, "PanelLichSu/ScrollView/ListLichSu");
    LblKcoLichSu = RequireNode(self, "PanelLichSu/LblKcoLichSu");
    ScrollViewXepHang = RequireChild<ui::ScrollView>(self, "PanelXepHang/ScrollView", "ScrollView");
    ListXepHang = RequireNode(self, "PanelXepHang/ScrollView/ListXepHang");
    LblKcoXepHang = RequireNode(self, "PanelXepHang/LblKcoXepHang");
    TogCuoc.clear();
    DsLblTienCuoc.clear();
    // Indexes count from 0 and node names from 1: i = 0 is Main/TogCuoc1 with its label
    // Main/TogCuoc1/Lbl. A part that is not found keeps its null entry, so that position i still
    // means stake i; users of these lists test for null.
    for (size_t i = 0; i < kStakes; ++i) {
        const std::string path = "Main/TogCuoc" + std::to_string(i + 1);
        TogCuoc.push_back(RequireChild<ui::Toggle>(self, path, "Toggle"));
        DsLblTienCuoc.push_back(RequireChild<ui::Label>(self, path + "/Lbl", "Label"));
    }
    Lblidvan = RequireChild<ui::Label>(self, "Main/Lblidvan", "Label");
    BtnQuay = RequireNode(self, "Main/BtnQuay");
    ToggleQuaytudong = RequireChild<ui::Toggle>(self, "Main/ToggleQuaytudong", "Toggle");
    SlotMachine = RequireChild<SlotMachineMiniPoker>(self, "Main/SlotMachine", "SlotMachineMiniPoker");
    TxtGiaiThuong = RequireChild<ui::Label>(self, "Main/TxtGiaiThuong", "Label");
    TxtHandType = RequireChild<ui::Label>(self, "Main/TxtHandType", "Label");
    BtnThoatNgay = RequireNode(self, "Main/BtnThoatNgay");
    BtnDkThoat = RequireNode(self, "Main/BtnDkThoat");
    DenNhapNhay = RequireNode(self, "Main/DenNhapNhay");
    LblTenHu = RequireChild<ui::Label>(self, "Main/LblTenHu", "Label");
    LblGoldHu = RequireChild<ui::Label>(self, "Main/LblGoldHu", "Label");
    SpriteHu = RequireChild<ui::Sprite>(self, "Main/SpriteHu", "Sprite");
    hieuUngTienBay = RequireChild<core::SkeletonAnimation>(self, "Main/HieuUngTienBay", "SkeletonAnimation");
    NhacQuay = RequireChild<engine::AudioSource>(self, "Main/NhacQuay", "AudioSource");
    LblContentThongBao = RequireChild<ui::Label>(self, "LblContentThongBao", "Label");
    ListItemHuongDan.clear();
    for (int k = 0; k < kPayRows; ++k)
        ListItemHuongDan.push_back(RequireChild<ItemHuongDanMiniPoker>(
            self, "PanelTroGiup/Row" + std::to_string(k + 1), "ItemHuongDanMiniPoker"));
    // Unlike the stake lists, this one drops its null entries, which lets SetHuongDan use each row
    // without a test.
    std::erase(ListItemHuongDan, nullptr);
    LabelCuocHd.clear();
    for (size_t i = 0; i < kStakes; ++i)
        LabelCuocHd.push_back(
            RequireChild<ui::Label>(self, "PanelTroGiup/LabelCuocHd" + std::to_string(i + 1), "Label"));
    // Comes last because it hooks handlers onto the toggles found above.
    BindControls();
}

void MiniPokerController::BindControls() {
    const engine::Node& self = node();
    // The stored handler captures only this and the member pointer, both by value. The path and
    // the reference to self are used just for the lookup and are not needed after it.
    auto onClick = [this, &self](const char* path, void (MiniPokerController::*handler)()) {
        if (auto* button = engine::RequireChild<ui::Button>(self, path, "Button"))
            button->onClick.Add([this, handler] { (this->*handler)(); });
    };
    onClick("Main/BtnQuay", &MiniPokerController::ClickQuay);
    onClick("Main/BtnLichSu", &MiniPokerController::ClickLichSu);
    onClick("Main/BtnXepHang", &MiniPokerController::ClickXepHang);
    onClick("Main/BtnTroGiup", &MiniPokerController::ClickTroGiup);
    onClick("Main/BtnXemDsNoHu", &MiniPokerController::ClickXemDsNoHu);
    onClick("Main/BtnThoatNgay", &MiniPokerController::Close);
    onClick("Main/BtnDkThoat", &MiniPokerController::ClickHuyDkThoat);
    onClick("PanelLichSu/BtnBack", &MiniPokerController::ClickBackMain);
    onClick("PanelXepHang/BtnBack", &MiniPokerController::ClickBackMain);
    onClick("PanelTroGiup/BtnBack", &MiniPokerController::ClickBackMain);
    for (size_t i = 0; i < TogCuoc.size(); ++i) {
        if (!TogCuoc[i]) continue;
        // Only switching on counts as a choice, so a toggle going off does not select its stake.
        // settingToggle_ keeps out changes made by code: SetBet switches the toggle itself and
        // would otherwise come back here through ClickMuc.
        TogCuoc[i]->onChange.Add([this, i](bool on) {
            if (on && !settingToggle_) ClickMuc(static_cast<int>(i));
        });
    }
    if (ToggleQuaytudong)
        ToggleQuaytudong->onChange.Add([this](bool) {
            if (!settingToggle_) ClickAuto();
        });
}

// ---- opening

void MiniPokerController::OpenMiniPokerResponse(const core::Response& response) {
    Bind();
    const auto stakes = response.parameters.TryGet<std::vector<int64_t>>(2);
    const auto multipliers = response.parameters.TryGet<std::vector<float>>(3);
    // The pay table reads multiplier k + 1 for its row k, the three stakes fill its columns.
    const size_t needed = ListItemHuongDan.size() + 1;
    // Checked before anything is stored or shown, so a short answer leaves the window as it was.
    // Nine rows need at least 10 multipliers; an answer with 3 stakes and 9 multipliers is
    // dropped.
    if (!stakes || stakes->size() < kStakes || !multipliers || multipliers->size() < needed) {
        engine::log::Warn("mini poker: open answer dropped: {} stakes (3 needed), {} multipliers ({} needed)",
                          stakes ? stakes->size() : 0, multipliers ? multipliers->size() : 0, needed);
        // Loading ends on this path too, or a dropped answer would leave it on the screen.
        if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
        return;
    }
    // Undoes the scale of 0 that HideWindow or a side panel left behind.
    SetScale(Main, 1);
    SetShown(Main, true);
    SetShown(PanelLichSu, false);
    SetShown(PanelTroGiup, false);
    SetShown(PanelXepHang, false);
    _dsmuccuoc = *stakes;
    _dsTiLeThuong = *multipliers;
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
    // The first activation leads to OnEnable, which reads the two lists stored above. After
    // HideWindow the node is still active, so a reopening does not reset the chosen stake or a
    // running auto spin.
    node().SetActive(true);
    BatTatMiniPoker = true;
}

// Puts the window in its starting state: first stake chosen, no spin, no auto play, no exit
// requested, prize texts hidden.
void MiniPokerController::OnEnable() {
    Bind();
    // Comes before the labels, because a jackpot record brings its own stakes and replaces
    // _dsmuccuoc; the labels and the pay table below then show the same stakes as the jackpots.
    if (core::DataJackPotSlot::ListClassJackPotMini.size() > 0)
        UpdateJackPot(core::DataJackPotSlot::ListClassJackPotMini);
    for (size_t i = 0; i < DsLblTienCuoc.size() && i < _dsmuccuoc.size(); ++i)
        if (DsLblTienCuoc[i]) DsLblTienCuoc[i]->SetText(ToolFormat::Format_MoneyBMK(_dsmuccuoc[i]));
    _indexmuccuoc = 0;
    SetBet(0);
    SetJackpot(0);
    EnableSpin(true);
    _dangquay = false;
    if (TxtGiaiThuong) TxtGiaiThuong->node().SetActive(false);
    if (TxtHandType) TxtHandType->node().SetActive(false);
    if (hieuUngTienBay) hieuUngTienBay->node().SetActive(false);
    _dangkythoatvan = false;
    SetShown(BtnThoatNgay, true);
    SetShown(BtnDkThoat, false);
    SetAutoToggle(false);
    SetShown(DenNhapNhay, false);
    SetHuongDan();
    SetLabelCuocHd();
    if (Lblidvan) Lblidvan->SetText("");
}

// The rows are built anew from each history or ranking answer, so none need to be kept while the
// window is disabled.
void MiniPokerController::OnDisable() {
    if (ListLichSu) core::Tool::DestroyAllChild(*ListLichSu);
    if (ListXepHang) core::Tool::DestroyAllChild(*ListXepHang);
}

// ---- stakes and jackpots

void MiniPokerController::ClickMuc(int index) {
    _indexmuccuoc = index;
    SetBet(index);
    SetJackpot(index);
}

void MiniPokerController::SetBet(int index) {
    // Held up around Set so that the toggle's change handler does not call ClickMuc, which would
    // lead straight back here.
    settingToggle_ = true;
    if (static_cast<size_t>(index) < TogCuoc.size() && TogCuoc[index]) TogCuoc[index]->Set(true);
    settingToggle_ = false;
    for (size_t i = 0; i < DsLblTienCuoc.size(); ++i) {
        if (!DsLblTienCuoc[i]) continue;
        // The chosen stake is drawn in full and the others at half opacity: for index 1 the alphas
        // are 0.5, 1 and 0.5.
        DsLblTienCuoc[i]->SetColor({1, 1, 1, static_cast<int>(i) == index ? 1.0f : 0.5f});
    }
}

void MiniPokerController::SetJackpot(int index) {
    // A negative index turns into a huge unsigned value here and fails each bound below. The three
    // lists are checked separately, so missing jackpot amounts still let the stake's name and
    // emblem change.
    const auto i = static_cast<size_t>(index);
    if (LblTenHu && i < _dsmuccuoc.size()) LblTenHu->SetText(ToolFormat::Format_MoneyBMK(_dsmuccuoc[i]));
    if (SpriteHu && i < kJackpotEmblems.size()) SpriteHu->SetSpriteName(kJackpotEmblems[i]);
    if (i < _dsjackpot.size()) TweenJackpotTo(_dsjackpot[i]);
}

// Takes the first record of this game and ignores the rest. The amounts are stored for all stakes
// but only the chosen one is shown; SetJackpot picks up the others when the stake changes.
void MiniPokerController::UpdateJackPot(const std::vector<core::ClassCapNhatJackPotTheoMucCuoc>& list) {
    Bind();
    for (const auto& record : list) {
        if (record.GameId != core::EnumGameId::GMiniPoker) continue;
        _dsmuccuoc = record.MucCuoc;
        _dsjackpot = record.TienJackPot;
        const auto i = static_cast<size_t>(_indexmuccuoc);
        if (i < _dsjackpot.size())
            TweenJackpotTo(_dsjackpot[i]);
        else
            engine::log::Warn("mini poker: {} jackpot amounts, none for stake {}", _dsjackpot.size(), i);
        return;
    }
}

// Counts from the figure on screen, not from the previous target. If 8,000 arrives while a count
// from 1,000 to 5,000 stands at 3,000, the new count runs from 3,000 to 8,000.
void MiniPokerController::TweenJackpotTo(int64_t amount) {
    if (amount == _tweenMoneyHu) return;
    // Both tweens would write _tweenMoneyHu, so the old one has to stop before the new one starts.
    jackpotTween_.Kill();
    jackpotTween_ = engine::Tween::Int64(_tweenMoneyHu, amount, kJackpotTweenSeconds,
                                         [this](int64_t v) {
                                             _tweenMoneyHu = v;
                                             ShowJackpotAmount();
                                         })
                        .Bind(*this)
                        .OnComplete([this, amount] {
                            // Sets the exact target at the end, whatever value the last step
                            // delivered.
                            _tweenMoneyHu = amount;
                            ShowJackpotAmount();
                        });
}

void MiniPokerController::ShowJackpotAmount() {
    if (LblGoldHu) LblGoldHu->SetText(_tweenMoneyHu == 0 ? "0" : ToolFormat::Format_Money(_tweenMoneyHu));
}

// ---- the pay table

std::string MiniPokerController::HandName(int32_t hand) {
    return L(HandNameKey(hand));
}

// Row k shows hand k + 1 with its payout for each of the three stakes. The last row is first
// filled like the others and then overwritten with the jackpot text.
void MiniPokerController::SetHuongDan() {
    const size_t n = ListItemHuongDan.size();
    if (n == 0) return;
    auto payout = [this](size_t stake, size_t hand) -> int64_t {
        // A stake or multiplier that is not there pays 0 in the table instead of being read past
        // the end of its list.
        if (stake >= _dsmuccuoc.size() || hand >= _dsTiLeThuong.size()) return 0;
        // Rounded to the nearest, halves to even: 12.5 pays 12.
        return static_cast<int64_t>(std::nearbyint(static_cast<double>(_dsmuccuoc[stake]) *
                                                   static_cast<double>(_dsTiLeThuong[hand])));
    };
    for (size_t k = 0; k < n; ++k) {
        ItemHuongDanMiniPoker* row = ListItemHuongDan[k];
        // The first row, k = 0, reads multiplier 1 and the ninth, k = 8, reads multiplier 9. With
        // a stake of 1,000 and a multiplier of 2.5 the first column shows 2,500.
        row->SetItem(HandName(static_cast<int32_t>(k + 1)), payout(0, k + 1), payout(1, k + 1),
                     payout(2, k + 1));
        for (ui::Label* label : {row->Txt1, row->Txt2, row->Txt3})
            if (label) label->SetColor(kMiniPokerWhite);
    }
    // The last hand is paid by the jackpot.
    if (n < 2) return;
    for (ui::Label* label :
         {ListItemHuongDan[n - 1]->Txt1, ListItemHuongDan[n - 1]->Txt2, ListItemHuongDan[n - 1]->Txt3}) {
        if (!label) continue;
        label->SetText(L("nohu"));
        label->SetColor(kMiniPokerYellow);
    }
}

void MiniPokerController::SetLabelCuocHd() {
    for (size_t i = 0; i < LabelCuocHd.size() && i < _dsmuccuoc.size(); ++i)
        if (LabelCuocHd[i]) LabelCuocHd[i]->SetText(ToolFormat::Format_Money(_dsmuccuoc[i]));
}

// ---- panels, history and ranking

void MiniPokerController::ShowPanels(bool main, engine::Node* shown) {
    SetScale(Main, main ? 1.0f : 0.0f);
    for (engine::Node* panel : {PanelLichSu, PanelXepHang, PanelTroGiup}) SetShown(panel, panel == shown);
}

// Only sends the request. The panel changes when HistoryMiniPokerResponse arrives, so without an
// answer the player stays on the main view; the ranking works the same way.
void MiniPokerController::ClickLichSu() {
    net::SendToServer::XemLichSuTaiXiu(core::EnumGameId::GMiniPoker);
}

void MiniPokerController::ClickXepHang() {
    net::SendToServer::XemXepHangTaiXiu(core::EnumGameId::GMiniPoker);
}

// The help text is already filled in by OnEnable, so this panel opens without asking the server.
void MiniPokerController::ClickTroGiup() {
    ShowPanels(false, PanelTroGiup);
}

void MiniPokerController::ClickBackMain() {
    ShowPanels(true, nullptr);
}

void MiniPokerController::ClickXemDsNoHu() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(true);
    net::SendToServer::XemDSTrungGiaiJackPot(core::EnumGameId::GMiniPoker);
}

namespace {
// Entry i of a companion list, or the empty value (logged once per answer) when the list is shorter than
// the rows key 1 gives.
template <class T>
T EntryOr(const std::vector<T>& list, size_t i, T empty, bool& shortSeen) {
    if (i < list.size()) return list[i];
    shortSeen = true;
    return empty;
}
}  // namespace

// The ids under key 1 decide the number of rows. The other lists are matched to them by index and
// may be shorter, in which case the row is still shown with empty values.
void MiniPokerController::HistoryMiniPokerResponse(const core::Response& response) {
    Bind();
    ShowPanels(false, PanelLichSu);
    const auto& p = response.parameters;
    const auto ids = p.GetArray<int64_t>(1);
    const auto times = p.GetArray<std::string>(2);
    const auto stakes = p.GetArray<int64_t>(3);
    const auto results = p.GetArray<int64_t>(4);
    std::vector<std::vector<int32_t>> cards;
    // Cards that cannot be parsed leave the list empty, and the rows then appear without cards
    // instead of the whole history being dropped.
    if (auto data =
            core::ParseSlotRecord<core::ArrayResponseData>(p.GetString(5), "mini poker history cards"))
        cards = std::move(data->Mang);
    if (ids.empty()) {
        SetShown(LblKcoLichSu, true);
        return;
    }
    SetShown(LblKcoLichSu, false);
    if (!ListLichSu) return;
    // Clears the rows of the previous answer, which would otherwise lie under the new ones.
    core::Tool::DestroyAllChild(*ListLichSu);
    bool shortSeen = false;
    for (size_t i = 0; i < ids.size(); ++i) {
        engine::Node* row = engine::Resources::Instantiate(ItemLichSuMiniPoker::kTemplate, *ListLichSu);
        auto* item = row ? row->GetComponent<ItemLichSuMiniPoker>() : nullptr;
        // Each row comes from the same template, so if one cannot be made, the loop ends instead
        // of failing again for the rest.
        if (!item) break;
        // Rows run downwards from 140 in steps of 80: the first three stand at 140, 60 and -20.
        row->localPosition = {0, kHistoryTop - kHistoryPitch * static_cast<float>(i), 0};
        item->SetLichSu(static_cast<int>(i), ids[i], EntryOr(times, i, std::string(), shortSeen),
                        EntryOr<int64_t>(stakes, i, 0, shortSeen), EntryOr<int64_t>(results, i, 0, shortSeen),
                        EntryOr(cards, i, std::vector<int32_t>(), shortSeen));
    }
    if (shortSeen)
        engine::log::Warn("mini poker history: {} rows but {} times, {} stakes, {} results, {} card rows",
                          ids.size(), times.size(), stakes.size(), results.size(), cards.size());
    if (ScrollViewLichSu) ScrollViewLichSu->ResetPosition();
    // Set after ResetPosition, so that this offset is the last word on where the list starts.
    ListLichSu->localPosition = {0, -15, 0};
}

// The avatars decide the number of rows, as the ids do for the history; names and amounts may be
// shorter. Ranks follow the order of the answer and start at 1.
void MiniPokerController::RankMiniPokerResponse(const core::Response& response) {
    Bind();
    ShowPanels(false, PanelXepHang);
    const auto& p = response.parameters;
    const auto avatars = p.GetArray<std::string>(1);
    const auto names = p.GetArray<std::string>(2);
    const auto amounts = p.GetArray<int64_t>(3);
    if (avatars.empty()) {
        SetShown(LblKcoXepHang, true);
        return;
    }
    SetShown(LblKcoXepHang, false);
    if (!ListXepHang) return;
    core::Tool::DestroyAllChild(*ListXepHang);
    bool shortSeen = false;
    for (size_t i = 0; i < avatars.size(); ++i) {
        // A row that could not be added ends the list, so the ranks shown have no gap.
        if (!AddRankingRow(*ListXepHang, static_cast<int>(i) + 1, avatars[i],
                           EntryOr(names, i, std::string(), shortSeen),
                           EntryOr<int64_t>(amounts, i, 0, shortSeen)))
            break;
    }
    if (shortSeen)
        engine::log::Warn("mini poker ranking: {} rows but {} names and {} amounts", avatars.size(),
                          names.size(), amounts.size());
    if (ScrollViewXepHang) ScrollViewXepHang->ResetPosition();
}

// ---- closing

void MiniPokerController::Close() {
    if (!_tudong) return HideWindow();
    core::PopupController::Ask({
        .content = L("minipokerautospin"),
        .title = L("thongbao"),
        .showClose = false,
        .textOk = L("dongy"),
        .textCancel = L("BoQua"),
        .onOk =
            [this, alive = LifeToken()] {
                if (!alive.expired()) HideWindow();
            },
        .onCancel = [] {},
    });
}

// Clears the flag behind Shown(), which then reports the window as closed although its node is
// still active. Neither _tudong nor a running spin is changed here.
void MiniPokerController::HideWindow() {
    SetScale(Main, 0);
    if (NhacQuay) NhacQuay->Stop();
    BatTatMiniPoker = false;
}

// Withdraws a requested exit. The two buttons swap together with the flag, so exactly one of them
// is offered; without a current game screen only the banner is left out.
void MiniPokerController::ClickHuyDkThoat() {
    SetShown(BtnThoatNgay, true);
    SetShown(BtnDkThoat, false);
    _dangkythoatvan = false;
    if (auto* screen = table::GameScreenPort::Current()) screen->Banner(L("HuyDKThoatVanSau"));
}

}  // namespace slots
