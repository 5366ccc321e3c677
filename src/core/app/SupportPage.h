// The support conversation: which page of the messenger it opens, and the pages used when none is set.
#pragma once

#include <string>
#include <string_view>

namespace core {

// The page opened when the configuration names none. The two entries differ and both are kept as they
// have always been, since players and the support team know each by the page it opens:
// - kPopupFallbackSupportPage ("5"): the contact button of the shared popup (PopupController::Messenger);
// - kFallbackSupportPage ("4"): every other support entry, that is the forgotten-password contact and the
//   hot-line button of the session handlers, the login screen's messenger button and its no-network
//   popup, and the support button of the main menu.
inline constexpr std::string_view kPopupFallbackSupportPage = "5";
inline constexpr std::string_view kFallbackSupportPage = "4";

// The prize-exchange page when the exchange is open to the player, else the ordinary fan page, trimmed;
// `fallback` (one of the two above) when that is empty or not a page id (letters, digits, '.', '_', '-',
// at most 64).
std::string SupportPage(bool exchangeOpen, std::string_view fallback);
// Opens the page's conversation; when nothing opens it, a toast shows its address for
// kSupportAddressSeconds.
void OpenSupportConversation(const std::string& page);
inline constexpr float kSupportAddressSeconds = 5;

}  // namespace core
