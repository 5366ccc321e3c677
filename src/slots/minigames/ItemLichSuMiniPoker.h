// A row of the player's mini poker history: spin id, time, stake, gold won or lost and the five cards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace slots {

class ItemLichSuMiniPoker : public engine::Component {
  public:
    static constexpr const char* kTemplate = "ItemLichSuMiniPoker";
    static constexpr int kCards = 5;

    engine::Node* Sprite = nullptr;
    ui::Label* LblId = nullptr;
    ui::Label* LblTime = nullptr;
    ui::Label* LblTienDat = nullptr;
    ui::Label* LblTienThangThua = nullptr;
    std::vector<ui::Sprite*> LaBais;

    std::unique_ptr<engine::Component> Clone() const override;
    void Bind();
    // A card id outside 0 to 51, or a card the row was not sent, shows the card's back.
    void SetLichSu(int index, int64_t id, const std::string& time, int64_t stake, int64_t result,
                   const std::vector<int32_t>& cards);

  protected:
    void Awake() override { Bind(); }

  private:
    bool bound_ = false;
};

}  // namespace slots
