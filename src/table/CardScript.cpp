/*
 * Shows one card's back or face and animates it by tweening its node's scale and position. Running
 * tweens are kept in two lists, one for moves and one for scales, so a new animation can finish
 * earlier ones of its own kind without touching the other. SetCard stores the face name, the click
 * callback and the resting position; OpenCard and ChonBai later work from those stored values, so
 * it has to run before them.
 */
#include "table/CardScript.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/app/SoundController.h"
#include "platform/engine/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Props.h"
#include "platform/ui/Sprite.h"

namespace table {

namespace {
constexpr float kRaise = 0.06f * engine::kCanvasUnitsPerWorldUnit;
constexpr float kRaiseSeconds = 0.15f;
}  // namespace

// Copies settings and state but not the Background and vienbai references, the tweens or the
// turning routine. The copied paths let the clone's Awake find the clone's own children instead of
// pointing at the original's.
CardScript::CardScript(const CardScript& other)
    : engine::Component(other),
      BackgroundSpriteName(other.BackgroundSpriteName),
      ActionWhenClick(other.ActionWhenClick),
      Opened(other.Opened),
      Closed(other.Closed),
      ParentPosition(other.ParentPosition),
      currentScale(other.currentScale),
      backgroundPath_(other.backgroundPath_),
      borderPath_(other.borderPath_) {}

// Plain new, because std::make_unique could not reach the protected copy constructor.
std::unique_ptr<engine::Component> CardScript::Clone() const {
    return std::unique_ptr<CardScript>(new CardScript(*this));
}

void CardScript::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    ui::props::Read(properties, "Background", backgroundPath_);
    ui::props::Read(properties, "vienbai", borderPath_);
}

void CardScript::Awake() {
    if (!Background) Background = engine::RequireChild<ui::Sprite>(node(), backgroundPath_, "Sprite");
    // The border is optional: a template without one is not an error.
    if (!vienbai && !borderPath_.empty()) vienbai = node().Find(borderPath_);
    if (auto* tap = node().GetComponent<ui::Button>()) tap->onClick.Add([this] { OnClick(); });
}

void CardScript::HideBorder() {
    if (vienbai) vienbai->SetActive(false);
}

void CardScript::SetSprite(const std::string& name) {
    if (Background) Background->SetSpriteName(name);
}

void CardScript::SetCard(const std::string& name, bool opened, EndCallback callback,
                         engine::Vec3 parentPosition) {
    node().SetActive(true);
    HideBorder();
    BackgroundSpriteName = name;
    // The back goes on first and the face replaces it in the same call when opened; otherwise the
    // face name waits in BackgroundSpriteName for TurnCard.
    SetSprite("Back");
    if (Background) Background->SetColor(kWhite);
    Opened = opened;
    ActionWhenClick = std::move(callback);
    Closed = false;
    ParentPosition = parentPosition;
    if (opened) SetSprite(name);
}

// Resets placement, scale, tint and border only: the sprite, Opened and the click callback stay as
// they were.
void CardScript::ResetAll() {
    node().SetActive(true);
    HideBorder();
    node().SetWorldPosition({0, 0, 0});
    node().localPosition = {0, 0, 0};
    node().localScale = engine::Vec3::One();
    currentScale = engine::Vec3::One();
    node().localRotation = 0;
    if (Background) Background->SetColor(kWhite);
}

void CardScript::ThietLapDepth(int depth) {
    if (Background) Background->node().depth = depth;
}

void CardScript::CompleteAll(std::vector<engine::Tween>& tweens) {
    // Completing runs callbacks, which may start new tweens of the same kind: take the list first.
    std::vector<engine::Tween> running;
    running.swap(tweens);
    for (auto& t : running)
        if (t.Playing()) t.Complete();
}

void CardScript::TweenScale(engine::Vec3 from, engine::Vec3 to, float duration, EndCallback callback,
                            float delay) {
    // Must precede setting the scale: completing an old tween moves the node to that tween's end
    // and may run a callback that writes localScale.
    CompleteAll(scales_);
    node().localScale = from;
    engine::Tween t = engine::Tween::Scale(node(), to, duration).SetDelay(delay).Bind(*this);
    if (callback) t.OnComplete(std::move(callback));
    scales_.push_back(t);
}

