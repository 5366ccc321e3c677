// What the server's counters and the name change show on the game screen's two bars.
#include "lobby/lobby/MainGameController.h"
#include "lobby/menu/MainMenuController.h"
#include "lobby/menu/Panel_ThanhMenuDuoi.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"

namespace lobby {

namespace {
// Gives null both for a missing node and for a node without the component, so one test at the
// caller covers both and a bar that is not there is passed over.
template <class Bar>
Bar* On(engine::Node* node) {
    return node ? node->GetComponent<Bar>() : nullptr;
}
}  // namespace

// The label is tested as well as the menu, and when either is missing the text is dropped, not
// kept for later.
void MainGameController::SetMenuUserName(const std::string& text) {
    if (auto* menu = On<MainMenuController>(thanhMenuSanhController); menu && menu->lblUsername)
        menu->lblUsername->SetText(text);
}

// The two bars are looked up separately, so a missing one does not keep the count from the other.
void MainGameController::UpdateNewMail(int32_t count) {
    if (auto* menu = On<MainMenuController>(thanhMenuSanhController)) menu->UpdateNewMail(count);
    if (auto* bar = On<Panel_ThanhMenuDuoi>(ThanhMenuDuoi)) {
        bar->ShowThuMoi(count);
        bar->showEmail();
    }
}

void MainGameController::UpdateSoLuongGiftcode(int32_t count) {
    if (auto* menu = On<MainMenuController>(thanhMenuSanhController)) menu->UpdateSoLuongGiftcode(count);
    if (auto* bar = On<Panel_ThanhMenuDuoi>(ThanhMenuDuoi)) bar->ShowSLGiftcodeMoi(count);
}

void MainGameController::UpdateGold() {
    if (auto* menu = On<MainMenuController>(thanhMenuSanhController)) menu->UpdateGold();
}

// Asks for the state in the hierarchy, so an overview under a hidden parent counts as not shown.
// KeepClearOfTable() relies on this before it looks for a current table.
bool MainGameController::TableOverviewShown() const {
    return banChoi_TongQuan && banChoi_TongQuan->ActiveInHierarchy();
}

void MainGameController::UpdateSoLuotVqmm() {
    if (auto* menu = On<MainMenuController>(thanhMenuSanhController)) menu->UpdateSoLuotVqmm();
}

void MainGameController::ActiveNhanThuong(int32_t count) {
    if (auto* menu = On<MainMenuController>(thanhMenuSanhController)) menu->ActiveNhanThuong(count);
}

void MainGameController::ActiveGoDoiThuong() {
    if (auto* menu = On<MainMenuController>(thanhMenuSanhController)) menu->ActiveGoDoiThuong();
}

void MainGameController::ClickNapThe() {
    if (auto* menu = On<MainMenuController>(thanhMenuSanhController)) menu->ClickNapThe();
}

}  // namespace lobby
