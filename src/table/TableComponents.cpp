#include "table/TableComponents.h"

#include "platform/engine/ComponentFactory.h"
#include "table/CardScript.h"

namespace table {

void RegisterTableComponents() {
    engine::ComponentFactory::Register<CardScript>("CardScript");
}

}  // namespace table
