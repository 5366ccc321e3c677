// The table of slot themes (assets/slots/SlotThemes.json): what one slot machine needs to know of each.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "core/setup/EnumGameId.h"
#include "platform/engine/Math.h"

namespace core {

// How a theme draws a jackpot tier's name on its control bar: the first rule whose `contains` is part of the
// label's text (an empty one matches every label) gives its colour while the bet takes part in the tier
// and otherwise. A theme without rules keeps the label's own colour.
struct JackpotLabelColor {
    std::string contains;
    engine::Color highlighted;
    engine::Color normal;
};

// How a theme plays the result of a spin; the family is one routine, these are where the themes differ.
struct SlotResultStyle {
    enum class Bonus { None, Boxes, Marks };
    bool piggyMarks = false;              // the piggy symbols are marked and fill the piggy bar first
    bool characterBonus = false;          // the free-spin characters win on the centre cell first
    bool piggyBarBeforeLines = false;     // the piggy bar takes its value before the lines are marked
    bool clearBeforeLines = false;        // the cell animations go before the lines are marked
    float waitBeforeLines = 0;            // when there are lines
    bool freeSpinSkipsFirstReel = false;  // a spin paid with free spins leaves reel 0 unmarked
    bool hideGambleHint = false;
    float waitBeforeWin = 0;
    Bonus bonus = Bonus::None;
    float lineMarkSeconds = 2;   // a line's cells in the one-by-one display
    bool animateAlways = false;  // also symbols without an animation of their own
    bool linesRepeat = true;     // the one-by-one display starts again until the next spin
    float autoSpinDelay = 2;
};

// One theme's row. Columns are added as the slot screens need them, so that one machine serves every theme.
struct SlotTheme {
    EnumGameId id{};
    std::string scene;             // the theme's scene, loaded on entry
    std::string panelChangeScene;  // the template of the panel that changes to it
    // The win animation's offset on a tile, by symbol value; becomes DataJackPotSlot.GetPositionAni.
    std::vector<engine::Vec3> GetPositionAni;
    std::vector<JackpotLabelColor> jackpotLabelColors;
    SlotResultStyle resultDisplay;
};

void from_json(const nlohmann::json& j, SlotTheme& r);

class SlotThemes {
  public:
    // The table, read from the asset folder at first use. A missing or broken file is logged and gives no
    // themes: entering a slot game then changes no scene, and every offset is (0, 0).
    static const std::vector<SlotTheme>& All();
    // The theme of that game; null when the table has none.
    static const SlotTheme* Find(EnumGameId game);

    // Reads the table from that file (logged when it fails) and puts its offsets in DataJackPotSlot.
    static void Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

}  // namespace core
