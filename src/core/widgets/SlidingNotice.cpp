#include "core/widgets/SlidingNotice.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

namespace core {

double SlidingNotice::Now() const {
    return engine() ? engine()->clock().Time() : 0;
}

void SlidingNotice::SlideIn() {
    node().SetActive(true);
    // A slide-out under way would hide the new notice at its end.
    slide_.Kill();
    slide_ = engine::Tween::MoveLocal(node(), spots.in, spots.moveSeconds).Bind(*this);
    _time = Now();
    _active = true;
}

void SlidingNotice::TatPanel() {
    slide_.Kill();
    _active = false;
    node().SetActive(false);
}

void SlidingNotice::Update() {
    if (!_active || Now() - _time <= spots.stayMoreThan) return;
    _active = false;
    slide_.Kill();
    node().localPosition = spots.in;
    slide_ = engine::Tween::MoveLocal(node(), spots.out, spots.moveSeconds).Bind(*this).OnComplete([this] {
        slide_ = {};
        TatPanel();
    });
}

}  // namespace core
