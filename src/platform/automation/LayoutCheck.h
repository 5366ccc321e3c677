// The layout check: reads the node tree as a person reads the screen and lists what a person would call
// broken: two texts on top of each other, a text or a button cut by the screen's edge or hidden under
// something drawn above it, a button that shows neither text nor picture, a localization key or markup
// shown as text.
//
//   auto faults = automation::CheckLayout(engine);
//   std::erase_if(faults, [&](const LayoutFault& f) { return accepted.Accepts("login-guest/lobby", f); });
//
// Rules a caller relies on:
// - Only what a person sees counts: visible nodes (IsVisible), inside their panel's clipping, drawn above the
//   topmost full-screen picture (a popup's backdrop hides the screen under it from the check).
// - A window that takes the taps on its body (a collider under the window's picture, as a mini game's main
//   view) covers what lies under its body on purpose: a node whose centre is there is not covered, and two
//   texts that meet only there do not overlap. What sticks out past the body stays checked.
// - A label's rectangle is the text as printed (its printed size, aligned in its box), not its box; a
//   button's rectangle is its node's.
// - Positions are design pixels of the 1280 x 720 canvas, x right, y up, origin at its centre.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}  // namespace engine

namespace automation {

struct LayoutRect {
    float left = 0, bottom = 0, right = 0, top = 0;
};

struct LayoutFault {
    enum class Kind { Overlap, Cut, Covered, Unlabelled, KeyShown, MarkupShown };
    Kind kind = Kind::Overlap;
    std::string path;   // the node at fault
    std::string other;  // the other label of an overlap, the node drawn over a covered one; else empty
    std::string text;   // what the node shows, when it is a label
    LayoutRect rect;
    LayoutRect otherRect;
};

// The kind's name as the accepted list writes it: "overlap", "cut", "covered", "unlabelled", "key",
// "markup".
const char* KindName(LayoutFault::Kind kind);
// One line for a person: kind, path, text, rectangle, and the other node's.
std::string Describe(const LayoutFault& fault);

// Every fault of the screen as it stands, in draw order.
std::vector<LayoutFault> CheckLayout(engine::Engine& engine);

// The faults known and accepted for now, each with its reason, by screenshot. The file is JSON:
//   {"shots": {"SCRIPT/SHOT": [{"kind": "covered", "path": "Canvas/*/lblName", "other": "", "reason":
//   "..."}]}}
// A path or an other of "*" parts matches any text in that place; an empty other matches any; the shot
// "*" applies to every screenshot.
class LayoutAllowances {
  public:
    // False with the reason when the file cannot be read or is not such a list (an entry without a reason
    // is refused: an overlap nobody can explain is not accepted).
    bool LoadFile(const std::string& file, std::string& error);
    bool LoadJson(const std::string& text, std::string& error);
    bool Accepts(const std::string& shot, const LayoutFault& fault) const;

    struct Entry {
        std::string kind;
        std::string path;
        std::string other;
        std::string reason;
    };
    struct Shot {
        std::string name;
        std::vector<Entry> entries;
    };

  private:
    std::vector<Shot> shots_;
};

// True when `text` matches `pattern`, where each '*' stands for any run of characters.
bool MatchesPattern(const std::string& pattern, const std::string& text);

}  // namespace automation
