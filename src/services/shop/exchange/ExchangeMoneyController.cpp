/*
 * Runs the exchange panel: showing it asks the server for denominations and channels, whose answer
 * fills two grids, and the player then goes through three steps to Send. The rows hold a pointer
 * back to the panel, and the choices live in IdMenhGia, IdBank and YCNhapSDT, which outlast the
 * rows. One flag, waitingForAnswer_, allows a single exchange at a time; it is set by Send and
 * cleared by the answer or by a new showing. Each answer handler binds the parts first and takes
 * down the loading indicator.
 */
#include "services/shop/exchange/ExchangeMoneyController.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "core/app/GlobalController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "core/ports/HallPanels.h"
#include "net/send/ExchangeContacts.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "services/shop/exchange/Item_Bank.h"
#include "services/shop/exchange/Item_PriceExchange.h"

namespace shop {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kCheckToast = 1.0f;

std::string L(const char* key) {
    return ui::Localization::Get(key);
}
constexpr const char* Key(const char* key) {
    return key;
}

void Loading(bool show) {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(show);
}

// Accepts null, so a part that was not found is skipped and the rest of the panel still works.
void Show(engine::Node* node, bool show) {
    if (node) node->SetActive(show);
}

// Result of an exchange request (key 1 of answer 221).
enum class PhanHoiDoiThecao : uint8_t {
    Ok = 0,
    ChoDuyet = 1,
    KhongDuTien = 2,
    KhongTonTai = 3,
    VuotQuaSLDoi = 4,
    TaiKhoanChuaKichHoat = 5,
    TaiKhoanKhongHopLe = 6,
    YeuCauNap = 7,
};

// The refusals whose text is a key of its own; Ok, ChoDuyet and YeuCauNap fill a format instead.
const char* RefusalKey(PhanHoiDoiThecao result) {
    switch (result) {
        case PhanHoiDoiThecao::KhongDuTien:
            return Key("khongducoin");
        case PhanHoiDoiThecao::KhongTonTai:
            return Key("GDDoiKhongTonTai");
        case PhanHoiDoiThecao::VuotQuaSLDoi:
            return Key("vuotquasoluongdoitopup");
        case PhanHoiDoiThecao::TaiKhoanChuaKichHoat:
            return Key("noidungkichhoattkdoithuong");
        case PhanHoiDoiThecao::TaiKhoanKhongHopLe:
            return Key("taikhoankhonghopletopup");
        default:
            // Any result this client does not know must not leave an earlier text (a success) in place.
            return Key("CHUARONGUYENNHAN");
    }
}

// The amount to top up (key 2 of result 7): a number of any width, read as a float, written without an
// exponent so that 10,000,000 reads as the player would type it.
std::string AmountToTopUp(const linklib::Params& p) {
    // A value that does not read as a double is tried as a 64-bit integer; if both fail the amount
    // becomes 0 and the text is still shown.
    const linklib::Value* v = p.Find(2);
    std::optional<double> amount = v ? v->As<double>() : std::nullopt;
    if (!amount && v) {
        if (auto whole = v->As<int64_t>()) amount = static_cast<double>(*whole);
    }
    if (!amount) {
        engine::log::Warn("exchange: answer 221 asks for a top-up without an amount under key 2");
        amount = 0;
    }
    const float value = static_cast<float>(*amount);
    // The limit of 1e15 keeps the cast to int64_t in range. Whole values such as 10000000 are
    // written as plain digits, while a fraction such as 2.5, or a value that is not finite, takes
    // the general format below.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
        return fmt::format("{}", static_cast<int64_t>(value));
    return fmt::format("{}", value);
}

// A companion array of an answer that lists one entry per id: a missing or short one gives the default
// for the entries past its end, so that no row reads outside it.
template <class T>
std::vector<T> Companion(const linklib::Params& p, uint8_t key, size_t count, const char* what) {
    std::vector<T> values;
    if (const linklib::Value* v = p.Find(key)) {
        if (auto read = v->As<std::vector<T>>())
            values = std::move(*read);
        else
            engine::log::Warn("exchange: answer 220 key {} ({}) is of another type; defaults used", key,
                              what);
    } else if (count > 0) {
        engine::log::Warn("exchange: answer 220 has no key {} ({}); defaults used", key, what);
    }
    // With 5 ids and 3 texts, two empty texts are added; numbers are filled with 0 and flags with
    // false. A longer array is left as it is, since callers read only up to the number of ids.
    if (values.size() < count) {
        if (!values.empty())
            engine::log::Warn("exchange: answer 220 key {} ({}) has {} entries for {}; defaults for the rest",
                              key, what, values.size(), count);
        values.resize(count);
    }
    return values;
}

void Reposition(engine::Node* grid) {
    if (auto* g = grid ? grid->GetComponent<ui::Grid>() : nullptr) g->Reposition();
}

// The live copies under a grid, with their item component.
template <class Item>
std::vector<Item*> LiveItems(engine::Node* grid) {
    std::vector<Item*> items;
    if (!grid) return items;
    // A destroyed row can still be a child of the grid for a while. KeepChoicesShown runs right
    // after the grids are refilled, so without this test it could pick a row of the old list.
    for (const auto& child : grid->Children())
        if (!child->PendingDestroy())
            if (auto* item = child->GetComponent<Item>()) items.push_back(item);
    return items;
}

}  // namespace

