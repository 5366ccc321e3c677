// One row of the exchange history: the code, the prize, when it was asked for and received, and its state
// in the state's colour.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace ui {
class Label;
}

namespace shop {

class ItemHistoryExchange : public engine::Component {
  public:
    ui::Label* lblthutu = nullptr;  // optional
    ui::Label* lblTenSanPham = nullptr;
    ui::Label* lblThoigiandoi = nullptr;
    ui::Label* lblThoigiannhan = nullptr;
    ui::Label* lbltrangthai = nullptr;
    int64_t Magd = 0;

    static void Register();
    // A state outside the known ones leaves the state label as it was.
    void SetContent(int64_t code, const std::string& prize, const std::string& requested,
                    const std::string& received, uint8_t state);

  protected:
    void Awake() override;

  private:
    void Bind();
    bool bound_ = false;
};

}  // namespace shop
