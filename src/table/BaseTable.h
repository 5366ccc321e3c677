// The base of every table board: the handlers the dispatch calls with the table's events and responses,
// the seats, and what every caller relies on at a join and at the player's own exit.
//
//   class GamePokerController : public table::BaseTable {
//       void EventStartGame(const linklib::EventData& event) override { ... }
//   };
//
// A handler a game does not override does nothing beyond its base behaviour: most do nothing at all, and
// each one reports itself to Unhandled, which a stand-in board overrides to record what reached it. The
// join and exit handlers keep their base behaviour when a game calls the base from its override.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"
#include "table/BaseTableHandlers.h"

namespace linklib {
struct EventData;
struct OperationResponse;
class Params;
}  // namespace linklib

namespace table {

class BasePlayer;

class BaseTable : public engine::Component {
  public:
    core::EnumGameId GameId = core::EnumGameId::Lobby;
    int MaxPlayer = 0;
    int64_t MucCuoc = 0;  // the table's stake
    bool inited = false;
    // The seats, made by the framework when the table is joined; index = client seat.
    std::vector<BasePlayer*> DSNguoiChoi;

#define TABLE_DECLARE_EVENT(name) virtual void name(const linklib::EventData& event);
    TABLE_EVENT_HANDLERS(TABLE_DECLARE_EVENT)
#undef TABLE_DECLARE_EVENT
#define TABLE_DECLARE_RESPONSE(name) virtual void name(const linklib::OperationResponse& response);
    TABLE_RESPONSE_HANDLERS(TABLE_DECLARE_RESPONSE)
#undef TABLE_DECLARE_RESPONSE

    // The player's exit: when key 1 is the local player, marks the exit, lets the game screen close the
    // table and hides this board (it is kept for the next time). Other players' exits do nothing here.
    virtual void EventExitTable(const linklib::EventData& event);
    virtual void ExitTableResponse(const linklib::OperationResponse& response);
    // The move into this table is complete: table events are no longer dropped. An override that builds
    // its table must end by calling this (or clear SaveData::ChuaDuocVaoBan itself).
    virtual void OnJoinTableResponse(const linklib::OperationResponse& response);

    // Handlers the dispatch calls with values it read itself.
    virtual void DoiAnhDDTrongBan(int32_t uid, const std::string& link);
    virtual void ChangeGoldInTable(int32_t uid, int64_t gold);
    virtual void ChangeGameRule(bool hideCardCount, bool locked);
    virtual void ChangeAvatarInTable(int32_t uid, const std::string& link);
    virtual void CaiDatBanChoiChan(const linklib::EventData& event, bool flag);
    // An account penalty seen at the table; the same for every game.
    void ChangeAccountBan(const linklib::EventData& event);

    // Sets whether the local player owns the table.
    void ChangeOwner(bool owner);
    // The seat of `uid`, or null.
    BasePlayer* FindPlayer(int32_t uid) const;
    // The client seat of a server seat: the local player's seat is client seat 0 while he sits.
    int ToLocalSeatIndex(int serverSeat) const;

  protected:
    // Every base handler with no behaviour of its own ends here with its name and the message's table.
    virtual void Unhandled(std::string_view /*handler*/, const linklib::Params& /*parameters*/) {}
};

}  // namespace table