void ExchangeMoneyController::Register() {
    engine::ComponentFactory::Register<ExchangeMoneyController>("ExchangeMoneyController");
}

void ExchangeMoneyController::Open() {
    auto* hall = core::HallScreenPort::Current();
    if (!hall || !hall->CanOpenPanelDoiThuong()) return;
    // Raised before the panel is activated, because activation sends the request for the lists;
    // the answer to it takes the indicator down.
    Loading(true);
    hall->ActivePanelDoiThuong(true);
}

void ExchangeMoneyController::Awake() {
    Bind();
}

// Finds the parts by path and attaches the handlers, once in the panel's life. A second run would
// add each handler again, and one tap would then act twice.
void ExchangeMoneyController::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::Node& n = node();
    TabDoiThuong = engine::RequireNode(n, "TabDoiThuong");
    TabLichSuDoi = engine::RequireNode(n, "TabLichSuDoi");
    ContentDoiThuong = engine::RequireNode(n, "TabDoiThuong/ContentDoiThuong");
    PopupThongBao = engine::RequireNode(n, "TabDoiThuong/PopupThongBao");
    LabelThongBao = engine::RequireChild<ui::Label>(n, "TabDoiThuong/PopupThongBao/LabelThongBao", "Label");
    Step1 = engine::RequireNode(n, "TabDoiThuong/ContentDoiThuong/Step1");
    Step2 = engine::RequireNode(n, "TabDoiThuong/ContentDoiThuong/Step2");
    Step3 = engine::RequireNode(n, "TabDoiThuong/ContentDoiThuong/Step3");
    GridMenhGia = engine::RequireNode(n, "TabDoiThuong/ContentDoiThuong/Step1/GridMenhGia");
    BtnNextBuoc1 = engine::RequireNode(n, "TabDoiThuong/ContentDoiThuong/Step1/BtnNextBuoc1");
    GridThanhToan = engine::RequireNode(n, "TabDoiThuong/ContentDoiThuong/Step2/GridThanhToan");
    accountRow = engine::RequireNode(n, "TabDoiThuong/ContentDoiThuong/Step3/accountRow");
    phoneRow = engine::RequireNode(n, "TabDoiThuong/ContentDoiThuong/Step3/phoneRow");
    InputAccount = engine::RequireChild<ui::Input>(
        n, "TabDoiThuong/ContentDoiThuong/Step3/accountRow/InputAccount", "Input");
    InputPhone = engine::RequireChild<ui::Input>(n, "TabDoiThuong/ContentDoiThuong/Step3/phoneRow/InputPhone",
                                                 "Input");
    GridLichSuDoi = engine::RequireNode(n, "TabLichSuDoi/GridLichSuDoi");
    ChuaCoLichSuDoi = engine::RequireNode(n, "TabLichSuDoi/ChuaCoLichSuDoi");
    lblTrangNhanThuong = engine::RequireChild<ui::Label>(n, "TabLichSuDoi/lblTrangNhanThuong", "Label");
    ToggleDoiThuong = engine::RequireChild<ui::Toggle>(n, "ToggleDoiThuong", "Toggle");
    ToggleDanhSachDoi = engine::RequireChild<ui::Toggle>(n, "ToggleDanhSachDoi", "Toggle");
    if (ToggleDoiThuong) ToggleDoiThuong->onChange.Add([this](bool on) { OnValueChangeDoi(on); });
    if (ToggleDanhSachDoi) ToggleDanhSachDoi->onChange.Add([this](bool on) { OnValueChangeDanhSachDoi(on); });

    // Paths are relative to the panel's node and must match the layout; a button that is not found
    // is left out of the wiring.
    const std::pair<const char*, void (ExchangeMoneyController::*)()> buttons[] = {
        {"btnClose", &ExchangeMoneyController::Close},
        {"TabDoiThuong/ContentDoiThuong/Step1/BtnNextBuoc1", &ExchangeMoneyController::NextStep1},
        {"TabDoiThuong/ContentDoiThuong/Step2/btnBack", &ExchangeMoneyController::BackStep2},
        {"TabDoiThuong/ContentDoiThuong/Step2/btnNext", &ExchangeMoneyController::NextStep2},
        {"TabDoiThuong/ContentDoiThuong/Step3/btnBack", &ExchangeMoneyController::BackStep3},
        {"TabDoiThuong/ContentDoiThuong/Step3/btnSend", &ExchangeMoneyController::Send},
        {"TabDoiThuong/PopupThongBao/btnDong", &ExchangeMoneyController::ClosePopup},
        {"TabLichSuDoi/btnTrangTiep", &ExchangeMoneyController::ClickTrangTiep},
        {"TabLichSuDoi/btnTrangSau", &ExchangeMoneyController::ClickTrangSau},
    };
    // The init-capture copies the method pointer into the handler; before C++20 a structured
    // binding cannot be captured by its plain name.
    for (const auto& [path, click] : buttons)
        if (auto* b = engine::RequireChild<ui::Button>(n, path, "Button"))
            b->onClick.Add([this, click = click] { (this->*click)(); });
}

