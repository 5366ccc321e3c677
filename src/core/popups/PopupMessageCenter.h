// The toast: short messages shown one after another, each for its time (queued ones for 1 second).
//
// Its band hugs the text it shows, up to the template's size: a table's toast passes over the middle of
// the betting doors, whose totals must stay readable beside a short "Place your stake".
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace core {

class PopupMessageCenter : public engine::Component {
  public:
    ui::Label* lblContent = nullptr;
    ui::Sprite* background = nullptr;
    bool canShow = true;
    // A none entry (a caller that had no text) is dropped when it comes up, so it cannot block the queue.
    std::deque<std::optional<std::string>> queue;

    void ShowMessage(std::optional<std::string> text, float seconds, engine::Vec3 position);
    void SetTime(float seconds);
    void disablePopupToast();
    // Lets go of the text showing and of those waiting: a question asked over them has made them stale.
    void Dismiss();

    // The visible box; the component stays on its always-active holder so its timer survives a hide.
    engine::Node* Box() const { return box_; }
    bool Showing() const;
    std::string Text() const;

  protected:
    void Awake() override;

  private:
    // Band around the printed text, on each side.
    static constexpr engine::Vec2 kPadding{10, 6};
    void FitToText();

    engine::Node* box_ = nullptr;
    engine::Vec2 labelSize_;  // the template's sizes: the most the text and the band take
    engine::Vec2 bandSize_;
};

}  // namespace core