void CardScript::OpenCard(float duration, float delay) {
    if (Opened) return;
    // Set before the delay starts, so a second call during the wait does not start another turn.
    Opened = true;
    currentScale = node().localScale;
    node().SetActive(true);
    hieuungmobai = StartRoutine(TurnCard(true, duration, delay));
}

engine::Routine CardScript::TurnCard(bool faceUp, float duration, float delay) {
    co_await engine::Wait(delay);
    core::SoundController::PlaySound("latbai", 1, 1);
    // Read after the wait, so a PhongTo made during the delay counts. With currentScale (1.2, 1.2,
    // 1) the card narrows to (0, 1.2, 1), then widens back.
    const engine::Vec3 narrow{0, currentScale.y, currentScale.z};
    TweenScale(currentScale, narrow, duration, nullptr, 0);
    co_await engine::Wait(duration);
    // Swapped while the width is zero, so the change of picture is not seen.
    SetSprite(faceUp ? BackgroundSpriteName : std::string("Back"));
    TweenScale(narrow, currentScale, duration, nullptr, 0);
}

void CardScript::PhongTo(float duration, engine::Vec3 target, float delay) {
    currentScale = target;
    TweenScale(
        engine::Vec3::One(), target, duration, [this, target] { node().localScale = target; }, delay);
}

// Unlike PhongTo, starts from the node's present scale and leaves currentScale alone.
void CardScript::onZoomOut(float duration, engine::Vec3 target) {
    TweenScale(
        node().localScale, target, duration, [this, target] { node().localScale = target; }, 0);
}

// The card jumps to start at once, even when the delay holds the movement back. Earlier moves are
// left running; callers that want them finished call CompleteAll first.
void CardScript::StartMove(engine::Vec3 start, engine::Vec3 end, float duration, EndCallback callback,
                           bool world, float delay) {
    engine::Tween t;
    if (world) {
        node().SetWorldPosition(start);
        t = engine::Tween::MoveWorld(node(), end, duration);
    } else {
        node().localPosition = start;
        t = engine::Tween::MoveLocal(node(), end, duration);
    }
    t.SetDelay(delay).Bind(*this);
    if (callback) t.OnComplete(std::move(callback));
    moves_.push_back(t);
}

void CardScript::DichuyenLaBai(engine::Vec3 start, engine::Vec3 end, float duration, EndCallback callback,
                               bool world, float delay) {
    CompleteAll(moves_);
    // Comes after CompleteAll because finishing a pending onMoveCard3 hides the card.
    node().SetActive(true);
    StartMove(start, end, duration, std::move(callback), world, delay);
}

void CardScript::onMoveCard3(engine::Vec3 start, engine::Vec3 end, float duration, bool world) {
    StartMove(
        start, end, duration, [this] { node().SetActive(false); }, world, 0);
}

void CardScript::onSortCard(engine::Vec3 target) {
    node().localPosition = {0, 0, 0};
    CompleteAll(moves_);
    // Sets the origin again, since completing an earlier move may have left the card at that
    // move's end.
    StartMove({0, 0, 0}, target, 0, nullptr, false, 0);
}

void CardScript::ChonBai(bool chosen) {
    const engine::Vec3 here = node().WorldPosition();
    // The height is measured from ParentPosition, not from where the card is, so choosing twice
    // does not raise it twice. The x is the one read before running moves are completed.
    const engine::Vec3 goal{here.x, ParentPosition.y + (chosen ? kRaise : 0.0f), 0};
    DichuyenLaBai(here, goal, kRaiseSeconds, nullptr, true, 0);
}

// Switching off also greys the card, whereas HideBorder leaves the colour alone.
void CardScript::ActiveVienBai(bool on) {
    if (vienbai) vienbai->SetActive(on);
    ColorWhite(on);
}

void CardScript::ColorWhite(bool on) {
    if (Background) Background->SetColor(on ? kWhite : kGrey);
}

void CardScript::OnClick() {
    if (ActionWhenClick) ActionWhenClick();
}

}  // namespace table
