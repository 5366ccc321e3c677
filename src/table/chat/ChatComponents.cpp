/*
 * Ties each type name to the class the component factory registers for it; scene and template
 * files use these strings, so renaming one means changing them too.
 */
#include "table/chat/ChatComponents.h"

#include "platform/engine/ComponentFactory.h"
#include "table/chat/ChatPanelPicks.h"
#include "table/chat/ItemChatText.h"
#include "table/chat/ItemEmo.h"
#include "table/chat/ItemQuickChat.h"

namespace table {

void RegisterChatComponents() {
    engine::ComponentFactory::Register<ItemQuickChat>("ItemQuickChat");
    engine::ComponentFactory::Register<ItemEmo>("ItemEmo");
    engine::ComponentFactory::Register<ItemChatText>("ItemChatText");
    engine::ComponentFactory::Register<ChatPanelPicks>("ChatPanelPicks");
}

}  // namespace table
