// The chest: a reward box opens on the server's word, shows up to three prizes, and the claim flies them
// one after another to the receive point, where they are added to the player.
// Each prize flies 1.5 s; all three are added when the third arrives, and a box closed before its claim
// still adds what it opened.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/ports/HallPanels.h"
#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui
namespace core {
class SkeletonAnimation;
}

namespace rewards {

class Popup_MoRuongThuong : public engine::Component, public core::Popup_MoRuongThuongPort {
  public:
    static constexpr int kSoO = 3;
    // Seconds of each prize's flight to the receive point.
    static constexpr float kBay = 1.5f;

    core::SkeletonAnimation* aniRuong = nullptr;
    core::SkeletonAnimation* aniNhan = nullptr;
    std::array<ui::Sprite*, kSoO> goItems{};
    std::array<ui::Label*, kSoO> lblItemsName{};
    engine::Node* Content = nullptr;
    int idRuong = 0;
    std::vector<uint8_t> dsphanthuong;
    std::vector<int64_t> DSGiaTriPhanThuong;

    static void Register();

    void SetRuong(int id);
    void ClickMoRuong();
    void MoRuongResponse(const core::Response& response) override;
    uint64_t MoHomTicket() const override { return ticket_; }
    void ClickClaim();
    void ChayItem2();
    void ChayItem3();
    void CongThuong();
    void ChayNhac();
    // Closes whatever the advertising flags say: this client shows no adverts that could end it.
    void Close();

    void ShowChestPrize(size_t slot, uint8_t kind, int64_t amount);

    bool Opened() const { return opened_; }
    bool Credited() const { return credited_; }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    // Prize `slot` flies to the receive point, then `arrived` runs.
    void Fly(size_t slot, void (Popup_MoRuongThuong::*arrived)());
    void Hide(size_t slot);
    void RestartReceive();
    void Credit();

    engine::Node* btnClaim_ = nullptr;
    core::SkeletonAnimation* own_ = nullptr;  // the popup's opening animation
    uint64_t ticket_ = 0;
    bool opened_ = false;
    bool claiming_ = false;
    bool credited_ = false;
};

}  // namespace rewards
