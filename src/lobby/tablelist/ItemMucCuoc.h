// A stake tile of a game's stake list: the stake, how full its tables are, whether players are there;
// a tap joins any table at that stake.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

namespace lobby {

class ItemMucCuoc : public engine::Component {
  public:
    ui::Label* lblBet = nullptr;
    ui::ProgressBar* progress = nullptr;
    ui::Sprite* sprgress = nullptr;
    int64_t muccuoc = 0;
    ui::Sprite* sprBg = nullptr;
    ui::Sprite* sprCoNguoiChoi = nullptr;

    static void Register();
    void SetNoiDung(int64_t stake, float fill, int32_t index, int64_t minimum, bool hasPlayers);
    void ClickVaoBan();

  protected:
    void Awake() override;

  private:
    // The panel may be filled while it is hidden, before the engine woke it: the parts are found on first
    // use then.
    void Bind();
    bool bound_ = false;
};

}  // namespace lobby
