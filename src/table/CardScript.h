// A playing card on a table: its sprite shows the back or the face, an optional border marks it, and the
// few animations every card game needs (turning up, moving, enlarging, raising a chosen card).
//
//   card.SetCard(laBai.SpriteName(), false, nullptr, seat.WorldPosition());
//   card.DichuyenLaBai(deck, seat, 0.3f, nullptr, true, 0.1f * i);
//   card.OpenCard(0.2f, 0.5f);   // sound at 0.5 s, face at 0.7 s, done at 0.9 s
//
// The card never decides what it shows: callers hand it a face sprite name ("1_bich", or "Back" for a card
// not shown). A new move completes the card's running moves first, and a new scale tween its running scale
// tweens (their callbacks run), so two tweens never fight over one property; moves and scales run together.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tween.h"

namespace ui {
class Sprite;
}

namespace table {

class CardScript : public engine::Component {
  public:
    using EndCallback = std::function<void()>;

    CardScript() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: child paths "Background" (the Sprite; "" is the card's own node) and "vienbai" (the
    // border; optional, a card template may have none).
    void ReadProperties(const nlohmann::json& properties) override;

    engine::Ref<ui::Sprite> Background;
    engine::Ref<engine::Node> vienbai;
    std::string BackgroundSpriteName = "Back";
    EndCallback ActionWhenClick;
    bool Opened = false;
    bool Closed = false;
    engine::Vec3 ParentPosition;  // world position; ChonBai raises the card from its y
    engine::Vec3 currentScale = engine::Vec3::One();
    engine::RoutineHandle hieuungmobai;

    void SetCard(const std::string& name, bool opened, EndCallback callback, engine::Vec3 parentPosition);
    void ResetAll();
    void ThietLapDepth(int depth);
    // Turns the card face up once; nothing on a card already opened.
    void OpenCard(float duration, float delay);
    void PhongTo(float duration, engine::Vec3 target, float delay);
    void onZoomOut(float duration, engine::Vec3 target);
    void DichuyenLaBai(engine::Vec3 start, engine::Vec3 end, float duration, EndCallback callback, bool world,
                       float delay);
    // Moves the card and hides it on arrival, without completing earlier moves.
    void onMoveCard3(engine::Vec3 start, engine::Vec3 end, float duration, bool world);
    void onSortCard(engine::Vec3 target);
    // Raised 0.06 world units above ParentPosition.y when chosen, on it otherwise; z goes to 0.
    void ChonBai(bool chosen);
    void ActiveVienBai(bool on);
    void ColorWhite(bool on);
    void OnClick();

    engine::Routine TurnCard(bool faceUp, float duration, float delay);

    static constexpr engine::Color kWhite{1, 1, 1, 1};
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

  protected:
    CardScript(const CardScript& other);
    void Awake() override;

  private:
    void TweenScale(engine::Vec3 from, engine::Vec3 to, float duration, EndCallback callback, float delay);
    void StartMove(engine::Vec3 start, engine::Vec3 end, float duration, EndCallback callback, bool world,
                   float delay);
    static void CompleteAll(std::vector<engine::Tween>& tweens);
    void HideBorder();
    void SetSprite(const std::string& name);

    std::string backgroundPath_;
    std::string borderPath_ = "vienbai";
    std::vector<engine::Tween> moves_;
    std::vector<engine::Tween> scales_;
};

}  // namespace table
