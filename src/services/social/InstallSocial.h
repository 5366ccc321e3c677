// The social popups' registration for the files: the profile popup, the table item button, the settings
// popup, the friends, rankings, mail and VIP popups with their rows.
#pragma once

namespace social {

void InstallSocial();

}  // namespace social
