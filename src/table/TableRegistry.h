// The board component of each table game, by game id: the game screen makes a game's board from here.
// Until a game's own board is built, its entry is a stand-in that records what reaches it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/setup/EnumGameId.h"
#include "platform/link/Params.h"
#include "table/BaseTable.h"

namespace engine {
class Node;
}

namespace table {

class TableRegistry {
  public:
    // Adds the board component of `game` to `node`.
    using Maker = std::function<BaseTable&(engine::Node& node)>;

    // A game's own board: replaces any earlier entry of the game, its stand-in included.
    static void Register(core::EnumGameId game, std::string className, Maker maker);
    // A stand-in board: taken only while the game has no entry, so that a game's own board, installed
    // before or after, is never replaced by it.
    static void RegisterStandIn(core::EnumGameId game, std::string className, Maker maker);
    // The board of `game` on `node`, or null (with a log line) when no board is registered for it.
    static BaseTable* Make(core::EnumGameId game, engine::Node& node);
    // The class name registered for `game`; empty when none.
    static std::string ClassName(core::EnumGameId game);
    static void Clear();
};

// A board that is not built yet: every handler that reaches it is kept, in order, with its table.
class StandInTable : public BaseTable {
  public:
    struct Received {
        std::string handler;
        linklib::Params parameters;
    };
    std::string className;
    std::vector<Received> received;

    // The handlers received, in order.
    std::vector<std::string> Handlers() const;

    void DoiAnhDDTrongBan(int32_t uid, const std::string& link) override;
    void ChangeGoldInTable(int32_t uid, int64_t gold) override;
    void ChangeGameRule(bool hideCardCount, bool locked) override;
    void ChangeAvatarInTable(int32_t uid, const std::string& link) override;
    // A stand-in has no seats to fill: any join answer opens it to the table's events.
    void OnJoinTableResponse(const linklib::OperationResponse& response) override;

  protected:
    void Unhandled(std::string_view handler, const linklib::Params& parameters) override;
};

// The stand-in boards of the table games (RegisterStandIn), each under its class name: the two
// poker tables, three-card and Lieng, the two Mau Binh tables, Shan Koe Mee (both) and Boogyi, Xoc Dia
// (both) and Baccarat, Bau Cua, and the four quick casino tables.
void RegisterStandInTables();

}  // namespace table
