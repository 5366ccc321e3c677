#include "table/TableComponents.h"

#include "platform/engine/ComponentFactory.h"
#include "table/BackGroundBoard.h"
#include "table/BasePlayer.h"
#include "table/CardScript.h"

namespace table {

void RegisterTableComponents() {
    engine::ComponentFactory::Register<CardScript>("CardScript");
    engine::ComponentFactory::Register<BasePlayer>("BasePlayer");
    engine::ComponentFactory::Register<BackGroundBoard>("BackGroundBoard");
}

}  // namespace table
