// A notice that slides in, stays a while and slides out, then hides: the jackpot notices of the game
// screen and its jackpot banner are all this one piece with their places as data.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"

namespace core {

struct SlideSpots {
    engine::Vec3 in;          // where the notice rests while shown
    engine::Vec3 out;         // where it leaves to
    double moveSeconds = 1;   // each slide
    double stayMoreThan = 5;  // how long it rests before it leaves
};

// The other players' slot and casino jackpot notices: in from the left, out to the left.
inline const SlideSpots kJackpotNoticeSpots{{-480, 215, 0}, {-1000, 215, 0}};
// The mini poker jackpot banner: down from the top, back up.
inline const SlideSpots kJackpotBannerSpots{{0, 155, 0}, {0, 410, 0}};

class SlidingNotice : public engine::Component {
  public:
    SlideSpots spots;
    // When the notice came in (engine time), and whether it still waits to leave.
    double _time = 0;
    bool _active = false;

    // Shows the notice and slides it from where it stands to its resting place; a notice already shown
    // (or leaving) stays and waits again from now.
    void SlideIn();
    // Hides the notice at once.
    void TatPanel();

  protected:
    explicit SlidingNotice(SlideSpots where) : spots(where) {}
    SlidingNotice(const SlidingNotice& other) : engine::Component(other), spots(other.spots) {}
    void Update() override;

  private:
    double Now() const;
    engine::Tween slide_;
};

}  // namespace core
