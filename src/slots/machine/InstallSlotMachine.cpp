/*
 * Ties four type names to their classes in the engine's component factory; it has to run before a
 * scene or template that names one of them is built.
 */
#include "slots/machine/InstallSlotMachine.h"

#include "platform/engine/ComponentFactory.h"
#include "slots/machine/RecordingSlotController.h"
#include "slots/machine/SlotController.h"
#include "slots/machine/SlotMachine.h"
#include "table/Tile.h"

namespace slots {

void InstallSlotMachine() {
    engine::ComponentFactory::Register<SlotMachine>("SlotMachine");
    engine::ComponentFactory::Register<SlotController>("SlotController");
    engine::ComponentFactory::Register<RecordingSlotController>("RecordingSlotController");
    engine::ComponentFactory::Register<table::Tile>("Tile");
}

}  // namespace slots
