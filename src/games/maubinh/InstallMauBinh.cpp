/*
 * Registers the components by name and ties each of two game ids to a function that puts its table
 * on a node. No table is built here; this only fills the registries.
 */
#include "games/maubinh/InstallMauBinh.h"

#include "games/maubinh/CodeGameMauBinh.h"
#include "games/maubinh/CodeGameMauBinhChiAt.h"
#include "games/maubinh/InstantWinMauBinhController.h"
#include "games/maubinh/MauBinhPlayer.h"
#include "games/maubinh/RegisterMauBinh.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "table/TableRegistry.h"

namespace maubinh {

void InstallMauBinh() {
    RegisterMauBinhComponents();
    engine::ComponentFactory::Register<MauBinhPlayer>("MauBinhPlayer");
    engine::ComponentFactory::Register<CodeGameMauBinh>("CodeGameMauBinh");
    // The lambda captures nothing: it adds the table to whichever node it is given and returns
    // that same component as a BaseTable.
    table::TableRegistry::Register(
        core::EnumGameId::GMauBinh, "CodeGameMauBinh",
        [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<CodeGameMauBinh>(); });
    engine::ComponentFactory::Register<InstantWinMauBinhController>("InstantWinMauBinhController");
    engine::ComponentFactory::Register<CodeGameMauBinhChiAt>("CodeGameMauBinhChiAt");
    // The second table has its own id, so both variants stay registered side by side.
    table::TableRegistry::Register(
        core::EnumGameId::GMauBinhChiAt, "CodeGameMauBinhChiAt",
        [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<CodeGameMauBinhChiAt>(); });
}

}  // namespace maubinh
