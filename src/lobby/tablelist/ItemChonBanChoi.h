// One row of a game's table list: its id, stake, required gold, players over seats and state; a click
// asks to join that table. The counts drawn are held within 0 to 999 whatever the server sends.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

namespace lobby {

class ItemChonBanChoi : public engine::Component {
  public:
    ui::Label* lblstt = nullptr;
    ui::Label* lblsong = nullptr;
    ui::Label* lblTiencuoc = nullptr;
    ui::Label* lbltrangthai = nullptr;
    ui::Label* lblTiencan = nullptr;
    ui::ProgressBar* progresSN = nullptr;

    int32_t IDBan = 0;
    int64_t tiencuocban = 0;
    int64_t tiencan = 0;
    int32_t songuoidangchoi = 0;
    bool trangthaiban = false;

    static void Register();
    void Init(int32_t index, int32_t id, int64_t stake, int64_t required, bool playing, int32_t seats,
              int32_t players, bool flag);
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
