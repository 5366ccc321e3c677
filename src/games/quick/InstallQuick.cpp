/*
 * Registers the quick games' components by class name, and four card tables also by game id.
 * Classes with extra needs bring their own static Register; the four tables share RegisterTable.
 */
#include "games/quick/InstallQuick.h"

#include "games/quick/AbcdController.h"
#include "games/quick/BigSmallController.h"
#include "games/quick/DragonTigerController.h"
#include "games/quick/HighLowController.h"
#include "games/quick/NutKeoTaiXiu.h"
#include "games/quick/RedBlackController.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Node.h"
#include "table/TableRegistry.h"
#include "table/lists/ItemLS_XHTaiXiu.h"

namespace quick {

namespace {
template <class Table>
void RegisterTable(core::EnumGameId game, const std::string& className) {
    // The same name goes to the factory and the registry, so both refer to one class.
    engine::ComponentFactory::Register<Table>(className);
    // The creator adds the component to the node it is given and returns it as a table::BaseTable,
    // so Table must derive from that.
    table::TableRegistry::Register(
        game, className, [](engine::Node& node) -> table::BaseTable& { return node.AddComponent<Table>(); });
}
}  // namespace

void InstallQuick() {
    BigSmallController::Register();
    table::ItemLS_XHTaiXiu::Register();
    NutKeoTaiXiu::Register();
    RegisterTable<HighLowController>(core::EnumGameId::GCaoThap, "HighLowController");
    RegisterTable<RedBlackController>(core::EnumGameId::GDoDen, "RedBlackController");
    RegisterTable<DragonTigerController>(core::EnumGameId::GLongHo, "DragonTigerController");
    RegisterTable<GameAbcdController>(core::EnumGameId::GABCD, "GameAbcdController");
}

}  // namespace quick
