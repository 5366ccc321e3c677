// One notice of the events popup: its title, text and picture, and by the tab a button that opens its
// link, the lucky wheel or the gift-code popup with its code.
// The wheel opens as the lobby menu opens it; links go through `OpenWebPage`, which takes http(s) only.
#pragma once

#include <cstdint>
#include <string>

#include "core/setup/MessageEnums.h"
#include "platform/engine/Component.h"
#include "services/rewards/ThongBaoSK.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
class Label;
class ScrollView;
class Texture;
}  // namespace ui

namespace rewards {

class Item_SuKien : public engine::Component {
  public:
    // The longest title shown whole.
    static constexpr int kTieuDeToiDa = 45;

    ui::Label* lblTieuDe = nullptr;
    ui::Label* lblNoiDung = nullptr;
    engine::Node* linemo = nullptr;
    // The notice's height: the printed text and the room round it.
    float sizelb = 0;
    std::string link;
    ui::Texture* ImageSk = nullptr;
    ui::Button* btnSuDung = nullptr;
    ui::Label* tenbutton = nullptr;

    static void Register();

    // `scroll` is the popup's list: a drag on the notice reaches it through the notice's parents.
    void SetContent(LoaiThongBao kind, const std::string& title, const std::string& text,
                    const std::string& address, core::KieuXemThongBaoSK tab, const std::string& data,
                    ui::ScrollView* scroll);
    void ClickXem(const std::string& address);
    void OpenVQMM();
    void OpenGiftCode(const std::string& code);

  protected:
    void Awake() override;

  private:
    void Bind();
    // Shows the button with the localized caption and puts it and the separator under the text.
    void ShowButton(const char* caption, float textHeight);
    void HideButton(float textHeight);
    bool bound_ = false;
};

}  // namespace rewards
