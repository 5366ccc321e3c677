/*
 * Keeps two parallel views of the three rows, the card objects in _cardGroupItems and their cards
 * in _CcardGroup, and every exchange must change both alike. SetCard3Chi fills them through
 * FillRow; ChangeCards and ClickDoiHaiChi rearrange them. Each of these paths ends in Check3Chi,
 * which gathers the judge's input and passes the verdict to Draw. Player changes are then sent as
 * a draft by GuiLaiBai, while ClickBinhXong leads to the final send, after a question if the foul
 * label is showing. Bind must have found the child objects before any of this, so the entry points
 * call it themselves.
 */
#include "games/maubinh/XepBaiMauBinhController.h"

#include <algorithm>
#include <utility>

#include "core/app/InfoMain.h"
#include "core/popups/PopupController.h"
#include "core/records/Class_LaBai.h"
#include "core/widgets/CloseObject.h"
#include "games/maubinh/DeviceVibration.h"
#include "games/maubinh/MauBinhChiAtBoard.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Toggle.h"
#include "table/CardDragDrop.h"
#include "table/CardScript.h"

namespace maubinh {

namespace {

// Slots per row, front to back. Binding, reserving and the completeness test before the final send
// all use these sizes.
constexpr size_t kSlots[3] = {3, 5, 5};
constexpr engine::Color kWhite{1, 1, 1, 1};

// An empty key means no text, so it skips the lookup and clears the label it is set on.
std::string Text(const std::string& key) {
    return key.empty() ? std::string() : ui::Localization::Get(key);
}

// A row the judge would read: every slot filled with a card of the deck. Others are sent as they stand.
bool Complete(const RowCards& row, size_t slots) {
    return row.size() == slots && std::all_of(row.begin(), row.end(), [](const auto& c) {
               return c && c->Value >= 0 && c->Value <= 51;
           });
}

std::vector<int32_t> Ids(const RowCards& row) {
    std::vector<int32_t> ids;
    ids.reserve(row.size());
    // An empty place is sent as -1 instead of being dropped, so the ids after it keep their slot
    // positions.
    for (const auto& c : row) ids.push_back(c ? c->Value : -1);
    return ids;
}

}  // namespace

XepBaiMauBinhController::XepBaiMauBinhController()
    : XepBaiMauBinhController({MauBinhVariant::Plain, "Xacnhan"}) {}

XepBaiMauBinhController::XepBaiMauBinhController(VariantData data)
    : variant_(data.variant), okKey_(data.okKey) {
    InitSlots();
}

// Copies the variant and its OK key alone. The child pointers, the board and bound_ keep their
// defaults, so a clone binds to the children of its own node and not to those of the panel it was
// copied from.
XepBaiMauBinhController::XepBaiMauBinhController(const XepBaiMauBinhController& other)
    : engine::Component(other), variant_(other.variant_), okKey_(other.okKey_) {
    InitSlots();
}

void XepBaiMauBinhController::InitSlots() {
    // Cards stand 140 apart from x = -280. The front row ends at x = 0 (slot 2: -280 + 280), and
    // the rows of five end at x = 280.
    for (size_t s = 0; s < 3; ++s) poscardchi1[s] = {-280.0f + 140.0f * static_cast<float>(s), 210, 0};
    for (size_t s = 0; s < 5; ++s) {
        poscardchi2[s] = {-280.0f + 140.0f * static_cast<float>(s), 20, 0};
        poscardchi3[s] = {-280.0f + 140.0f * static_cast<float>(s), -170, 0};
    }
    for (size_t r = 0; r < 3; ++r) {
        _cardGroupItems[r].reserve(kSlots[r]);
        _CcardGroup[r].reserve(kSlots[r]);
    }
}

std::unique_ptr<engine::Component> XepBaiMauBinhController::Clone() const {
    // The copy constructor is protected, so std::make_unique could not reach it; new is called
    // from inside the class instead.
    return std::unique_ptr<XepBaiMauBinhController>(new XepBaiMauBinhController(*this));
}

void XepBaiMauBinhController::Awake() {
    Bind();
}

void XepBaiMauBinhController::Bind() {
    // Awake, OnEnable and SetCard3Chi all call this, in whichever order they come. The flag keeps
    // the button and clip handlers from being added twice, which would send each change twice.
    if (bound_) return;
    bound_ = true;
    engine::Node& n = node();
    for (int r = 0; r < 3; ++r) {
        const std::string chi = std::to_string(r + 1);
        _comboNameText[r] = engine::RequireChild<ui::Label>(n, "lblChi" + chi, "Label");
        togChi[r] = engine::RequireChild<ui::Toggle>(n, "togChi" + chi, "Toggle");
        // The toggles only show the verdict; the player changes rows with the cards.
        if (togChi[r]) togChi[r]->SetInteractable(false);
        sprCheckChi[r] = engine::RequireChild<ui::Sprite>(n, "sprCheckChi" + chi, "Sprite");
        auto& items = Items(r);
        items.clear();
        for (size_t s = 0; s < kSlots[r]; ++s) {
            auto* card = engine::RequireChild<table::CardDragDrop>(n, "chi" + chi + "_" + std::to_string(s),
                                                                   "CardDragDrop");
            // A card object that is not found is left out, so the row's list gets shorter and
            // later cards move up one index. FillRow goes by the length of this list, not by
            // kSlots.
            if (!card) continue;
            // Gives the card its way back to this panel, whose ChangeCards override handles an
            // exchange.
            card->arrangecard = this;
            items.push_back(card);
        }
    }
    lblBadarrange = engine::RequireChild<ui::Label>(n, "lblBadarrange", "Label");
    HieuUng_Chi1 = engine::RequireChild<core::CloseObject>(n, "HieuUng_Chi1", "CloseObject");
    HieuUng_Chi2 = engine::RequireChild<core::CloseObject>(n, "HieuUng_Chi2", "CloseObject");
    HieuUng_Chi3 = engine::RequireChild<core::CloseObject>(n, "HieuUng_Chi3", "CloseObject");
    // Effects() reads the three HieuUng_Chi fields, so they have to be assigned before this loop.
    for (core::CloseObject* effect : Effects()) {
        auto* clip = effect ? effect->node().GetComponent<ui::SpriteAnimation>() : nullptr;
        if (!clip) continue;
        // An effect plays once and then gets out of the way of the cards under it.
        clip->loop = false;
        clip->onFinished.Add([effect] { effect->DeactiveGameObject(); });
    }
    if (auto* b = engine::RequireChild<ui::Button>(n, "btnDoiChi", "Button"))
        b->onClick.Add([this] { ClickDoiHaiChi(); });
    if (auto* b = engine::RequireChild<ui::Button>(n, "btnBinhXong", "Button"))
        b->onClick.Add([this] { ClickBinhXong(); });
}

void XepBaiMauBinhController::OnEnable() {
    Bind();
    LaBaiChon.Reset();
    lung = false;
    for (core::CloseObject* effect : Effects())
        if (effect) effect->node().SetActive(false);
}

void XepBaiMauBinhController::OnApplicationPause(bool paused) {
    // Acts on the return from the background, and not while the panel is hidden.
    if (!paused && node().ActiveInHierarchy()) SetLaiViTriBai();
}

std::vector<table::CardDragDrop*>& XepBaiMauBinhController::Items(int row) {
    return row == 0 ? itemchi1 : row == 1 ? itemchi2 : itemchi3;
}

engine::Vec3 XepBaiMauBinhController::Slot(int row, size_t place) const {
    // The front row has its own branch because its array holds three positions, not five. A place
    // outside the row gives the zero vector.
    if (row == 0) return place < poscardchi1.size() ? poscardchi1[place] : engine::Vec3{};
    const auto& slots = row == 1 ? poscardchi2 : poscardchi3;
    return place < slots.size() ? slots[place] : engine::Vec3{};
}

void XepBaiMauBinhController::SetCard3Chi(const std::vector<int32_t>& front,
                                          const std::vector<int32_t>& middle,
                                          const std::vector<int32_t>& back) {
    Bind();
    LaBaiChon.Reset();
    // FillRow appends to shown_, so it is emptied once here, before the first of the three rows,
    // and not inside FillRow.
    shown_.clear();
    FillRow(0, front);
    FillRow(1, middle);
    FillRow(2, back);
    Check3Chi();
}

void XepBaiMauBinhController::FillRow(int row, const std::vector<int32_t>& ids) {
    auto& items = Items(row);
    // A wrong count is logged but still drawn: four ids for five slots give the last slot id -1,
    // and a sixth id is ignored.
    if (ids.size() != items.size())
        engine::log::Warn("Mau Binh row {} given {} cards for {} slots", row, ids.size(), items.size());
    _cardGroupItems[row].clear();
    _CcardGroup[row].clear();
    for (size_t s = 0; s < items.size(); ++s) {
        table::CardDragDrop* item = items[s];
        const int32_t id = s < ids.size() ? ids[s] : -1;
        // One shared object goes into both _CcardGroup and shown_, so ChangeCards can later move
        // that same object instead of making an equal one. The item itself gets a copy of the
        // card's value.
        auto card =
            std::make_shared<core::Class_LaBai>(core::EnumGameId::GPoker, id, static_cast<int32_t>(s));
        item->node().localPosition = Slot(row, s);
        // The card goes to its slot and drops its drag state before it takes the new card, so a
        // drag from the previous arrangement does not carry over.
        item->ResetDrag();
        item->card = *card;
        item->indexGroup = row;
        item->indexCardinGroup = static_cast<int32_t>(s);
        item->SetSpriteName();
        _cardGroupItems[row].emplace_back(item->node().GetComponent<table::CardScript>());
        _CcardGroup[row].push_back(card);
        shown_.emplace_back(item, std::move(card));
    }
}

std::string XepBaiMauBinhController::StringPokerCardType(table::PokerCardType type) {
    return Text(MauBinhRowJudge::StringPokerCardType(type));
}

// Judges the rows as they stand now and draws the result; it sends nothing. The rows remembered by
// the effects are read here, before Draw replaces them with the new ones.
void XepBaiMauBinhController::Check3Chi() {
    RowJudgeInput in;
    in.rows = _CcardGroup;
    const auto effects = Effects();
    for (size_t i = 0; i < 3; ++i)
        if (effects[i]) in.remembered[i] = *effects[i]->_listLaBai;
    in.variant = variant_;
    in.vibrationOn = core::InfoMain::Chedorung;
    // On the plain panel TheBoard() is null, so the judge is told that no board is set and gets
    // None as the instant-win kind.
    MauBinhChiAtBoard* board = TheBoard();
    in.boardSet = board != nullptr;
    in.kieuToiTrang = board ? board->kieuToiTrang() : KieuToiTrangMauBinh::None;
    Draw(MauBinhRowJudge::Judge(in));
}

void XepBaiMauBinhController::Draw(const RowJudgement& j) {
    // Stored for the table to read. The confirm button goes by lblBadarrange, which is switched
    // from the same verdict further down.
    lung = j.lung;
    const auto effects = Effects();
    for (size_t i = 0; i < 3; ++i) {
        const RowView& view = j.rows[i];
        if (_comboNameText[i]) _comboNameText[i]->SetText(Text(view.textKey));
        if (togChi[i]) togChi[i]->Set(view.toggle);
        if (sprCheckChi[i]) {
            sprCheckChi[i]->SetSpriteName(view.markOk ? "checktoogle" : "false");
            sprCheckChi[i]->MakePixelPerfect();
        }
        // Both states of the border and the tint are written for each card, so marks from the
        // previous verdict disappear without a separate reset.
        const auto& row = _cardGroupItems[i];
        for (size_t s = 0; s < row.size(); ++s) {
            table::CardScript* script = row[s].Get();
            if (!script) continue;
            const bool bordered = std::find(view.borderedSlots.begin(), view.borderedSlots.end(),
                                            static_cast<int>(s)) != view.borderedSlots.end();
            if (script->vienbai) script->vienbai->SetActive(bordered);
            if (script->Background) script->Background->SetColor(view.tinted ? kBlamedTint : kWhite);
            if (auto* drag = script->node().GetComponent<table::CardDragDrop>())
                drag->SetColliderEnabled(true);
        }
    }
    if (lblBadarrange) lblBadarrange->node().SetActive(j.lung);
    if (j.vibrate) DeviceVibration::Vibrate();
    // Each effect is started if the verdict asks for it, and then given the row to remember for
    // the next Check3Chi.
    for (size_t i = 0; i < 3; ++i) {
        if (j.rows[i].playEffect) PlayEffect(effects[i]);
        if (effects[i]) effects[i]->CapNhapListLaBai(std::make_shared<RowCards>(j.remember[i]));
    }
    if (MauBinhChiAtBoard* board = TheBoard(); j.offer.call && board)
        board->ActiveBaoBinh(j.offer.show, Text(j.offer.textKey), j.offer.kind);
}

void XepBaiMauBinhController::PlayEffect(core::CloseObject* effect) {
    if (!effect) return;
    // The node is switched on first, because the finished handler added in Bind switches it off
    // after each run. The clip is then rewound so that it plays from its first frame.
    effect->node().SetActive(true);
    if (auto* clip = effect->node().GetComponent<ui::SpriteAnimation>()) {
        clip->ResetToBeginning();
        clip->Play();
    }
}

// Expects the two cards to carry their new row and slot already: each card is written to the place
// its own indexes name. If a now says row 1, slot 2, its script and card go to index 2 of the
// middle row. With the old indexes the call would rewrite the same arrangement.
void XepBaiMauBinhController::ChangeCards(table::CardDragDrop* a, table::CardDragDrop* b) {
    if (!a || !b) return;
    // Both places are checked before either is written, so a bad index leaves the rows as they
    // were and sends nothing.
    for (table::CardDragDrop* x : {a, b}) {
        const int r = x->indexGroup, s = x->indexCardinGroup;
        if (r < 0 || r > 2 || s < 0 || static_cast<size_t>(s) >= _CcardGroup[r].size() ||
            static_cast<size_t>(s) >= _cardGroupItems[r].size()) {
            engine::log::Error("Mau Binh card {} names no slot (row {}, slot {})", x->node().Path(), r, s);
            return;
        }
    }
    for (table::CardDragDrop* x : {a, b}) {
        // Takes the shared object stored by FillRow, so the card keeps its identity when it moves.
        // A card object that is not listed gets a new one from its own value.
        auto it = std::find_if(shown_.begin(), shown_.end(), [x](const auto& p) { return p.first == x; });
        std::shared_ptr<core::Class_LaBai> card =
            it != shown_.end() ? it->second : std::make_shared<core::Class_LaBai>(x->card);
        _cardGroupItems[x->indexGroup][x->indexCardinGroup] = x->node().GetComponent<table::CardScript>();
        _CcardGroup[x->indexGroup][x->indexCardinGroup] = std::move(card);
    }
    Check3Chi();
    GuiLaiBai();
}

void XepBaiMauBinhController::ClickDoiHaiChi() {
    // Whole rows change places, so each card keeps its slot number and just its row index and
    // position need updating. The itemchi lists stay as they were bound; the next FillRow gives
    // their objects fresh indexes and positions.
    std::swap(_CcardGroup[1], _CcardGroup[2]);
    std::swap(_cardGroupItems[1], _cardGroupItems[2]);
    for (int r = 1; r <= 2; ++r) {
        const auto& row = _cardGroupItems[r];
        for (size_t i = 0; i < row.size(); ++i) {
            table::CardScript* script = row[i].Get();
            auto* drag = script ? script->node().GetComponent<table::CardDragDrop>() : nullptr;
            if (!drag) continue;
            drag->indexGroup = r;
            drag->node().localPosition = Slot(r, i);
        }
    }
    Check3Chi();
    GuiLaiBai();
}

void XepBaiMauBinhController::ClickBinhXong() {
    // A foul is recognised by the label that Draw shows or hides. Without a foul, or without that
    // label, the final arrangement goes out at once.
    if (!lblBadarrange || !lblBadarrange->node().ActiveSelf()) {
        GuiXepXong();
        return;
    }
    // The popup may still be open when the panel is gone. The reference is tested in the callback,
    // so a late answer then does nothing. Cancelling has no callback and leaves the arrangement as
    // it is.
    engine::Ref<XepBaiMauBinhController> self(this);
    core::PopupController::Ask({.content = Text("binhlung"),
                                .title = Text("nhacnho"),
                                .showClose = true,
                                .textOk = Text(okKey_),
                                .textCancel = Text("xeplai"),
                                .onOk =
                                    [self] {
                                        if (self) self->GuiXepXong();
                                    },
                                .onCancel = nullptr});
}

void XepBaiMauBinhController::GuiLaiBai() {
    Send(false);
}

void XepBaiMauBinhController::GuiXepXong() {
    // With a board, the player's instant-win kind is set back to None before the normal
    // arrangement goes out. If no seat matches, that is logged and the arrangement is still sent.
    if (MauBinhChiAtBoard* board = TheBoard();
        board && !board->SetKieuToiTrangMauBinh(core::InfoMain::Uid, KieuToiTrangMauBinh::None))
        engine::log::Warn("Mau Binh ChiAt: no seat of the table holds the player {}", core::InfoMain::Uid);
    Send(true);
}

void XepBaiMauBinhController::Send(bool final) {
    std::array<std::vector<int32_t>, 3> rows;
    for (size_t r = 0; r < 3; ++r) {
        // Only complete rows are ordered: the order reads the hand, which a row with a hole does not have.
        rows[r] =
            final && Complete(_CcardGroup[r], kSlots[r]) ? SapXepChiGui(_CcardGroup[r]) : Ids(_CcardGroup[r]);
    }
    net::SendToServer::XepBaiMauBinh(final, rows[0], rows[1], rows[2]);
}

std::vector<int32_t> XepBaiMauBinhController::SapXepChiGui(const RowCards& cards) {
    table::ListLaBai row;
    row.reserve(cards.size());
    // The judge takes cards by value, so the shared objects are copied. The order affects the ids
    // sent and leaves the rows on the panel alone.
    for (const auto& c : cards)
        if (c) row.push_back(*c);
    return MauBinhRowJudge::SapXepChiGui(row);
}

// Restores positions and drag state from the current rows and forgets the chosen card. The
// arrangement does not change, so nothing is judged or sent.
void XepBaiMauBinhController::SetLaiViTriBai() {
    LaBaiChon.Reset();
    for (int r = 0; r < 3; ++r) {
        const auto& row = _cardGroupItems[r];
        for (size_t i = 0; i < row.size(); ++i) {
            table::CardScript* script = row[i].Get();
            auto* drag = script ? script->node().GetComponent<table::CardDragDrop>() : nullptr;
            if (!drag) continue;
            drag->node().localPosition = Slot(r, i);
            drag->ResetDrag();
        }
    }
}

}  // namespace maubinh
