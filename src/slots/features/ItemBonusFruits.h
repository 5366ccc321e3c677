// One box of the fruit bonus: a fruit of its row, covered by its dark copy while it cannot be picked; a
// pick or a reveal shows what it held (gold, special gold or the losing symbol). It keeps the row it was
// filled into, which the board locks and unlocks by.
//
// Parts found by name below it: TienBt, TienDb, TienAni, SpriteBo, Spr_BongDen, sprTienDacBiet, sprBongBo,
// lblTienDacBiet, lblTienBt, lbltienani and the sounds moneySound, specialSound and boSound.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class AudioSource;
class Node;
}  // namespace engine
namespace ui {
class Label;
}

namespace slots {

// What a fruit box holds, as the server says.
enum class LoaiGiaiThuongBonusHoaQua : uint8_t { Chet = 0, Xu = 1, XuCoSao = 2 };

class ItemBonusFruits : public engine::Component {
  public:
    std::unique_ptr<engine::Component> Clone() const override;

    engine::Node *TienBt = nullptr, *TienDb = nullptr, *TienAni = nullptr, *SpriteBo = nullptr,
                 *Spr_BongDen = nullptr, *sprTienDacBiet = nullptr, *sprBongBo = nullptr;
    ui::Label *lblTienDacBiet = nullptr, *lblTienBt = nullptr, *lbltienani = nullptr;
    engine::AudioSource *moneySound = nullptr, *specialSound = nullptr, *boSound = nullptr;
    int32_t idhom = 0;
    // The board's row the box was filled into (1 to 4; 4 is played first).
    int32_t row = 0;

    void SetId(int32_t id) { idhom = id; }
    // `spriteName` (when not empty) dresses the dark cover; the cover shows exactly when the box cannot be
    // picked, and the box takes taps exactly when it can.
    void SetButton(const std::string& spriteName, bool canPick);
    // An opened box takes no more taps; its cover stays as it is.
    void StopTaps();
    bool CanPick() const;
    void EffectOpen(int64_t amount, LoaiGiaiThuongBonusHoaQua kind, bool revealed);
    void ClickMoHom();
    void TestMoHom() { ClickMoHom(); }

  protected:
    void Awake() override { Bind(); }

  private:
    void Bind();
    bool bound_ = false;
};

}  // namespace slots
