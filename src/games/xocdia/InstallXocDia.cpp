/*
 * Ties each table class to its game's record, registering it with the component factory by class
 * name and with the table registry by game.
 */
#include "games/xocdia/InstallXocDia.h"

#include "games/xocdia/GameXocDiaController.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "table/TableRegistry.h"

namespace xocdia {

namespace {
template <class Table>
void RegisterTable(const XocDiaGame& game) {
    engine::ComponentFactory::Register<Table>(game.className);
    // The lambda captures nothing: the component class comes from the template argument.
    table::TableRegistry::Register(game.game, game.className, [](engine::Node& node) -> table::BaseTable& {
        return node.AddComponent<Table>();
    });
}
}  // namespace

void InstallXocDia() {
    RegisterTable<GameXocDiaController>(PlainXocDia());
    RegisterTable<Game_XocDiaKen>(VariantXocDia());
}

}  // namespace xocdia
