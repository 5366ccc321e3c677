#include "platform/engine/Tween.h"

namespace engine {

void TweenRunner::Step() { (void)engine_; }
void TweenRunner::Clear() {}

}  // namespace engine