// ---- showing and the tabs ----

void ExchangeMoneyController::OnEnable() {
    Bind();
    // A showing is a new start: an exchange whose answer never came (a lost link) does not lock this one.
    waitingForAnswer_ = false;
    // The pages and steps are set explicitly below, so they come out right whether or not setting
    // a toggle raises its change handler.
    if (ToggleDoiThuong) ToggleDoiThuong->Set(true);
    if (ToggleDanhSachDoi) ToggleDanhSachDoi->Set(false);
    ShowTabPages();
    Show(ContentDoiThuong, true);
    Show(PopupThongBao, false);
    ShowStep1Only();
    // The choices are not cleared on showing; they are checked against the new lists when this
    // request is answered.
    net::SendToServer::LayPhuongThucDoiTien();
}

// Reads both toggles instead of taking a parameter, so a call from either handler brings both
// pages in line. A missing toggle hides its page.
void ExchangeMoneyController::ShowTabPages() {
    Show(TabDoiThuong, ToggleDoiThuong && ToggleDoiThuong->Value());
    Show(TabLichSuDoi, ToggleDanhSachDoi && ToggleDanhSachDoi->Value());
}

void ExchangeMoneyController::ShowStep1Only() {
    Show(Step1, true);
    // Only ever disables: with a choice already made, the button keeps the state it has.
    if (IdMenhGia.empty()) SetNextStep1(false);
    Show(Step2, false);
    Show(Step3, false);
}

// Switching the tab off changes the pages alone; switching it on also returns to step 1, while the
// choices made so far are kept.
void ExchangeMoneyController::OnValueChangeDoi(bool on) {
    ShowTabPages();
    if (on) ShowStep1Only();
}

void ExchangeMoneyController::OnValueChangeDanhSachDoi(bool on) {
    ShowTabPages();
    // Opening the tab starts at the first page again, whichever page was shown before.
    if (on) AskHistoryPage(0);
}

void ExchangeMoneyController::SetNextStep1(bool enabled) {
    if (!BtnNextBuoc1) return;
    if (auto* button = BtnNextBuoc1->GetComponent<ui::Button>()) button->SetColliderEnabled(enabled);
    if (auto* sprite = BtnNextBuoc1->GetComponent<ui::Sprite>()) sprite->SetColor(enabled ? kWhite : kGrey);
}

// ---- the steps ----

void ExchangeMoneyController::NextStep1() {
    // Does not check for a denomination itself: the button is disabled while none is chosen, and
    // ValidateInput checks again before sending.
    Show(Step1, false);
    Show(Step2, true);
}

void ExchangeMoneyController::BackStep2() {
    Show(Step1, true);
    if (!IdMenhGia.empty()) SetNextStep1(true);
    Show(Step2, false);
}

