#include "games/maubinh/RegisterMauBinh.h"

#include "games/maubinh/ArrangeMauBinhChiAtController.h"
#include "games/maubinh/XepBaiMauBinhController.h"
#include "platform/engine/ComponentFactory.h"
#include "table/CardDragDrop.h"
#include "table/TableComponents.h"

namespace maubinh {

void RegisterMauBinhComponents() {
    table::RegisterTableComponents();
    engine::ComponentFactory::Register<XepBaiMauBinhController>("XepBaiMauBinhController");
    engine::ComponentFactory::Register<ArrangeMauBinhChiAtController>("ArrangeMauBinhChiAtController");
    // The arranging card is the table framework's; its panels are the first templates to name it.
    if (!engine::ComponentFactory::Known("CardDragDrop"))
        engine::ComponentFactory::Register<table::CardDragDrop>("CardDragDrop");
}

}  // namespace maubinh
