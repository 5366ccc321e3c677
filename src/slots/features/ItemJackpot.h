// The rows of the jackpot-winner list: `ItemJackpot` (template "ItemJackpot": time, winner, jackpot kind,
// amount) for the slot games and mini poker, `ItemJackpotNew` (template "ItemJackpotNew": time, winner,
// amount) for the casino tables. The amount is written short ("1.5K"); the winner's name is the player's
// own text and is shown as text, never as markup.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace ui {
class Label;
}

namespace slots {

class ItemJackpotNew : public engine::Component {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ItemJackpotNew>(); }

    ui::Label *TimeLabel = nullptr, *AccoutNameLabel = nullptr, *CoinWinLabel = nullptr;

    void init(const std::string& time, const std::string& name, int64_t amount);

  protected:
    void Awake() override { Bind(); }
    void Bind();

  private:
    bool bound_ = false;
};

class ItemJackpot : public ItemJackpotNew {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ItemJackpot>(); }

    ui::Label* JackpotTypeLabel = nullptr;

    void init(const std::string& time, const std::string& name, const std::string& kind, int64_t amount);
};

}  // namespace slots
