// The friends popup (template "Popup_DSBanBe"): the player's friends as the server lists them (answer
// 75), the details of the selected one (answer 76), and the removal of a friend (35). Made by the game
// screen on the first of those answers; destroyed when hidden.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/avatar/ListAvatars.h"
#include "core/ports/HallPanels.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class Node;
}
namespace net {
class PictureHandle;
}
namespace ui {
class Label;
class Texture;
}  // namespace ui

namespace social {

class ItemFriend;

class Panel_Friendlist : public engine::Component, public core::Panel_FriendlistPort {
  public:
    static constexpr float kKhoangCach = 60;
    static constexpr int kDoDaiTen = 18;

    engine::Node* gridListBanBe = nullptr;
    std::vector<engine::Ref<engine::Node>> listitem;
    ui::Label* lblUID = nullptr;
    ui::Label* lblUsername = nullptr;
    ui::Label* lblLua = nullptr;
    ui::Label* lblSoVanChoi = nullptr;
    ui::Label* lblTiLeThang = nullptr;
    ui::Label* lblNgayOnlGanNhat = nullptr;
    ui::Texture* anhavarta = nullptr;
    engine::Node* InforNC = nullptr;
    engine::Node* lblKhongCoBan = nullptr;
    engine::Node* btnChatRieng = nullptr;
    engine::Node* Listbanbe = nullptr;  // the scroll view's node
    int32_t idplayer = 0;
    std::string tennc;

    Panel_Friendlist();
    ~Panel_Friendlist() override;

    static void Register();

    void ThietLapDSBanBe(const core::Response& response) override;
    void LayThongTinChiTietBanBe(const core::Response& response) override;
    void XoaBan(int32_t uid) override;
    void ClickXoaBan();
    void Close();

    // The rows' web avatars: their links in row order, and how many have arrived.
    const core::ListAvatars& Avatars() const { return avatars_; }
    std::vector<ItemFriend*> Items() const;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void Bind();
    bool bound_ = false;
    core::ListAvatars avatars_;
    std::unique_ptr<net::PictureHandle> avatarLoading_;
};

// The win rate as shown: the whole percent below it, then "%".
std::string TiLeThang(float percent);

}  // namespace social
