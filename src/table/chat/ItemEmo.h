// One emoticon button of the table's chat panel: its icon by number, and a tap that sends its code.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace ui {
class Sprite;
}

namespace table {

class ItemEmo : public engine::Component {
  public:
    ui::Sprite* imgIcon = nullptr;
    // The entry of SaveData::EMOTICON_SHORTCUT the button sends.
    int32_t emoticon_id = 0;
    // The panel the button belongs to.
    engine::Node* refParent = nullptr;
    // The icon number minus 1.
    int32_t mId = 0;

    std::unique_ptr<engine::Component> Clone() const override;
    // Properties: "emoticon_id".
    void ReadProperties(const nlohmann::json& properties) override;

    // The icon's sprite name for an icon number: "emo<n>" below 49, "emodangian<n - 48>_1" from 49 on.
    static std::string TenIcon(int32_t number);
    void ThietLap(int32_t number);
    // Sends the code (nothing for an entry outside the 24 codes) and closes the chat panel.
    void OnClick();
    void Bind();

  protected:
    void Awake() override { Bind(); }

  private:
    bool bound_ = false;
};

}  // namespace table
