// One cell of a slot reel: a symbol sprite shown by symbol number, a highlight that marks a winning
// symbol, and the moves that roll the reel and stop it with a bounce.
//
//   tile.SetTileType(result[row]);
//   tile.TweenMoveisLinear(row, 0.1f);   // 0.4 cell below the place, then onto it
//   tile.ShowChoice(2);                  // highlight for 2 s; a new call restarts the 2 s
//
// The symbol names are those of the slot game current when the cell was created. A game without symbol
// names, or a number outside them, shows no symbol and is logged once per cell; the number is kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace core {
class SkeletonAnimation;
}

namespace table {

class Tile : public engine::Component {
  public:
    Tile() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "height" (default 148), child paths "shapeRenderer" (the symbol's Sprite) and "choideAni"
    // (the highlight's SkeletonAnimation), and optionally "lblTen", a Label that writes the symbol's name
    // (stand-in art, so that a symbol without its picture still reads as itself).
    void ReadProperties(const nlohmann::json& properties) override;

    static constexpr float kDefaultHeight = 148;
    // Where the bounce of a stop dips, in cells below the place.
    static constexpr float kBounceCells = 0.4f;

    engine::Ref<engine::Node> slotMachine;  // set by the machine; not used by the cell itself
    int32_t idx = 0;                        // kept by the reel
    float height = kDefaultHeight;
    int32_t _type = 0;
    engine::Ref<engine::Node> tf;
    std::vector<std::string_view> sprites;
    engine::Ref<ui::Sprite> shapeRenderer;
    engine::Ref<core::SkeletonAnimation> choideAni;
    engine::Ref<ui::Label> lblTen;
    engine::Ref<engine::Node> lineScript;  // set by the reel; not used by the cell itself
    bool isMove = false;
    engine::RoutineHandle coShowchoise;

    void SetTileType(int32_t type);
    int32_t GetTileType() const { return _type; }
    void SetShape(bool visible);
    // Shows the highlight and plays it again from its first frame.
    void SetChoice();
    void UnSetChoice();
    // The highlight for `seconds` from now, whatever an earlier call had left of its time.
    void ShowChoice(float seconds);
    void MoveTo(int32_t index);
    void TweenMoveTo(int32_t index, float duration);
    void TweenMoveisLinear(int32_t index, float duration);

    engine::Routine HideChoiceAfter(float seconds);

  protected:
    Tile(const Tile& other);
    void Awake() override;

  private:
    engine::Vec3 PlaceOf(float cells) const { return {0, height * cells, 0}; }
    std::string_view SymbolName(int32_t type);

    std::string shapePath_ = "shapeRenderer";
    std::string highlightPath_ = "choideAni";
    std::string namePath_;
    bool loggedNoNames_ = false;
    bool loggedOutside_ = false;
};

}  // namespace table
