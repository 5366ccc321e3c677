// The draggable button of the lobby that opens the ring of mini games: dropped, it rests on the nearer
// side within its limits; tapped, it moves to the corner of its quarter while the ring is open.
// The limits stop 80 short of its `Anchor`. Where it comes to rest is where the coins of a mini-game win
// start their flight, so the effect's path follows the button. While the ring is open the button cannot
// be dragged; a ring button closes the ring and puts the button back where it was.
#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/DragDropItem.h"

namespace lobby {

class ButtonMiniGameDragDrop : public ui::DragDropItem {
  public:
    // The resting corners of the open ring, by quarter of the screen.
    static constexpr engine::Vec3 kCornerTopRight{360, 117, 0};
    static constexpr engine::Vec3 kCornerBottomRight{360, -123, 0};
    static constexpr engine::Vec3 kCornerBottomLeft{-400, -123, 0};
    static constexpr engine::Vec3 kCornerTopLeft{-400, 117, 0};
    static constexpr float kSnapSeconds = 0.2f;

    float xMax = 0;
    float yMax = 0;
    engine::Node* Anchor = nullptr;
    engine::Node* VongTronMo = nullptr;
    engine::Vec3 _vitrinut;
    bool Clicked = false;
    // Dragging is off while the ring is open.
    bool interactable = true;

    std::unique_ptr<engine::Component> Clone() const override;
    bool OnDragStart(const ui::PointerEvent& e) override;

    void ClickMiniGame();
    void Close();
    void MoVqmm();
    void MoBauCuaMini();
    void MoMiniPoker();
    void MoTaiXiu();

  protected:
    void Awake() override;
    void Start() override;
    void OnDragDropRelease(engine::Node* surface) override;
    void OnTap() override { ClickMiniGame(); }
};

}  // namespace lobby
