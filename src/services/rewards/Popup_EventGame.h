// The events popup (the game screen's panelSuKien): the server's notices in three tabs (all, personal,
// gifts), the counts of gifts and personal notices waiting, and the choice not to be shown it again.
// It is the scene's own component, so the dispatch reaches it with no wiring; it binds its children on
// first use, as the panel starts hidden. The notice answer sets the tabs without asking again; with no
// gift, no personal notice and no event it forgets the kept answer and lets the next arrival popup show.
// Notices are laid out by their text's height once their rows are in; unreadable JSON gives none, logged.
// Closing it tells the server whether to show it again.
#pragma once

#include <cstdint>

#include "core/ports/HallPanels.h"
#include "core/setup/MessageEnums.h"
#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class ScrollView;
class Toggle;
}  // namespace ui

namespace rewards {

class Popup_EventGame : public engine::Component, public core::Popup_EventGamePort {
  public:
    // The screen number reported while the popup shows.
    static constexpr int kManHinh = 3;
    // Seconds before the notices are laid out again, once their rows are in.
    static constexpr double kChoXepLai = 0.02;

    ui::Toggle* tabThongBao = nullptr;
    ui::Toggle* tabCaNhan = nullptr;
    ui::Toggle* tabQuaTang = nullptr;
    ui::Toggle* togKhongHienNua = nullptr;
    ui::ScrollView* Scroll = nullptr;
    engine::Node* GridEvent = nullptr;
    int sizesk = 0;
    ui::Label* lblSluongQuaTang = nullptr;
    ui::Label* lblSluongTBCN = nullptr;

    static void Register();

    void EventGameResponse(const core::Response& response) override;
    void ClickThongBaoAll();
    void ClickThongBaoCaNhan();
    void ClickThongBaoQuaTang();
    void ClickTat();
    void ClickMaThuong();
    engine::Routine ResetGrid();

    // The game screen's switch of this panel: the screen number when shown.
    void ActivePanelEventGame(bool show);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Bind();
    void AskTab(core::KieuXemThongBaoSK tab);
    static void ShowCount(ui::Label* label, int32_t count, bool shown);
    // Set while the answer switches the tabs, so that the switch asks the server nothing.
    bool filling_ = false;
    bool bound_ = false;
};

}  // namespace rewards
