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

// One theme's row. Columns are added as the slot screens need them, so that one machine serves every theme.
struct SlotTheme {
    EnumGameId id{};
    std::string scene;             // the theme's scene, loaded on entry
    std::string panelChangeScene;  // the template of the panel that changes to it
    // The win animation's offset on a tile, by symbol value; becomes DataJackPotSlot.GetPositionAni.
    std::vector<engine::Vec3> GetPositionAni;
    std::vector<JackpotLabelColor> jackpotLabelColors;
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
