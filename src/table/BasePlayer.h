// The base of every seat at a table: who sits there, where, and the seat's own small actions.
#pragma once

#include <cstdint>
#include <string>

#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"

namespace core {
class Fill_Timer;
}

namespace table {

class BasePlayer : public engine::Component {
  public:
    int32_t Uid = -1;  // -1 while the seat is empty
    core::EnumGameId GameId = core::EnumGameId::Lobby;
    int vitringoi = 0;  // the seat index as the table places it
    int ViTriClient = 0;
    int64_t Gold = 0;
    std::string LinkAvatar;
    core::Fill_Timer* FillTimer = nullptr;  // the turn ring, when the seat has one

    // A chat line of this player; a game's seat shows it.
    virtual void OnChat(const std::string& /*text*/) {}
    // The player touched this seat: the in-table popups read whose it was.
    virtual void ClickNguoiChoi();
    // The turn ring: `total` seconds in all, `left` of them remaining. Nothing when the seat has none.
    void StartFillTimer(int32_t total, int32_t left);
    void StopFillTimer();
};

}  // namespace table
