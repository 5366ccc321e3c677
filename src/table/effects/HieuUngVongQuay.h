// The spin of a wheel: from where it stands, through `angle` degrees over `time` seconds along a curve.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace table {

class HieuUngVongQuay : public engine::Component {
  public:
    // A curve over 0..1 (0 at the start, 1 at the end).
    using Curve = std::function<float(float)>;
    Curve AnimationCurveFast;
    Curve AnimationCurveSlow;
    bool spinning = false;
    std::vector<int64_t> GiaiThuong;

    HieuUngVongQuay();

    // Spins through `angle` degrees over `time` seconds along `TypeAni`, ending exactly on start + TypeAni(1)
    // x angle. A spin already running is not stopped.
    void Quay(float time, float angle, Curve TypeAni);

  private:
    engine::Routine Spin(float time, float angle, Curve curve);
    void SetWorldAngle(float degrees);
};

}  // namespace table
