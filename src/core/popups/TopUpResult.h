// The result of a top-up as the shared popup shows it, wherever the player is when it arrives.
#pragma once

#include <cstdint>
#include <string>

namespace core {

// Shows the server's top-up result (code 999 shows nothing) and hides the loading indicator. True for a
// top-up credited now (code 0 without the waiting flag): the shop, when open, then closes.
bool ShowTopUpResult(int32_t code, int64_t gold, int32_t wheelTurns, int32_t wrongValue, bool pending);

// A notice about a payment on the shared popup, with the button to the support conversation.
void ShowPaymentNotice(const std::string& text);

}  // namespace core
