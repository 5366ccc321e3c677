// The support conversation of the popup's contact button.
#pragma once

#include <string>

namespace core {

// The support page: the prize-exchange page when the exchange is open to the player, else the
// ordinary fan page, trimmed; page "5" when the configuration names none.
std::string SupportPage(bool exchangeOpen);
void OpenSupportConversation(const std::string& page);

}  // namespace core