// Moves on even when no channel is chosen; ValidateInput refuses that later. Both fields are
// overwritten with the contacts kept for IdBank, so text typed in step 3 but not sent is replaced
// on going back and forward again.
void ExchangeMoneyController::NextStep2() {
    Show(Step2, false);
    Show(Step3, true);
    Show(phoneRow, YCNhapSDT);
    if (InputPhone) InputPhone->SetValue(net::ExchangeContacts::Phone(IdBank));
    if (InputAccount) InputAccount->SetValue(net::ExchangeContacts::Account(IdBank));
}

void ExchangeMoneyController::BackStep3() {
    Show(Step2, true);
    Show(Step3, false);
}

void ExchangeMoneyController::Close() {
    node().SetActive(false);
}

bool ExchangeMoneyController::ValidateInput() {
    const auto refuse = [](const char* key) {
        core::Tool::SetMessage(ui::Localization::Get(key), kCheckToast);
        return false;
    };
    // The checks follow the order of the steps, so the toast names the earliest thing missing. The
    // phone comes last, and only for a channel that asks for it.
    if (IdMenhGia.empty()) return refuse(Key("chuachonmenhgiatopup"));
    if (IdBank.empty()) return refuse(Key("validatebankaccounttopup"));
    if (!InputAccount || InputAccount->Value().empty()) return refuse(Key("validatetentaikhoanbanktopup"));
    if (YCNhapSDT)
        return InputPhone && core::Tool::Accepted(core::ToolFormat::ValidatePhoneNumber(InputPhone->Value()));
    // NextStep2 may have filled the field although its row is hidden. It is emptied here because
    // Send reads it whatever the channel, and the number would otherwise go to a channel that does
    // not ask for one.
    if (InputPhone) InputPhone->SetValue("");
    return true;
}

void ExchangeMoneyController::Send() {
    Bind();
    // A second tap while the first exchange is on its way would be a second exchange of the player's gold.
    if (waitingForAnswer_) return;
    if (!ValidateInput()) return;
    // Set only after the inputs pass, so a refused attempt does not lock the button until an
    // answer that would never come.
    waitingForAnswer_ = true;
    Loading(true);
    // The request keeps the phone and the account for this channel (sealed) before it goes.
    net::SendToServer::DoiTien(IdMenhGia, IdBank, "", InputPhone ? InputPhone->Value() : std::string(),
                               InputAccount ? InputAccount->Value() : std::string(), "");
}

// ---- the answers ----

void ExchangeMoneyController::ResponseLayPhuongThucDoiTien(const core::Response& response) {
    // The order matters: both grids must hold the new rows before KeepChoicesShown looks for the
    // old choices among them, and the layout is asked for once everything is in place.
    Bind();
    FillDenominations(response);
    FillChannels(response);
    KeepChoicesShown();
    LayoutGridsLater();
    Loading(false);
}

void ExchangeMoneyController::FillDenominations(const core::Response& response) {
    const linklib::Params& p = response.parameters;
    // Keys 1, 2 and 3 are parallel lists: id, text and price at one index make one row.
    const auto ids = p.GetArray<std::string>(1);
    const auto texts = Companion<std::string>(p, 2, ids.size(), "denomination texts");
    const auto prices = Companion<int64_t>(p, 3, ids.size(), "denomination prices");
    // Tested after the lists are read, so a malformed answer is logged even when the grid is
    // missing.
    if (!GridMenhGia) return;
    core::Tool::DestroyAllChild(*GridMenhGia);
    for (size_t i = 0; i < ids.size(); ++i) {
        engine::Node* copy = engine::Resources::Instantiate("ItemDoiThuong", *GridMenhGia);
        auto* item = copy ? copy->GetComponent<Item_PriceExchange>() : nullptr;
        if (!item) break;
        item->owner = this;
        // The owner is in place by the time Init runs, and the last argument is true for the first
        // row alone.
        item->Init(ids[i], texts[i], prices[i], i == 0);
    }
}

