// One mail of the mailbox (template "ItemThu"): title, caption and text; reading and deleting it.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Node;
}
namespace ui {
class Label;
}

namespace social {

// The kinds of received mail (not shown by this client).
enum class LoaiThuNhan : uint8_t { None = 0, TraThuong = 1 };

class Item_Mail : public engine::Component {
  public:
    static constexpr int kDoDaiTieuDe = 40;

    ui::Label* lblTieuDe = nullptr;
    ui::Label* lblChuThich = nullptr;
    ui::Label* lblNoiDung = nullptr;
    engine::Node* btnXemTraThuong = nullptr;
    std::string id;

    // The caption is the localized "chuthichthu" filled with the three values as sent.
    void SetContent(const std::string& mailId, const std::string& title, const std::string& a,
                    const std::string& b, const std::string& c, const std::string& text);
    void ClickDocThu();
    // Deletes the mail: the row goes at once, whatever the server answers.
    void ClickXoa();

  protected:
    void Awake() override;

  private:
    void Bind();
    bool bound_ = false;
};

}  // namespace social
