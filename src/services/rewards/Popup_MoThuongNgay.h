// The daily reward: nine face-down cards; the server says what the picked one and the others held, the
// cards flip, and the claim flies the prize to the player.
// A pick asks the server (the box-opening request) and locks the nine cards until the answer; an answer
// that cannot be read unlocks them for a new pick. The won prize shows on the flipped card, the other
// eight go to the cards left in table order, turned from 0.5 s on, 0.3 s apart. Gold and wheel turns are
// added when the picture reaches the button, spins and tickets at once.
#pragma once

#include <cstdint>
#include <vector>

#include "core/ports/HallPanels.h"
#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
class Label;
class Sprite;
}  // namespace ui
namespace core {
class SkeletonAnimation;
}

namespace rewards {

class Popup_MoThuongNgay : public engine::Component, public core::Popup_MoThuongNgayPort {
  public:
    static constexpr int kSoThe = 9;

    // The cards left face down, their prize pictures and texts: the picked card leaves the three lists
    // when the answer comes, so that the rest line up with the answer's other prizes.
    std::vector<core::SkeletonAnimation*> goItems;
    core::SkeletonAnimation* goItemsTrung = nullptr;
    std::vector<ui::Sprite*> listSprKTrung;
    std::vector<ui::Label*> ListLblKTrung;
    ui::Label* lblItemsName = nullptr;
    ui::Sprite* sprVatPham = nullptr;
    engine::Node* panelVatPhamKTrung = nullptr;
    engine::Node* btnClaim = nullptr;
    engine::Node* lblHuongDan = nullptr;
    engine::Node* GoContent = nullptr;
    engine::Node* sprThuongNgay = nullptr;
    int idRuong = 0;
    int idmo = 0;
    uint8_t PhanThuongTrung = 0;
    int64_t GiaTriTrung = 0;

    static void Register();

    void SetRuong(int id);
    void ClickMoThe(int card);
    void ClickMoThe0() { ClickMoThe(0); }
    void ClickMoThe1() { ClickMoThe(1); }
    void ClickMoThe2() { ClickMoThe(2); }
    void ClickMoThe3() { ClickMoThe(3); }
    void ClickMoThe4() { ClickMoThe(4); }
    void ClickMoThe5() { ClickMoThe(5); }
    void ClickMoThe6() { ClickMoThe(6); }
    void ClickMoThe7() { ClickMoThe(7); }
    void ClickMoThe8() { ClickMoThe(8); }
    void MoThuongNgay(const core::Response& response) override;
    uint64_t MoHomTicket() const override { return ticket_; }
    void ClickClaim();
    // Closes whatever the advertising flags say: this client shows no adverts that could end it.
    void Close();

    void ShowWonPrize(uint8_t kind, int64_t amount);
    void ShowOtherPrize(size_t card, uint8_t kind, int64_t amount);
    void LockCards();
    // Back to a pick after an answer that opened nothing (not once a card is revealed).
    void UnlockCards();
    void AddWonGold();
    void AddWonWheelTurns();

    // True once the won prize has been added to the player.
    bool Credited() const { return credited_; }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    engine::Routine RevealOthers(std::vector<uint8_t> kinds, std::vector<int64_t> amounts);
    engine::Routine ClaimRoutine();
    void CreditWon();
    void TouchCards(bool on);

    std::vector<ui::Button*> cards_;  // the nine touch areas, by card index
    uint64_t ticket_ = 0;
    bool revealed_ = false;
    bool credited_ = false;
};

}  // namespace rewards
