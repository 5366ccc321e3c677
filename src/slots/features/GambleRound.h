// What every gamble round of the slot screen shares: the amount the player has in hand while the round is
// open (the stake the machine took off the gold, then what each answer leaves), the collect that gives it
// back to the gold, and the close, which gives back what is still in hand the same way (after a refusal
// the stake was never played, so it is still the player's). A lost round has nothing in hand and credits
// nothing. The machine is told every change, so leaving the screen mid-round still puts it back.
//
// A panel derives from it, finds its parts and calls OpenWith / SetInHand / Collect / CloseRound.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "slots/machine/SlotFeaturePanels.h"

namespace slots {

class GambleRound : public engine::Component, public SlotGamblePanel {
  public:
    // The amount in hand (0 or less once lost).
    int64_t InHand() const { return inHand_; }
    bool Collecting() const { return collecting_; }

    // A gamble round has no card deal or card buttons unless it says so.
    void AnNutDoiBai(bool /*show*/) override {}
    void EnableAllButton(bool /*on*/) override {}
    void DoiBaiResponse(const RoundAnswer& /*answer*/) override {}

  protected:
    // The round opens with `stake` in hand.
    void OpenWith(int64_t stake);
    // What an answer leaves in hand.
    void SetInHand(int64_t amount);
    // Hides the body and gives the amount in hand back: the collect effect at once, the coins' sound after
    // 1 s, the credit and the bar's money effect after 3 s, the panel hidden 1.5 s later. Once per round.
    void Collect(engine::Node* body, engine::Node* collectEffect);
    // The close button, or the machine's close on a refusal: what is still in hand is collected first;
    // with nothing in hand the panel just hides.
    void CloseRound(engine::Node* body, engine::Node* collectEffect);

    // Parts of the template, found by name below the panel.
    template <class T>
    T* PartOf(std::string_view name) const {
        engine::Node* n = node().FindDeep(name);
        return n ? n->GetComponent<T>() : nullptr;
    }
    engine::Node* Part(std::string_view name) const { return node().FindDeep(name); }

  private:
    engine::Routine PlayCollect(engine::Node* collectEffect);
    void Credit();
    int64_t inHand_ = 0;
    bool collecting_ = false;
};

// A button or toggle that takes taps (its collider and state on) with its sprite white, or is inert and grey.
void SetTappable(engine::Node* control, bool on);
// A sprite or label white or grey.
void SetWhite(engine::Node* part, bool white);
// The collider of a button or toggle alone, its look unchanged.
void SetCollider(engine::Node* control, bool on);

}  // namespace slots
