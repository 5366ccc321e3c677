#include "table/BasePlayer.h"

#include "core/app/SaveData.h"
#include "core/widgets/Fill_Timer.h"
#include "platform/engine/Node.h"

namespace table {

void BasePlayer::ClickNguoiChoi() {
    core::SaveData::GetInstance().IDPlayerClicked = Uid;
}

void BasePlayer::StartFillTimer(int32_t total, int32_t left) {
    if (!FillTimer) return;
    FillTimer->node().SetActive(true);
    FillTimer->Setup(1, total);
    FillTimer->Run(left);
}

void BasePlayer::StopFillTimer() {
    if (FillTimer) FillTimer->Stop();
}

}  // namespace table
