// Makes the table chat's components known to scene and template files by their type names.
#pragma once

namespace table {

// "ItemQuickChat", "ItemEmo", "ItemChatText", "ChatPanelPicks".
void RegisterChatComponents();

}  // namespace table
