// A cannon shot at a player: the cannon turns towards the target, fires its shell at 0.5 s, the shell lands
// 0.8 s later in an explosion, and the cannon is destroyed 2.5 s after the call. One object per shot.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace ui {
class SpriteAnimation;
}

namespace table {

class DCGLBan : public engine::Component {
  public:
    static constexpr double kNapDan = 0.5;               // aiming, before the shell leaves
    static constexpr double kDanBay = 0.8;               // the shell's flight
    static constexpr double kSauKhiBan = 2;              // from the shell's start to the cannon's end
    static constexpr engine::Vec3 kNongSung{14, 81, 0};  // where the shell starts, on the cannon
    static constexpr float kTrenMucTieu = 30;            // the explosion stands this much above the target

    std::string nhacdaocu;
    ui::SpriteAnimation* animatorDaiBac = nullptr;  // on the cannon itself; may be absent
    engine::Node* Dan = nullptr;
    ui::SpriteAnimation* hieuungno = nullptr;
    bool nhacdanphao = false;
    engine::RoutineHandle no;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DCGLBan>(); }

    // Fires from the cannon's place `start` at the point `end` of the table.
    void ChayHieuUng(engine::Vec3 start, engine::Vec3 end, const std::string& clip, bool flag);
    void Bind();

  protected:
    void Awake() override { Bind(); }

  private:
    engine::Routine FireShell();
    void Explode();
    bool bound_ = false;
};

}  // namespace table