void ExchangeMoneyController::FillChannels(const core::Response& response) {
    const linklib::Params& p = response.parameters;
    // Keys 4 to 7 are parallel in the same way. A missing phone flag counts as false: with 3
    // channels and 2 flags, the third is shown as not asking for a phone.
    const auto ids = p.GetArray<std::string>(4);
    const auto names = Companion<std::string>(p, 5, ids.size(), "channel names");
    const auto icons = Companion<std::string>(p, 6, ids.size(), "channel icons");
    const auto phones = Companion<bool>(p, 7, ids.size(), "channel phone flags");
    if (!GridThanhToan) return;
    core::Tool::DestroyAllChild(*GridThanhToan);
    for (size_t j = 0; j < ids.size(); ++j) {
        engine::Node* copy = engine::Resources::Instantiate("ItemKenhThanhToan", *GridThanhToan);
        auto* item = copy ? copy->GetComponent<Item_Bank>() : nullptr;
        if (!item) break;
        item->owner = this;
        item->Init(ids[j], names[j], icons[j], phones[j]);
    }
}

// The choices outlive the lists, but a choice must be one the player sees chosen: a denomination no longer
// offered, or no longer affordable, is dropped, and a channel still offered is shown chosen again (with its
// phone flag of this list); one no longer offered is dropped.
void ExchangeMoneyController::KeepChoicesShown() {
    // Rows are new objects after each answer, so the choice is found again by its id, never by a
    // kept pointer.
    if (!IdMenhGia.empty()) {
        Item_PriceExchange* kept = nullptr;
        for (auto* item : LiveItems<Item_PriceExchange>(GridMenhGia))
            if (item->Id == IdMenhGia && item->Available()) kept = item;
        if (!kept) {
            IdMenhGia.clear();
            // The button goes with the choice; left enabled, it would lead to step 2 without a
            // denomination.
            SetNextStep1(false);
        } else if (kept->ToggleDoi && !kept->ToggleDoi->Value()) {
            kept->ToggleDoi->Set(true);
        }
    }
    if (!IdBank.empty()) {
        Item_Bank* kept = nullptr;
        for (auto* item : LiveItems<Item_Bank>(GridThanhToan))
            if (item->Id == IdBank) kept = item;
        // No button is disabled here, unlike for the denomination: an empty IdBank is caught by
        // ValidateInput when the player sends.
        if (!kept)
            IdBank.clear();
        else if (kept->Toggle && !kept->Toggle->Value())
            kept->Toggle->Set(true);
    }
}

// Shared by the lists and the history, so it goes over all three grids; Reposition passes over one
// that is missing. The short delay puts the layout after the current handler has finished changing
// the rows.
void ExchangeMoneyController::LayoutGridsLater() {
    Invoke("LayoutGrids", 0.01, [this] {
        Reposition(GridThanhToan);
        Reposition(GridMenhGia);
        Reposition(GridLichSuDoi);
    });
}

void ExchangeMoneyController::ResponseDoiTien(const core::Response& response) {
    Bind();
    // The lock and the indicator are released before the result is read, so an unknown result or a
    // missing label cannot leave the panel stuck.
    waitingForAnswer_ = false;
    Loading(false);
    Show(ContentDoiThuong, false);
    Show(PopupThongBao, true);
    if (!LabelThongBao) return;
    const linklib::Params& p = response.parameters;
    // Without key 1 the value is 0xff, which matches no named result and so ends in the default
    // text of RefusalKey. The enum has a fixed byte type, so any byte may be cast to it.
    const auto result = static_cast<PhanHoiDoiThecao>(p.GetByte(1, 0xff));
    switch (result) {
        case PhanHoiDoiThecao::Ok:
        case PhanHoiDoiThecao::ChoDuyet:
            // Key 2 is read as text for these two results, but as a number for YeuCauNap.
            LabelThongBao->SetText(ui::Localization::Format(L("yeucaudoithuong"), p.GetString(2)));
            break;
        case PhanHoiDoiThecao::YeuCauNap:
            LabelThongBao->SetText(ui::Localization::Format(L("yeucaunap"), AmountToTopUp(p)));
            break;
        default:
            LabelThongBao->SetKey(RefusalKey(result));
            break;
    }
}

// Leaves the popup for the history tab, not for the steps. The content is shown again first,
// although its tab is being switched off, so that it is there when the player returns.
void ExchangeMoneyController::ClosePopup() {
    Show(ContentDoiThuong, true);
    Show(PopupThongBao, false);
    if (ToggleDoiThuong) ToggleDoiThuong->Set(false);
    if (ToggleDanhSachDoi) ToggleDanhSachDoi->Set(true);
}

// Takes nothing from the answer; it only ends the loading indicator.
void ExchangeMoneyController::ThietLapChiTietDoiThuong(const core::Response& /*response*/) {
    Loading(false);
}

}  // namespace shop
