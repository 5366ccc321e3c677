// The seat popup of a table: the information card of the player it is about, a quick emoticon to the
// table's chat, and the social items to throw at that player. It lives on the game screen's props panel.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "table/social/DaoCuGiaoLuu.h"

namespace table {

class Popup_Emogi : public engine::Component {
  public:
    int32_t idnc = -1;  // the player the popup is about; -1 for none
    engine::Node* btnInFo = nullptr;
    engine::Node* EMO = nullptr;

    // The popup on the game screen's props panel; null when there is none.
    static Popup_Emogi* Current();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Popup_Emogi>(); }

    // Opens the popup about `id` at the local position: the information button shows unless the id is -1.
    void SetIdPlayer(int32_t id, engine::Vec3 position);
    void ClickXemThongTin();
    void Close();
    // An item button: the throw request at `idnc`, which closes the panel.
    void NemDaoCu(DaoCuGiaoLuu item);

    // The emoticon buttons.
    void ClickChatNheRang();
    void ClickChatChatChem();
    void ClickChatKhoc();
    void ClickNgacNhien();
    void ClickPhanNo();
    void ClickThapHuong();
    void ClickLike();
    void ClickMoHoi();

    // Finds the parts and wires the buttons; the popup may be opened before the engine woke its panel.
    void Bind();

  protected:
    void Awake() override { Bind(); }
    void OnDisable() override;

  private:
    // Says the emoticon of `entry` to the table and closes the popup, in the order the button asks.
    void GuiMatCuoi(size_t entry, bool closeFirst);
    bool bound_ = false;
};

}  // namespace table
