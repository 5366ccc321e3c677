/*
 * Plays a cannon shot in two stages. ChayHieuUng does the immediate part: it plays the sound,
 * resets the parts, turns the cannon and places the explosion at the target. The FireShell routine
 * then does the timed part, sending the shell to wherever the explosion was placed, and Explode
 * swaps the shell for the blast on arrival.
 */
#include "table/social/DCGLBan.h"

#include <cmath>
#include <numbers>

#include "core/app/SoundController.h"
#include "platform/engine/Node.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"

namespace table {

namespace {
// Degrees in one radian: multiplying turns radians into degrees, dividing turns them back.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// The turn about the screen's axis that points a node's up (0, 1) along `direction`; 0 for no direction.
float UpAlong(engine::Vec3 direction) {
    if (direction.x == 0 && direction.y == 0) return 0;
    // Counterclockwise is positive: a target straight up gives 0, one to the right (1, 0) gives
    // -90, one to the left gives 90.
    return std::atan2(-direction.x, direction.y) * kDegrees;
}

engine::Vec3 Rotated(engine::Vec3 v, float degrees) {
    const float r = degrees / kDegrees;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

void DCGLBan::Bind() {
    if (bound_) return;
    bound_ = true;
    animatorDaiBac = node().GetComponent<ui::SpriteAnimation>();
    if (animatorDaiBac) animatorDaiBac->Pause();
    Dan = engine::RequireNode(node(), "Dan");
    hieuungno = engine::RequireChild<ui::SpriteAnimation>(node(), "hieuungno", "SpriteAnimation");
    if (hieuungno) hieuungno->Pause();
}

void DCGLBan::ChayHieuUng(engine::Vec3 start, engine::Vec3 end, const std::string& clip, bool flag) {
    Bind();
    nhacdaocu = clip;
    // The clip starts with the aiming, not at the hit as it does for the flying items.
    core::SoundController::PlaySound(nhacdaocu, 1, 1);
    nhacdanphao = flag;

    engine::Node& cannon = node();
    cannon.SetActive(true);
    if (animatorDaiBac) {
        animatorDaiBac->ResetToBeginning();
        animatorDaiBac->Pause();
    }
    if (hieuungno) hieuungno->Pause();

    const float parentTurn = cannon.Parent() ? cannon.Parent()->WorldRotation() : 0;
    const float aim = UpAlong(end - start);
    // The parent's turn is taken off because rotations add up: with the parent at 30 and an aim of
    // -90, the local turn is -120 and the cannon still points at -90 on screen.
    cannon.localRotation = aim - parentTurn;
    if (hieuungno) {
        engine::Node& blast = hieuungno->node();
        blast.localRotation = -aim;  // upright on screen whatever the cannon's turn
        // The target is in the table's units; the explosion's own turn and scale (not its place) carry it
        // into the world.
        const engine::Vec3 scale = blast.WorldScale();
        const engine::Vec3 point = end + engine::Vec3{0, kTrenMucTieu, 0};
        // Must follow both rotations above, since it reads the blast's world turn. With no turn
        // and a scale of 0.01, a target at (100, 50) becomes (100, 80) and lands at (1, 0.8).
        blast.SetWorldPosition(
            Rotated({point.x * scale.x, point.y * scale.y, point.z * scale.z}, blast.WorldRotation()));
        blast.SetActive(false);
    }
    if (Dan) {
        Dan->SetActive(false);
        // A position local to the cannon, so the shell's start turns with the barrel.
        Dan->localPosition = kNongSung;
    }
    if (animatorDaiBac) animatorDaiBac->Play();
    no = StartRoutine(FireShell());
}

engine::Routine DCGLBan::FireShell() {
    co_await engine::Wait(kNapDan);
    if (animatorDaiBac) animatorDaiBac->Pause();
    // Only the cannon's picture is hidden; the node stays active because the shell and the
    // explosion are its children.
    if (auto* sprite = node().GetComponent<ui::Sprite>()) sprite->SetEnabled(false);
    if (Dan) {
        Dan->SetActive(true);
        // The blast's place already includes the kTrenMucTieu offset. The shell arrives 1.3 s
        // after the call, which leaves the explosion 1.2 s before the node is destroyed.
        const engine::Vec3 target = hieuungno ? hieuungno->node().WorldPosition() : Dan->WorldPosition();
        engine::Tween::MoveWorld(*Dan, target, kDanBay).Bind(*this).OnComplete([this] { Explode(); });
    }
    co_await engine::Wait(kSauKhiBan);
    node().Destroy();
}

void DCGLBan::Explode() {
    if (Dan) Dan->SetActive(false);
    if (hieuungno) {
        hieuungno->node().SetActive(true);
        hieuungno->Play();
    }
}

}  // namespace table
