// One round of the mini Bau Cua's own bet history: "#" and the round id, its time as the server wrote
// it, the three dice and one line (CloneDatCuaBauCuaMini) per door the player bet on. The background
// "NenItem" and the item itself are 40 high plus 45 per line, so the history table stacks the rounds by
// their size; "Top" holds the rest of the item and stays at its upper edge.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace baucua {

class ItemLichSuDatBauCuaMini : public engine::Component {
  public:
    static constexpr size_t kDice = 3;
    static constexpr float kBaseHeight = 40;
    static constexpr float kLineHeight = 45;
    static constexpr float kRelayoutSeconds = 0.02f;

    ui::Label* LblIdVan = nullptr;
    ui::Label* LblThoiGian = nullptr;
    std::array<ui::Sprite*, kDice> Kq{};
    engine::Node* GridCuaDat = nullptr;
    std::string _cloneCuaDat;
    ui::Sprite* NenItem = nullptr;

    // Line j is the bet on doors[j] with stakes[j] and results[j]; the three arrays give as many lines as
    // the shortest of them holds.
    void SetLichSu(int64_t roundId, const std::string& time, const std::vector<uint8_t>& doors,
                   const std::vector<int64_t>& stakes, const std::vector<uint8_t>& dice,
                   const std::vector<int64_t>& results);
    static std::string HienThiKq(uint8_t door);
    // 0.02 s later: the line grid switched on and laid out again.
    void ResetGrid();
    float Height() const { return height_; }

  protected:
    void Awake() override { FindParts(); }

  private:
    void FindParts();
    void SetHeight(float height);
    engine::Node* top_ = nullptr;
    float height_ = kBaseHeight;
};

}  // namespace baucua
