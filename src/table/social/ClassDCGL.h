// A thrown social item: its icon flies from the thrower to the target in 0.7 s, then the item's hit
// animation and sound play and the object is destroyed 2 s later. One object per throw.
//
//   auto* item = Resources::Instantiate("ClassDCGL", layer)->GetComponent<ClassDCGL>();
//   item->XuLyDaoCuGL(5, throwerPosition, targetPosition, "Kiss");
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace core {
class SkeletonAnimation;
}
namespace ui {
class Sprite;
}

namespace table {

class ClassDCGL : public engine::Component {
  public:
    static constexpr double kBay = 0.7;        // the flight
    static constexpr double kSauKhiTrung = 1;  // the hit stays this long before it fades
    static constexpr double kMo = 1;           // the fade

    std::string nhacdaocu;  // the sound clip
    ui::Sprite* spriteBay = nullptr;
    core::SkeletonAnimation* ani = nullptr;
    std::string AnimationName;  // the hit animation; the template's serves the items without one of their own
    int32_t loaidc = 0;

    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "AnimationName".
    void ReadProperties(const nlohmann::json& properties) override;

    // Throws `item` from the local position `start` to `end`, with the clip to play at the hit.
    void XuLyDaoCuGL(int32_t item, engine::Vec3 start, engine::Vec3 end, const std::string& clip);
    void Xoachip();
    void Bind();

  protected:
    void Awake() override { Bind(); }

  private:
    void PlayHit();
    bool bound_ = false;
};

}  // namespace table
