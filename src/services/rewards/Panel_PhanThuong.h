// The reward panel: the prizes of a redeemed gift code, or gold the server added to or took from the
// player with its reason.
// Gift prizes are laid out by their count; wheel turns are added as the panel opens. Claimed, the prizes
// fly to the lobby bar in 1 s while the first shrinks over 1.1 s and closes the panel behind the last.
// A server credit is shown with its sign and, unless the server credited it directly, added on the claim
// (saturating, never wrapping).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ports/HallPanels.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Sprite;
class Texture;
}  // namespace ui
namespace core {
class SkeletonAnimation;
}

namespace rewards {

class Panel_PhanThuong : public engine::Component, public core::Panel_PhanThuongPort {
  public:
    // Gift-code prize kinds.
    static constexpr int32_t kGold = 1;
    static constexpr int32_t kLuotVQMM = 2;
    // Where the gift prizes fly when claimed: the lobby bar's counters.
    static constexpr engine::Vec3 kDichBay{-195, 285, 0};

    engine::Node* ItemPhanThuong1 = nullptr;
    engine::Node* ItemPhanThuong2 = nullptr;
    engine::Node* ItemPhanThuong3 = nullptr;
    ui::Sprite* phanthuong1 = nullptr;
    ui::Sprite* phanthuong2 = nullptr;
    ui::Sprite* phanthuong3 = nullptr;
    ui::Label* lbl1 = nullptr;
    ui::Label* lbl2 = nullptr;
    ui::Label* lbl3 = nullptr;
    core::SkeletonAnimation* aniNen = nullptr;
    engine::Node* goNhanQua = nullptr;
    ui::Label* lblLyDo = nullptr;
    ui::Texture* Popup = nullptr;
    bool nhangc = false;
    int64_t sotientanggiam = 0;

    static void Register();

    void SetId(const std::vector<int32_t>& kinds, const std::vector<int64_t>& amounts) override;
    void CongTienTuServer(int64_t amount, const std::string& reason) override;
    void ClickNhanThuong();

    void ShowGiftItem(size_t slot, int32_t kind, int64_t amount);
    static std::string GiftTextFormat(int32_t kind);
    void HidePanel();

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    std::array<engine::Node*, 3> Slots() const { return {ItemPhanThuong1, ItemPhanThuong2, ItemPhanThuong3}; }
    std::array<ui::Sprite*, 3> Pictures() const { return {phanthuong1, phanthuong2, phanthuong3}; }
    std::array<ui::Label*, 3> Labels() const { return {lbl1, lbl2, lbl3}; }
    void SetButtonText(const char* key);
    void Open();

    ui::Label* lblNhanQua_ = nullptr;
};

}  // namespace rewards
