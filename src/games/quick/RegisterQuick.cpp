/*
 * Makes the quick games' components known by class name and three of the tables also by game id.
 * The first two classes register themselves; the three tables go through RegisterTable.
 */
#include "games/quick/RegisterQuick.h"

#include "games/quick/BigSmallController.h"
#include "games/quick/DragonTigerController.h"
#include "games/quick/HighLowController.h"
#include "games/quick/ItemLS_XHTaiXiu.h"
#include "games/quick/RedBlackController.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "table/TableRegistry.h"

namespace quick {

namespace {
template <class Table>
void RegisterTable(core::EnumGameId game, const std::string& className) {
    engine::ComponentFactory::Register<Table>(className);
    // The creator attaches a new Table to the node passed in and hands it back as a
    // table::BaseTable, so a class that does not derive from it will not compile here.
    table::TableRegistry::Register(
        game, className, [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<Table>(); });
}
}  // namespace

void RegisterQuickComponents() {
    BigSmallController::Register();
    ItemLS_XHTaiXiu::Register();
    RegisterTable<HighLowController>(core::EnumGameId::GCaoThap, "HighLowController");
    RegisterTable<RedBlackController>(core::EnumGameId::GDoDen, "RedBlackController");
    RegisterTable<DragonTigerController>(core::EnumGameId::GLongHo, "DragonTigerController");
}

}  // namespace quick
