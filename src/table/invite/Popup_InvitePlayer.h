// The invite popup of a table: the friends or the online players the server offers, ticked one by one or
// all at once, and the invitation sent to the ticked ones.
//
// The game screen shows and hides it (its panel "panelMoiChoi") and hands it the list answer (message 36)
// through InvitePlayerResponse. Showing it asks for the players; each tab asks for its list again.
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
class Texture;
class Toggle;
class Grid;
}  // namespace ui

namespace table {

class Popup_InvitePlayer;

// One player of the invite list (template "MoiBanBeItem").
class ItemMoiChoi : public engine::Component {
  public:
    engine::Node* backgroud = nullptr;
    ui::Label* lblName = nullptr;
    ui::Label* lblMoney = nullptr;
    ui::Texture* anhavarta = nullptr;
    ui::Toggle* togChon = nullptr;
    int32_t id = 0;

    // Fills the item; the avatar is shown (or queued) through `avatars`.
    void SetContent(int32_t playerId, const std::string& name, const std::string& avatar, int64_t gold,
                    core::ListAvatars& avatars);
    // A tap on the item's toggle.
    void ClickItem();

  protected:
    void Awake() override;

  private:
    friend class Popup_InvitePlayer;
    void Bind();
    bool bound_ = false;
    Popup_InvitePlayer* owner_ = nullptr;
};

class Popup_InvitePlayer : public engine::Component {
  public:
    // The list's grid (its items' parent) and scroll view.
    engine::Node* ListMoiChoi = nullptr;
    ui::ScrollView* scroll = nullptr;
    ui::Toggle* togBanBe = nullptr;
    ui::Toggle* togNC = nullptr;
    engine::Node* lblkcoai = nullptr;
    ui::Toggle* togChonTatCa = nullptr;
    // The ids ticked for the invitation: each at most once, in the order they were ticked.
    std::vector<int32_t> dsidmoichoi;
    // The items of the list shown.
    std::vector<engine::Ref<ItemMoiChoi>> listplayer;

    static void Register();

    // The list answer: ids (key 1), names (2), gold (3), avatars (4); the ids decide the rows.
    void InvitePlayerResponse(const linklib::OperationResponse& response);
    void ClickTabBanBe();
    void ClickTabNguoiChoi();
    // A tap on the select-all toggle.
    void ClickChonTatCa();
    void ClickMoiChoi();
    void ClickBoQua();
    // Lays the items out again and puts the list back at its start.
    void ResetGrid();

    // The avatars of the list shown.
    const core::ListAvatars& Avatars() const { return avatars_; }
    // The live items, in list order.
    std::vector<ItemMoiChoi*> Items() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ItemMoiChoi;
    void Bind();
    void AskList(uint8_t kind);
    void Tick(int32_t playerId, bool on);
    void Close();
    // Sets a toggle without running what a tap on it does.
    void SetQuietly(ui::Toggle* toggle, bool on);

    bool bound_ = false;
    bool quiet_ = false;
    core::ListAvatars avatars_;
};

}  // namespace table
