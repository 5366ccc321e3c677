// Tweens that move, scale, rotate and fade interface objects, and leave, hide or destroy them at the end.
#pragma once

#include <functional>

#include "platform/engine/Math.h"

namespace engine {
class Node;
}

namespace core {

class ToolTranform {
  public:
    using Done = std::function<void()>;

    static void TweenObject(engine::Node& object, engine::Vec3 start, engine::Vec3 end, float seconds,
                            Done done = {});
    static void TweenObjectTo(engine::Node& object, engine::Vec3 end, float seconds, Done done = {},
                              float delay = 0);
    static void TweenObjectPosSecene(engine::Node& object, engine::Vec3 startWorld, engine::Vec3 endWorld,
                                     float seconds, Done done = {});
    static void TweenThenDeactive(engine::Node& object, engine::Vec3 end, float seconds, float delay = 0);
    static void TweenThenDestroy(engine::Node& object, engine::Vec3 end, float seconds, float delay = 0);
    static void TweenPosSceneThenDestroy(engine::Node& object, engine::Vec3 endWorld, float seconds,
                                         float delay = 0);
    static void ScaleObject(engine::Node& object, engine::Vec3 start, engine::Vec3 end, float seconds,
                            float delay = 0, Done done = {});
    // Euler angles in degrees; the tree turns about z only, so z is the angle that counts.
    static void RotateObject(engine::Node& object, engine::Vec3 start, engine::Vec3 end, float seconds,
                             Done done = {});
    // The toolkit's tweens, reused per object: a second call replaces the running one.
    static void AlphaObject(engine::Node& object, float start, float end, float seconds, Done done = {},
                            float delay = 0);
    static void TweenStyle(engine::Node& object, engine::Vec3 start, engine::Vec3 end, float seconds,
                           Done done, float delay, int style);
    // The rest of every draggable launcher after a drag: the nearer of the left and right edges at
    // `xMax` from the centre (0 counts as the right), the height kept within `yMax` up or down.
    static engine::Vec3 RestOnNearerSide(engine::Vec3 at, float xMax, float yMax);
};

}  // namespace core
