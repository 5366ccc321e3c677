// A betting door's name is painted by its art, not written by a label, so the layout check (which reads the
// tree) cannot see an odds label written over it. Each shipped door is drawn here as the table draws it,
// first alone and then with its odds label from the same interface file, and the odds' letters must fall
// clear of the name's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/render/ArtTable.h"
#include "platform/ui/Localization.h"
#include "support/ShippedArt.h"

namespace {

namespace fs = std::filesystem;

struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
    bool Empty() const { return x1 < x0; }
    void Add(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool Meets(const Box& o) const {
        return !Empty() && !o.Empty() && x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.x0 << "," << b.y0 << " .. " << b.x1 << "," << b.y1 << "]";
}

const nlohmann::json* ChildNamed(const nlohmann::json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const auto& c : node["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

const nlohmann::json* ComponentOf(const nlohmann::json& node, const std::string& type) {
    if (!node.contains("components")) return nullptr;
    for (const auto& c : node["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

engine::Vec2 Pair(const nlohmann::json& node, const char* key) {
    return {node[key][0].get<float>(), node[key][1].get<float>()};
}

struct DoorCase {
    std::string prefab;  // under assets/ui/prefabs
    std::string door;    // the door's node, a child of the prefab's root
    std::string odds;    // its odds label, a child of the door
};

void PrintTo(const DoorCase& c, std::ostream* out) {
    *out << c.prefab << " " << c.door << "/" << c.odds;
}

// The widest odds any of these tables writes.
constexpr const char* kOdds = "(1 : 11)";

class DoorOddsTest : public testing_support::RenderFixture, public ::testing::WithParamInterface<DoorCase> {
  protected:
    render::ArtTable art = testing_support::ShippedArtTable();

    void SetUp() override {
        ASSERT_TRUE(
            ui::Localization::LoadFile(testing_support::AssetFolder() / "lang" / "LocalizationAsset.csv"));
        ui::Localization::SetLanguage("English");
        assetDir = testing_support::AssetFolder().string();
        RenderFixture::SetUp();
    }
    void TearDown() override {
        RenderFixture::TearDown();
        ui::Localization::Forget();
    }

    // The screen pixels inside the door's frame that pass `test`, as a box in screen pixels.
    template <class Test>
    Box PixelsWhere(engine::Vec2 centre, engine::Vec2 size, float margin, Test test) const {
        Box box;
        for (float y = centre.y - size.y / 2 - margin; y < centre.y + size.y / 2 + margin; ++y)
            for (float x = centre.x - size.x / 2 - margin; x < centre.x + size.x / 2 + margin; ++x)
                if (test(At(x, y))) box.Add(static_cast<int>(x), static_cast<int>(y));
        return box;
    }
};

TEST_P(DoorOddsTest, TheOddsLettersStayClearOfThePaintedName) {
    const DoorCase& c = GetParam();
    std::ifstream in(testing_support::AssetFolder() / "ui" / "prefabs" / c.prefab);
    ASSERT_TRUE(in) << c.prefab;
    const nlohmann::json root = nlohmann::json::parse(in);
    const nlohmann::json* door = ChildNamed(root, c.door);
    ASSERT_NE(door, nullptr) << c.door;
    const nlohmann::json* odds = ChildNamed(*door, c.odds);
    ASSERT_NE(odds, nullptr) << c.odds;
    const nlohmann::json* sprite = ComponentOf(*door, "Sprite");
    const nlohmann::json* label = ComponentOf(*odds, "Label");
    ASSERT_TRUE(sprite && label);
    const std::string spriteName = (*sprite)["spriteName"].get<std::string>();
    const render::ArtRule* rule = art.Find(spriteName);
    ASSERT_NE(rule, nullptr) << spriteName;
    const engine::Color ink = render::ArtFor(*rule, spriteName, nullptr, "").ink;

    const engine::Vec2 size = Pair(*door, "size");
    engine::Node& top = Top("Top");
    engine::Node& doorNode = SpriteAt(top, "door", spriteName, {0, 0}, size).node();
    Step();
    DrawNow();
    // The name's letters: pixels of the door's ink colour, within the frame (the screen around is black,
    // as dark as a dark ink).
    const auto isInk = [&ink](const testing_support::Rgb& p) {
        return std::abs(p.r - ink.r * 255) < 40 && std::abs(p.g - ink.g * 255) < 40 &&
               std::abs(p.b - ink.b * 255) < 40;
    };
    const float inset = std::min(size.x, size.y) * 0.1f;
    const Box name = PixelsWhere({0, 0}, {size.x - 2 * inset, size.y - 2 * inset}, 0, isInk);
    ASSERT_FALSE(name.Empty()) << spriteName << " paints no name";

    // The odds as the interface file places and sizes them, in a green no door is painted in.
    ui::Label& written = LabelAt(doorNode, "odds", "", Pair(*odds, "position"), Pair(*odds, "size"));
    written.ReadProperties(*label);
    written.SetText(kOdds);
    written.SetColor({0, 1, 0, 1});
    Step();
    DrawNow();
    const Box letters = PixelsWhere(
        {0, 0}, size, 40, [](const testing_support::Rgb& p) { return p.g > 180 && p.r < 90 && p.b < 90; });
    ASSERT_FALSE(letters.Empty()) << c.odds << " shows nothing";
    EXPECT_FALSE(name.Meets(letters))
        << c.prefab << " " << c.door << ": the odds " << letters << " lie on the name " << name;
}

INSTANTIATE_TEST_SUITE_P(
    BettingTables, DoorOddsTest,
    ::testing::Values(DoorCase{"Game_Baccarat.json", "BtnPlayer", "LblTiLePlayer"},
                      DoorCase{"Game_Baccarat.json", "BtnBanker", "LblTiLeBanker"},
                      DoorCase{"Game_Baccarat.json", "BtnTie", "LblTiLeTie"},
                      DoorCase{"Game_Baccarat.json", "BtnPlayerPair", "LblTiLePlayerPair"},
                      DoorCase{"Game_Baccarat.json", "BtnBankerPair", "LblTiLeBankerPair"},
                      DoorCase{"PanelGameCaoThap.json", "doorSmall", "LblTiLe"},
                      DoorCase{"PanelGameCaoThap.json", "doorBig", "LblTiLe"},
                      DoorCase{"PanelGameCaoThap.json", "doorA", "LblTiLe"},
                      DoorCase{"PanelGameCaoThap.json", "doorMuoi", "LblTiLe"},
                      DoorCase{"PanelGameDoDen.json", "doorBlack", "LblTiLe"},
                      DoorCase{"PanelGameDoDen.json", "doorRed", "LblTiLe"},
                      DoorCase{"PanelGameDoDen.json", "doorMuoi", "LblTiLe"},
                      DoorCase{"PanelGameDoDen.json", "doorMotBa", "LblTiLe"},
                      DoorCase{"PanelGameDoDen.json", "doorBonSau", "LblTiLe"},
                      DoorCase{"PanelGameDoDen.json", "doorTep", "LblTiLe"},
                      DoorCase{"XocDia_Board.json", "btnChan", "lblTiLeChan"},
                      DoorCase{"XocDia_Board.json", "btn4Trang", "lblTiLe4Trang"}),
    [](const ::testing::TestParamInfo<DoorCase>& info) {
        std::string name = info.param.prefab.substr(0, info.param.prefab.find('.')) + "_" + info.param.door;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); },
            '_');
        return name;
    });

}  // namespace
