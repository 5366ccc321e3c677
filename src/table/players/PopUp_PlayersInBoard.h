// The players of a betting table, all of them (the table seats only some on screen): name, id, level badge
// and avatar, one item each. Made by the game screen from "Popup_DSNCCungBan" when the list answer
// (message 99) arrives, filled by SetContent, and destroyed when hidden.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/avatar/ListAvatars.h"
#include "platform/engine/Component.h"

namespace linklib {
struct OperationResponse;
}
namespace ui {
class Label;
class ScrollView;
class Sprite;
class Texture;
}  // namespace ui

namespace table {

// One player of the list (template "ItemNCTrongBan").
class ItemPlayerCungBan : public engine::Component {
  public:
    ui::Label* lblUsernane = nullptr;
    ui::Texture* anhavarta = nullptr;
    ui::Sprite* sprPhuongTien = nullptr;  // the level badge
    ui::Label* lblUID = nullptr;

    void SetById(int32_t playerId, const std::string& name, const std::string& avatar, int32_t level,
                 core::ListAvatars& avatars);

  protected:
    void Awake() override;

  private:
    void Bind();
    bool bound_ = false;
};

class PopUp_PlayersInBoard : public engine::Component {
  public:
    engine::Node* gridListNguoiChoi = nullptr;
    engine::Node* ListNguoiChoi = nullptr;  // the scroll view's node
    std::vector<engine::Ref<engine::Node>> listitem;

    static void Register();

    // The list answer: ids (key 1), avatars (2), names (3), levels (4); the ids decide the rows.
    void SetContent(const linklib::OperationResponse& response);
    void Close();

    const core::ListAvatars& Avatars() const { return avatars_; }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void Bind();
    bool bound_ = false;
    core::ListAvatars avatars_;
};

}  // namespace table
