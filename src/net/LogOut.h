// Leaving the hall for the login screen: the logout request, a fresh game link, the social network's
// session closed, every panel closed and the login scene loaded.
#pragma once

namespace net {

void LogOut();

}  // namespace net
