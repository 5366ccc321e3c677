// One door of the house-banked Bau Cua table, set up on the door's node in the table's template: the
// door's value ("EnumCua", a symbol or the sum of two) and its parts, found by name under the node
// ("GoSang", "Light", "LblCuoc", "LblTongCuoc", "LblThangThua", "spriteCua"; each may be missing). The
// chips on the door and its bet counter live with the table's bet flows.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace baucua {

class CuaBauCuaScript : public engine::Component {
  public:
    CuaBauCuaScript() = default;
    std::unique_ptr<engine::Component> Clone() const override;
    void ReadProperties(const nlohmann::json& properties) override;
    // Finds the parts under the node (done once; the table asks before it reads them).
    void FindParts();

    int32_t EnumCua = 0;
    engine::Node* GoSang = nullptr;
    engine::Node* Light = nullptr;
    ui::Label* LblCuoc = nullptr;
    ui::Label* LblTongCuoc = nullptr;
    ui::Label* LblThangThua = nullptr;
    ui::Sprite* spriteCua = nullptr;

  protected:
    CuaBauCuaScript(const CuaBauCuaScript& other) : engine::Component(other), EnumCua(other.EnumCua) {}
    void Awake() override { FindParts(); }

  private:
    bool found_ = false;
};

}  // namespace baucua
