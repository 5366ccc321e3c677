/*
 * Sends a picked text and closes the chat panel of the current game screen, if any.
 */
#include "table/chat/ChatPick.h"

#include "core/ports/GameScreenPort.h"
#include "net/send/SendToServer.h"

namespace table {

void GuiChatVaDong(const std::string& text) {
    if (!text.empty()) net::SendToServer::MChat(text);
    if (auto* screen = core::GameScreenPort::Current()) screen->DongChat();
}

}  // namespace table
