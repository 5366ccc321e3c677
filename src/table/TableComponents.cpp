/*
 * Registers five component types with the engine's factory, so this has to run before a file that
 * names one of them is loaded.
 */
#include "table/TableComponents.h"

#include "platform/engine/ComponentFactory.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"
#include "table/CardScript.h"
#include "table/SwipeTrigger.h"

namespace table {

void RegisterTableComponents() {
    // The string is what files refer to, so renaming the class must leave it unchanged.
    engine::ComponentFactory::Register<CardScript>("CardScript");
    engine::ComponentFactory::Register<BasePlayer>("BasePlayer");
    engine::ComponentFactory::Register<BackGroundBoard>("BackGroundBoard");
    engine::ComponentFactory::Register<SwipeTrigger>("SwipeTrigger");
    engine::ComponentFactory::Register<SwipeListener>("SwipeListener");
}

}  // namespace table
