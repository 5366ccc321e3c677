// One box of the god-of-wealth bonus: its own sprite shows it closed; opened, it shows the chest and then its
// content (a skull, the potion or gold). A tap asks the server to open it.
//
// Parts found by name below it: RuongMoAni, DauLauAni, ThuocAni, TienAni (its first child a label), and the
// sounds openChestSound, eatCoinSound, skullSound and thuocSound.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace core {
class SkeletonAnimation;
}
namespace engine {
class AudioSource;
class Node;
}  // namespace engine

namespace slots {

class Panel_BonusThanTai;

class ItemHomBonusThanTai : public engine::Component {
  public:
    std::unique_ptr<engine::Component> Clone() const override;

    engine::Node *RuongMoAni = nullptr, *DauLauAni = nullptr, *ThuocAni = nullptr, *TienAni = nullptr;
    engine::AudioSource *openChestSound = nullptr, *eatCoinSound = nullptr, *skullSound = nullptr,
                        *thuocSound = nullptr;
    int32_t idhom = 0;

    void SetID(int32_t id, Panel_BonusThanTai* panel);
    // Opens the box on `content` (-1 skull, 0 potion, else gold). `close`: a box the bonus left closed,
    // shown at the end without sound and closed again with its content on it.
    void HieuUngMoHom(int64_t content, bool close);
    void ClickMoHom();

  protected:
    void Awake() override { Bind(); }

  private:
    void Bind();
    engine::Routine OpenEffect(int64_t content, bool close);
    void ShowOwnSprite(bool show);
    bool bound_ = false;
};

}  // namespace slots
