// Per-game table layout: seat positions, where a seat's parts go, chat bubble sides, seat templates.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/setup/EnumGameId.h"
#include "platform/engine/Math.h"

namespace engine {
class Node;
}

namespace core {

class SetupByGameId {
  public:
    using Positions = std::vector<engine::Vec3>;
    using PositionTable = std::map<EnumGameId, Positions>;

    // The tables as data, built once on first use and never changed.
    static const PositionTable& listPositionPlayer();
    static const PositionTable& listPositionBaiDanh();
    static const PositionTable& listPositionVatPham();
    static const PositionTable& listPositionBaiUp();
    static const PositionTable& listPositionCard();
    static const PositionTable& ListPositionCard3();
    static const std::map<EnumGameId, std::vector<int32_t>>& listIndexChat();
    static const std::map<EnumGameId, engine::Vec3>& positionMyPlaying();
    static const std::map<EnumGameId, engine::Vec3>& scaleMyPlaying();
    // Template names by game; a game without one makes no seats.
    static const std::map<EnumGameId, std::string>& goPlayerName();

    // Everything needed to place seat `seat` of `game`. Empty (and logged) when the game has no seat
    // position or chat entry for that index: such a seat is not made. A part whose table lacks the game
    // stays where the template put it; a part table that holds the game but is too short for the seat
    // is logged and its part is left alone as well.
    struct SeatPlacement {
        engine::Vec3 player;
        int32_t chatIndex = 0;
        std::optional<engine::Vec3> vatPham;  // the item sprite and the ready icon
        std::optional<engine::Vec3> baiUp;
        std::optional<engine::Vec3> card;
        std::optional<engine::Vec3> baiDanh;
        std::optional<engine::Vec3> card3;
    };
    static std::optional<SeatPlacement> SeatLayout(EnumGameId game, int seat);

    // Element `seat` of `game`'s entry; empty and logged when the game has none or the index is outside it.
    static std::optional<engine::Vec3> Position(const PositionTable& table, EnumGameId game, int seat);
    // The seat's position when the local player stands up: element 0 of the game's seats.
    static std::optional<engine::Vec3> StandUpPosition(EnumGameId game) {
        return Position(listPositionPlayer(), game, 0);
    }
    static std::optional<engine::Vec3> MyPlayingPosition(EnumGameId game);
    static std::optional<engine::Vec3> MyPlayingScale(EnumGameId game);

    // The seat template of the game, loaded on first request (from the asset folder's templates unless
    // another loader is set; null restores that); null when the game has none or the resources lack it.
    using TemplateLoader = std::function<std::unique_ptr<engine::Node>(const std::string& name)>;
    static void SetTemplateLoader(TemplateLoader loader);
    static const engine::Node* goPlayer(EnumGameId game);
};

}  // namespace core
