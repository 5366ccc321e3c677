// The rules of the open game, from the rules resource shipped with the client ("LuatChoi"), looked up by
// the game's identifier name.
#pragma once

#include <string>
#include <vector>

#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"

namespace ui {
class Label;
}

namespace lobby {

struct LuatChoiContent {
    std::string KeyGame;
    std::string Content;
};
// Read from the JSON key "LuatChoiContent".
struct ListLuatChoi {
    std::vector<LuatChoiContent> luatChoiContent;
};

class Popup_LuatChoiGame : public engine::Component {
  public:
    ui::Label* lblTieuDe = nullptr;
    ui::Label* lblContent = nullptr;
    engine::Node* scrool = nullptr;
    engine::Node* ContentHDNap = nullptr;
    engine::Node* ContentTB = nullptr;
    // The rule list last read; kept when the resource later goes missing.
    inline static ListLuatChoi VietLanguages;

    static void Register();
    // The first entry whose key is exactly the game's name; empty when none is.
    static std::string ContentOf(const ListLuatChoi& list, core::EnumGameId id);
    void ThietLapNoiDungLuatChoi(core::EnumGameId id);
    void ClickDong();
    void OpenTB();
    void ClickHDNapXuQuaSim();
    // From the first top-up notice: closes the rules and opens the shop.
    void ClickNapLanDau();

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void Bind();
    bool bound_ = false;
};

// A panel that closes itself from its own button.
class LuatGamePanel : public engine::Component {
  public:
    void Close();
};

}  // namespace lobby
