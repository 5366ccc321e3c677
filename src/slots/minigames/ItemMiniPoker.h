// One card cell of the mini poker reels. Its face index is 4 r + s (rank index r, "1" for the ace to "k",
// suit index s, spade, club, diamond, heart), so face 0 is the ace of spades and face 51 the king of
// hearts; the names are the card atlas's, those of the result cards.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace ui {
class Sprite;
}

namespace slots {

class LineMiniPoker;
class SlotMachineMiniPoker;

class ItemMiniPoker : public engine::Component {
  public:
    static constexpr int kFaces = 52;
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kBounce = 0.4f;

    SlotMachineMiniPoker* SlotMachine = nullptr;
    float Height = 205;
    int32_t Idx = 0;
    ui::Sprite* ShapeRenderer = nullptr;
    LineMiniPoker* LineScript = nullptr;
    static constexpr std::array<const char*, 4> _chat{"_bich", "_chuon", "_ro", "_co"};

    std::unique_ptr<engine::Component> Clone() const override;

    // The 52 face names, shared by every cell (the same list for all 260 of them).
    static const std::vector<std::string>& SpriteNames();
    int32_t Type() const { return _type; }

    void MoveTo(int p);
    // A step: linear to p in 0.1 s; the last step (false) dips 0.4 cell below p and comes back.
    void TweenMoveTo(int p, bool linear);
    void TweenMoveTo(int p, float seconds);
    void TweenMoveisLinear(int p, float seconds);
    void SetSpriteName(int face);

  protected:
    void Awake() override;

  private:
    float At(float p) const { return Height * p; }
    void StopMoves();
    void MoveLinear(float from, float to, float seconds);
    void MoveWithBounce(float from, float via, float to, float seconds);

    int32_t _type = 0;
};

}  // namespace slots
