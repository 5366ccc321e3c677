/*
 * Keeps two parallel lists per group, the card objects and the card values by slot, and derives
 * both the points shown and the message sent from them. SetListCards fills the lists; an exchange
 * reaches ChangeCards, which rewrites two slots, redraws and sends a draft; the confirm button
 * sends the same lists as final. The parts are bound once, by whichever of Awake, OnEnable and
 * SetListCards runs first. Card objects travel between slots, so being empty belongs to the
 * object, through empty_, and not to the slot.
 */
#include "games/boogyi/PanelArrangeBoogyi.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "games/boogyi/BoogyiPoints.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "table/CardDragDrop.h"
#include "table/CardScript.h"

namespace boogyi {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};

// "Diem" with the points in its "{0}", literally: the table's text is never read as a format.
std::string PointsText(int32_t points) {
    return ui::Localization::FormatArgs(ui::Localization::Get("Diem"), {std::to_string(points)});
}

// Upper case of the Latin letters only: the bytes of other scripts pass through whole.
std::string Upper(std::string text) {
    // Where char is signed, a UTF-8 byte such as 0xC4 is negative and would pass a plain "< 0x80"
    // test; the cast makes it 196, so it is left alone.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x80)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

PanelArrangeBoogyi::PanelArrangeBoogyi() {
    for (size_t g = 0; g < 2; ++g) {
        CardGroupItems[g].reserve(kSlots[g]);
        ClassCardGroup[g].reserve(kSlots[g]);
    }
}

// Copies only the component base. The part pointers, the lists and bound_ start fresh, so a clone
// binds to the children of its own node and not to those of the template.
PanelArrangeBoogyi::PanelArrangeBoogyi(const PanelArrangeBoogyi& other) : engine::Component(other) {}

std::unique_ptr<engine::Component> PanelArrangeBoogyi::Clone() const {
    return std::unique_ptr<PanelArrangeBoogyi>(new PanelArrangeBoogyi(*this));
}

void PanelArrangeBoogyi::Awake() {
    Bind();
}

void PanelArrangeBoogyi::OnEnable() {
    Bind();
    LaBaiChon.Reset();
}

void PanelArrangeBoogyi::Bind() {
    // A second pass would add another click handler to the confirm button, and one press would
    // then send the final arrangement twice.
    if (bound_) return;
    bound_ = true;
    engine::Node& n = node();
    for (size_t g = 0; g < 2; ++g) {
        const std::string i = std::to_string(g);
        ToggleGroup[g] = engine::RequireChild<ui::Toggle>(n, "ToggleGroup" + i, "Toggle");
        // The toggles only show the mark; the player changes the groups with the cards.
        if (ToggleGroup[g]) ToggleGroup[g]->SetInteractable(false);
        sprCheckChi[g] = engine::RequireChild<ui::Sprite>(n, "sprCheckChi" + i, "Sprite");
        for (size_t s = 0; s < kSlots[g]; ++s) {
            auto* card = engine::RequireChild<table::CardDragDrop>(
                n, "group" + std::to_string(g + 1) + "_" + std::to_string(s), "CardDragDrop");
            // The card reports its exchanges to this panel through arrangecard.
            if (card) card->arrangecard = this;
            (g == 0 ? ItemGroup1[s] : ItemGroup2[s]) = card;
        }
    }
    LblChi0 = engine::RequireChild<ui::Label>(n, "LblChi0", "Label");
    LblChi1 = engine::RequireChild<ui::Label>(n, "LblChi1", "Label");
    if (auto* b = engine::RequireChild<ui::Button>(n, "btnXacNhan", "Button"))
        b->onClick.Add([this] { XacNhanGuiBai(); });
}

// Missing cards are left out and the rest close up: without "group1_1", the card "group1_2" comes
// second and FillGroup puts it in slot 1.
std::vector<table::CardDragDrop*> PanelArrangeBoogyi::Items(size_t group) const {
    std::vector<table::CardDragDrop*> items;
    if (group == 0) {
        for (table::CardDragDrop* c : ItemGroup1)
            if (c) items.push_back(c);
    } else {
        for (table::CardDragDrop* c : ItemGroup2)
            if (c) items.push_back(c);
    }
    return items;
}

engine::Vec3 PanelArrangeBoogyi::Place(size_t group, size_t slot) const {
    if (group == 0) return slot < _posGroup1.size() ? _posGroup1[slot] : engine::Vec3{};
    return slot < _posGroup2.size() ? _posGroup2[slot] : engine::Vec3{};
}

void PanelArrangeBoogyi::SetListCards(const std::vector<int32_t>& group1,
                                      const std::vector<int32_t>& group2) {
    Bind();
    LaBaiChon.Reset();
    // Cleared once for both groups, because each FillGroup call appends to it.
    empty_.clear();
    FillGroup(0, group1);
    FillGroup(1, group2);
    CalculatorHands();
}

void PanelArrangeBoogyi::FillGroup(size_t group, const std::vector<int32_t>& ids) {
    const auto items = Items(group);
    // A wrong count is only logged. Of four ids for the group of three the last is not used; with
    // two ids the third card gets the id -1 and joins empty_.
    if (ids.size() != kSlots[group])
        engine::log::Warn("boogyi: arranging group {} given {} cards for {} slots", group, ids.size(),
                          kSlots[group]);
    CardGroupItems[group].clear();
    ClassCardGroup[group].clear();
    for (size_t s = 0; s < items.size(); ++s) {
        table::CardDragDrop* item = items[s];
        const bool given = s < ids.size();
        if (!given) empty_.push_back(item);
        const core::Class_LaBai record(core::EnumGameId::GPoker, given ? ids[s] : -1,
                                       static_cast<int32_t>(s));
        // Position, record and indexes are all set anew, because earlier exchanges may have left
        // the object in another slot or group.
        item->node().localPosition = Place(group, s);
        item->ResetDrag();
        item->card = record;
        item->indexGroup = static_cast<int32_t>(group);
        item->indexCardinGroup = static_cast<int32_t>(s);
        item->SetSpriteName();
        CardGroupItems[group].emplace_back(item->node().GetComponent<table::CardScript>());
        ClassCardGroup[group].push_back(record);
    }
}

// Only the group of three decides the marks: its tens flag is shown on both groups, whatever the
// group of two holds.
void PanelArrangeBoogyi::CalculatorHands() {
    const GroupPoints three = PointsOf(ClassCardGroup[0]);
    const GroupPoints two = PointsOf(ClassCardGroup[1]);
    if (LblChi0) LblChi0->SetText(PointsText(three.points));
    if (LblChi1) LblChi1->SetText(Upper(PointsText(two.points)));
    SetCheckChi(three.tens);
}

void PanelArrangeBoogyi::SetCheckChi(bool marked) {
    for (size_t g = 0; g < 2; ++g) {
        if (sprCheckChi[g]) sprCheckChi[g]->SetSpriteName(marked ? "checktoogle" : "false");
        if (ToggleGroup[g]) ToggleGroup[g]->Set(marked);
        for (const auto& item : CardGroupItems[g])
            if (item && item->Background) item->Background->SetColor(kWhite);
    }
}

// Expects both cards to carry their new indexes already: each is written into the slot it names,
// so cards still naming their old slots would leave the arrangement as it was.
void PanelArrangeBoogyi::ChangeCards(table::CardDragDrop* a, table::CardDragDrop* b) {
    if (!a || !b) return;
    // Both cards are checked before either is written. One bad index therefore leaves both lists
    // whole and sends nothing.
    for (table::CardDragDrop* x : {a, b}) {
        const int32_t g = x->indexGroup, s = x->indexCardinGroup;
        if (g < 0 || g > 1 || s < 0 || static_cast<size_t>(s) >= CardGroupItems[g].size() ||
            static_cast<size_t>(s) >= ClassCardGroup[g].size()) {
            engine::log::Error("boogyi: card {} names no slot (group {}, slot {})", x->node().Path(), g, s);
            return;
        }
    }
    for (table::CardDragDrop* x : {a, b}) {
        CardGroupItems[x->indexGroup][x->indexCardinGroup] = x->node().GetComponent<table::CardScript>();
        ClassCardGroup[x->indexGroup][x->indexCardinGroup] = x->card;
    }
    CalculatorHands();
    ReSendCards();
}

void PanelArrangeBoogyi::ReSendCards() {
    Send(false);
}

void PanelArrangeBoogyi::XacNhanGuiBai() {
    Send(true);
}

// Draft and final differ only in the flag. The lists sent have three and two entries, 0 standing
// where a slot has no card: the ids {4, 17} for the group of three go out as 4, 17, 0.
void PanelArrangeBoogyi::Send(bool final) {
    std::array<std::vector<int32_t>, 2> ids;
    for (size_t g = 0; g < 2; ++g) {
        ids[g].assign(kSlots[g], 0);
        for (size_t s = 0; s < kSlots[g] && s < ClassCardGroup[g].size(); ++s) {
            const table::CardScript* script =
                s < CardGroupItems[g].size() ? CardGroupItems[g][s].Get() : nullptr;
            const auto* item = script ? script->node().GetComponent<table::CardDragDrop>() : nullptr;
            // Looked up by the object now in the slot. If the empty card was exchanged into the
            // group of two, the 0 is sent there and the real card's id in the group of three.
            const bool empty = std::find(empty_.begin(), empty_.end(), item) != empty_.end();
            ids[g][s] = empty ? 0 : ClassCardGroup[g][s].Value;
        }
    }
    net::SendToServer::XepBaiBoogyi(final, ids[0], ids[1]);
}

}  // namespace boogyi
