// A pick of the table's chat panel (a quick phrase, an emoticon): said to the table, then the panel closes.
#pragma once

#include <string>

namespace table {

// Sends the chat request with `text` (nothing for an empty text) and closes the chat panel either way.
void GuiChatVaDong(const std::string& text);

}  // namespace table
