/*
 * Registers the components first, then hands the table registry a factory that adds a GameBoogyi
 * to the node it is given.
 */
#include "games/boogyi/InstallBoogyi.h"

#include "games/boogyi/GameBoogyi.h"
#include "games/boogyi/RegisterBoogyi.h"
#include "platform/engine/Node.h"
#include "table/TableRegistry.h"

namespace boogyi {

void InstallBoogyi() {
    RegisterBoogyiComponents();
    table::TableRegistry::Register(
        core::EnumGameId::GBoogyi, "GameBoogyi",
        [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<GameBoogyi>(); });
}

}  // namespace boogyi
