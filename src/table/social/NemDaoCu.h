// Draws a thrown social item at a table: the server's event 34 between two seats becomes the flying item
// (the cannon shot for TenLua) on the table's layer, with the sound named after the item.
//
//   table::VeDaoCuGiaoLuu(node(), event, [this](int32_t uid) -> const engine::Node* {
//       auto* seat = FindPlayer(uid);
//       return seat ? &seat->node() : nullptr;
//   });
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Math.h"

namespace engine {
class Node;
}
namespace linklib {
struct EventData;
}

namespace table {

// The seat node of a player at the table, or null when he has none.
using SeatOf = std::function<const engine::Node*(int32_t uid)>;

// Event 34: key 1 the thrower's id, key 2 the target's (-1 for none), key 3 the item, all 32-bit. Nothing
// is drawn when a key is missing or of another type (logged), when the target is -1, or when either player
// has no seat. Gives the new object, or null.
engine::Node* VeDaoCuGiaoLuu(engine::Node& layer, const linklib::EventData& event, const SeatOf& seatOf);

// One throw of `item` between two local positions of `layer`: "DCGLBan" for TenLua, "ClassDCGL" for every
// other item. Gives the new object, or null when its template is missing.
engine::Node* NemDaoCuGiaoLuu(engine::Node& layer, int32_t item, engine::Vec3 from, engine::Vec3 to);

}  // namespace table
