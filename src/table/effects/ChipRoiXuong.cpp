/*
 * Runs the celebration from the node's activation to its deactivation: OnEnable shows the parts,
 * starts rain and sound and schedules Disable, which settles the gold and hides everything again.
 * The reference in chiproi lets Disable stop the source that OnEnable started.
 */
#include "table/effects/ChipRoiXuong.h"

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "core/app/SoundController.h"
#include "core/format/Saturating.h"
#include "core/ports/HallPanels.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Node.h"
#include "table/effects/EffectParts.h"
#include "table/effects/HieuUngChipRoi3D.h"

namespace table {

void ChipRoiXuong::OnEnable() {
    SetShown(camera, true);
    SetShown(FallingDown, true);
    _isStartupRunning = true;
    if (HieuUngChipRoi3D* rain = Animations.Get()) {
        _speed = rain->StartSpeed;
        _duration = rain->Duration;
        _objectsCount = rain->Count;
        rain->ObjectTemplate = Models;
        rain->StartSpeed = _speed;
        rain->Duration = _duration;
        rain->Count = _objectsCount;
        rain->Run();
    }
    Invoke("Disable", 3.0, [this] { Disable(); });
    engine::AudioSource& sound = core::SoundController::GetAudio(node(), TinhTienClip(), false, 1);
    chiproi = &sound;
    sound.Play();
}

void ChipRoiXuong::Disable() {
    core::SaveData& save = core::SaveData::GetInstance();
    // Clearing the amount after the credit keeps a second call from paying it again. With nothing
    // to credit, the lobby's panels are left alone too; SaturatingAdd holds the sum at the limit
    // instead of wrapping.
    if (save.SoTienCongSV > 0) {
        core::InfoMain::SetGold(core::SaturatingAdd(core::InfoMain::SoTien, save.SoTienCongSV));
        save.SoTienCongSV = 0;
        if (core::HallScreenPort* screen = core::HallScreenPort::Current()) screen->ActivePanelFirst();
    }
    if (engine::AudioSource* sound = chiproi.Get()) sound->Stop();
    SetShown(FallingDown, false);
    node().SetActive(false);
    SetShown(camera, false);
}

}  // namespace table
