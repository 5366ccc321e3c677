/*
 * Shows and hides a popup by switching its node on and off, filling in the text and restarting the
 * animations on each showing. The child parts are looked up once, and a missing one is skipped.
 */
#include "games/maubinh/InstantWinMauBinhController.h"

#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Node.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Label.h"
#include "table/TableParts.h"

namespace maubinh {

std::unique_ptr<engine::Component> InstantWinMauBinhController::Clone() const {
    // The copy constructor copies only the base, so a clone starts with null parts and looks up
    // its own.
    return std::unique_ptr<InstantWinMauBinhController>(new InstantWinMauBinhController(*this));
}

void InstantWinMauBinhController::Awake() {
    FindMyParts();
}

void InstantWinMauBinhController::FindMyParts() {
    if (found_) return;
    found_ = true;
    lblToiTrang = table::parts::Find<ui::Label>(node(), "lblToiTrang");
    aniRongBay = table::parts::Find<core::SkeletonAnimation>(node(), "aniRongBay");
}

void InstantWinMauBinhController::SetInstantWin(const std::string& text) {
    // Needed here too, as the popup may be shown before Awake has run.
    FindMyParts();
    if (lblToiTrang) lblToiTrang->SetText(text);
    node().SetActive(true);
    if (auto* clip = node().GetComponent<ui::ClipPlayer>()) clip->Play(kClip);
    if (!aniRongBay) return;
    // The animation starts over from its first frame, whatever it was showing when the popup last closed.
    std::string name = aniRongBay->AnimationName();
    // With no current animation, the first key in durations is used.
    if (name.empty() && !aniRongBay->durations.empty()) name = aniRongBay->durations.begin()->first;
    aniRongBay->Stop();
    if (!name.empty()) aniRongBay->Play(name, true);
}

void InstantWinMauBinhController::Dong() {
    node().SetActive(false);
}

}  // namespace maubinh
