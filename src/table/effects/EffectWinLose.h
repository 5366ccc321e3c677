// The win/lose banner of a seat. It stays until the seat hides its effect object.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "table/effects/HieuUng.h"

namespace ui {
class Label;
}
namespace core {
class SkeletonAnimation;
}

namespace table {

class EffectWinLose : public engine::Component {
  public:
    engine::Ref<core::SkeletonAnimation> aniThang, aniThua;
    engine::Ref<core::SkeletonAnimation> AniCong;  // optional
    engine::Ref<ui::Label> LblThang, LblThua;

    void StartEffect(HieuUng kind);
};

enum class Banner { Win, Lose };
struct BannerOf {
    Banner banner;
    const char* key;  // localization key of the banner's text
};
// The banner and text of a kind; none for the kinds that show no banner (Cong has its own animation).
std::optional<BannerOf> SeatBanner(HieuUng kind);

// Plays a banner's skeletal animation again from its beginning.
void RestartAnimation(core::SkeletonAnimation& animation);

}  // namespace table
