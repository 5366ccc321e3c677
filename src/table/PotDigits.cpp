/*
 * Shortens a pot amount to text, lays that text over the slots from the right and changes the
 * slots whose character differs. HienThiTienPot tells the showing label from the waiting one by
 * potIndexActive, and Roll swaps the two roles while the heights move. Bind has to run first,
 * since a slot without both labels is skipped. ResetSoPot brings texts, heights and indexes back
 * to one known state.
 */
#include "table/PotDigits.h"

#include <cmath>
#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Label.h"
#include "table/TableParts.h"

namespace table {

namespace {

// The amount in whole units of `divisor`, halves away from zero, then the letter.
std::string Shortened(int64_t amount, double divisor, char letter) {
    const double whole = std::round(static_cast<double>(amount) / divisor);
    return std::to_string(static_cast<int64_t>(whole)) + letter;
}

// Only the height changes: the target starts as a copy of the current position, so x and z stay.
// An empty `done` sets no completion.
void MoveHeight(ui::Label& label, float height, double seconds, std::function<void()> done = {}) {
    engine::Node& n = label.node();
    engine::Vec3 to = n.localPosition;
    to.y = std::round(height);
    auto tween = engine::Tween::MoveLocal(n, to, seconds);
    tween.Exclusive().Bind(n);
    if (done) tween.OnComplete(std::move(done));
}

// Stops a roll under way, so the height set now stays.
void SetHeight(ui::Label* label, float height) {
    if (!label) return;
    engine::Node& n = label->node();
    if (engine::Engine* e = n.engine()) e->tweens().KillTweensOf(n);
    n.localPosition.y = height;
}

}  // namespace

void PotDigits::Bind(const engine::Node& digits) {
    for (int i = 0; i < kSlots; ++i) {
        engine::Node* slot = digits.Find("So" + std::to_string(i));
        lblPot1[i] = slot ? parts::Find<ui::Label>(*slot, "lblPot1") : nullptr;
        lblPot2[i] = slot ? parts::Find<ui::Label>(*slot, "lblPot2") : nullptr;
    }
}

std::string PotDigits::RutGonTienPot(int64_t amount) {
    if (amount <= 0) return " ";
    if (amount < 10'000'000) return std::to_string(amount) + " ";
    // Example: 12,345,678 gives 12345.678 thousands, which rounds to "12346K".
    if (amount < 1'000'000'000) return Shortened(amount, 1e3, 'K');
    if (amount < 1'000'000'000'000) return Shortened(amount, 1e6, 'M');
    return Shortened(amount, 1e9, 'B');
}

void PotDigits::DuaSoPotLen(ui::Label& label) {
    label.node().localPosition.y = kParked;
}

void PotDigits::Roll(int slot, ui::Label& in, ui::Label& out) {
    // The index flips before the labels have moved, so a call during the roll already takes the
    // incoming label as the showing one and compares the new character with it.
    potIndexActive[slot] = &in == lblPot1[slot].Get() ? 0 : 1;
    MoveHeight(in, 0, kRollInSeconds);
    // The completion holds a Ref rather than the reference itself, because the label may be gone
    // by the time the drop ends.
    MoveHeight(out, kDropped, kDropSeconds, [parked = engine::Ref<ui::Label>(out)] {
        if (ui::Label* label = parked.Get()) DuaSoPotLen(*label);
    });
}

void PotDigits::HienThiTienPot(int64_t amount, bool animate) {
    const std::string text = RutGonTienPot(amount);
    const int length = static_cast<int>(text.size());
    for (int j = 0; j < kSlots; ++j) {
        ui::Label* first = lblPot1[j].Get();
        ui::Label* second = lblPot2[j].Get();
        if (!first || !second) continue;
        // Example: 250 gives "250 ", length 4, so `at` is j - 4: slots 0 to 3 are left of the text
        // and show "0", slots 4 to 7 take "2", "5", "0" and the blank.
        const int at = length - kSlots + j;
        const std::string character = at < 0 ? std::string("0") : text.substr(static_cast<size_t>(at), 1);
        ui::Label& showing = potIndexActive[j] == 1 ? *second : *first;
        ui::Label& waiting = potIndexActive[j] == 1 ? *first : *second;
        if (character.empty() || character == showing.Text()) continue;
        if (!animate) {
            // Shown in place: the stored pot and the digits never disagree.
            showing.SetText(character);
            continue;
        }
        waiting.SetText(character);
        Roll(j, waiting, showing);
    }
}

void PotDigits::ResetSoPot() {
    for (int i = 0; i <= TongDong; ++i) {
        potIndexActive[i] = 0;
        ui::Label* first = lblPot1[i].Get();
        ui::Label* second = lblPot2[i].Get();
        SetHeight(first, 0);
        SetHeight(second, kParked);
        // The same characters that HienThiTienPot lays out for an amount of 0, so showing an empty
        // pot after a reset moves nothing.
        const std::string shown = i == TongDong ? " " : "0";
        for (ui::Label* label : {first, second})
            if (label) label->SetText(shown);
    }
}

}  // namespace table
