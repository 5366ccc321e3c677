// The rankings popup (template "Popup_DSXepHang"): the best players of the gold ranking or, where the
// exchange is offered, of the exchange ranking (answer 77). Made hidden by the lobby's ranking button or
// the first answer, shown by the answer; destroyed when hidden.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/avatar/ListAvatars.h"
#include "core/ports/HallPanels.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class Node;
}
namespace ui {
class RecyclingList;
class ScrollView;
class Toggle;
}  // namespace ui

namespace social {

class ItemXepHang;

enum class KieuXepHang : uint8_t { Doi = 0, TienGold = 1 };

class Panel_DSXepHang : public engine::Component, public core::Panel_DSXepHangPort {
  public:
    engine::Node* ListContent = nullptr;  // the scroll view's node
    engine::Node* gridLSTop = nullptr;
    ui::Toggle* toggleDaiGia = nullptr;
    ui::Toggle* toggDoi = nullptr;
    // The rows shown when the ranking came, in the list's order. Only the rows the view holds are made:
    // they are filled again from the ranking's entries as it scrolls (Items() gives those shown now).
    std::vector<engine::Ref<engine::Node>> listitem;
    static constexpr float kRowStep = 80;

    static void Register();

    KieuXepHang KieuXh() const { return KieuXH_; }
    void SetKieuXh(int32_t kind) override;
    void ThietLapDSXepHang(const core::Response& response) override;
    void ClickLayDSDoiThuong();
    void ClickLayDSDaiGia();
    void clickBack();

    const core::ListAvatars& Avatars() const { return avatars_; }
    std::vector<ItemXepHang*> Items() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Bind();
    ui::RecyclingList* List();
    void NoteShownRows();
    void Ask(KieuXepHang kind);
    void SetTabs();
    bool bound_ = false;
    // The tabs are set by the popup itself when a list arrives: that is no player's choice.
    bool settingTabs_ = false;
    KieuXepHang KieuXH_ = KieuXepHang::TienGold;
    core::ListAvatars avatars_;
    struct Entry {
        std::string link;
        std::string name;
        int64_t score = 0;
    };
    std::vector<Entry> entries_;
};

}  // namespace social
