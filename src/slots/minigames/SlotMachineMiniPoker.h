// The mini poker reels: five columns of 52 card cells rolling downwards one cell a step. A spin places
// the five result cards out of sight at 10, 20, ... 50 cells up; column i makes 8 + 10 i steps, so each
// card lands on row 2 and the columns stop left to right one second apart. The reels report nothing:
// the window times its result display itself.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "table/effects/EffectRandom.h"

namespace slots {

class ItemMiniPoker;
class LineMiniPoker;

class SlotMachineMiniPoker : public engine::Component {
  public:
    static constexpr const char* kCellTemplate = "TileMiniPoker";
    static constexpr int kResultRow = 2;
    static constexpr double kReadyAfter = 5.5;

    std::vector<ItemMiniPoker*> Items;
    std::vector<std::string> LaBaiKq;
    std::vector<int32_t> Dskq;
    engine::Vec3 ViTriCotDau{-290, -410, 0};
    engine::Vec3 KhoangCachCot{145, 0, 0};
    engine::Vec3 KhoangCachLaBai{0, 205, 0};
    float Height = 205;
    float Tocdo = 0.1f;
    engine::Vec3 CellScale = engine::Vec3::One();
    std::vector<LineMiniPoker*> _lineList;
    std::vector<engine::Node*> _lines;
    int32_t _totalLine = 5;
    int32_t _totalCell = 52;
    bool IsAuto = false;
    // The wrapped cells' faces and the first faces; tests seed it.
    table::EffectRandom random;

    std::unique_ptr<engine::Component> Clone() const override;

    // Starts a spin with the five names of LaBaiKq; ignored while a spin is under way.
    void Spin();
    void ToggleAuto();
    bool Ready() const { return _isInput; }
    // A face for a cell wrapping to the top of column `column`: the outer columns never draw the last face.
    int RandomFace(int column);

  protected:
    void Start() override;

  private:
    void BuildReels();
    void StartRolling();
    engine::Routine RollColumn(LineMiniPoker* line, float step, int count);
    void EnableInput() { _isInput = true; }

    bool _isInput = true;
};

}  // namespace slots
