// The invitation to a table, as the invited player sees it: who invites, to which game and at what bet;
// accepting joins that table at once, and every hiding tells the server whether to refuse invitations.
//
// The game screen hands it the invitation (message 39) through InviteResponse and shows it (its panel
// "panelDuocMoiChoi") when that returns true.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"

namespace linklib {
struct OperationResponse;
}
namespace ui {
class Label;
class Toggle;
}  // namespace ui

namespace table {

class Popup_Invited : public engine::Component {
  public:
    ui::Label* lblNguoiMoi = nullptr;
    ui::Label* lblInfoRoom = nullptr;
    ui::Label* lblMucCuoc = nullptr;
    ui::Toggle* togTuChoi = nullptr;
    core::EnumGameId gameid = core::EnumGameId::Lobby;
    int32_t id = 0;  // the table

    static void Register();

    // Reads the invitation: inviter (key 1), table (2), bet (3), game (5), password (6). True when it is to
    // be shown: its game is one `checkGame` opens. An invitation without a table or a game is dropped.
    bool InviteResponse(const linklib::OperationResponse& message,
                        const std::function<bool(core::EnumGameId)>& checkGame);
    // Accept: join the table by its id (the password goes sealed), then hide.
    void ClickDongY();
    void ClickDongLai();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Bind();
    bool bound_ = false;
    // The table's password: only ever sent, sealed; never shown or logged.
    std::string mkban;
};

}  // namespace table
