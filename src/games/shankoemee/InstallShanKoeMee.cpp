/*
 * Makes the seat and both boards creatable by component name, and ties each of the two game ids to
 * its board's name and to a function that puts that board on a node. The plain and the golden
 * board share the one seat component.
 */
#include "games/shankoemee/InstallShanKoeMee.h"

#include "games/shankoemee/ShanKoeMeeGolden_Board.h"
#include "games/shankoemee/ShanKoeMee_Board.h"
#include "games/shankoemee/ShanKoeMee_Player.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "table/TableRegistry.h"

namespace shankoemee {

void InstallShanKoeMee() {
    engine::ComponentFactory::Register<ShanKoeMee_Player>("ShanKoeMee_Player");
    engine::ComponentFactory::Register<ShanKoeMee_Board>("ShanKoeMee_Board");
    // The function hands back the component it has just added as a BaseTable reference, so the
    // board must derive from BaseTable.
    table::TableRegistry::Register(
        core::EnumGameId::GShanKoeMee, "ShanKoeMee_Board",
        [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<ShanKoeMee_Board>(); });
    engine::ComponentFactory::Register<ShanKoeMeeGolden_Board>("ShanKoeMeeGolden_Board");
    table::TableRegistry::Register(
        core::EnumGameId::GShanKoeMeeGolden, "ShanKoeMeeGolden_Board",
        [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<ShanKoeMeeGolden_Board>(); });
}

}  // namespace shankoemee
