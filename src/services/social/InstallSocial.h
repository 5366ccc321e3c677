// The social popups' registration for the files: the profile popup, the table item button and the
// settings popup.
#pragma once

namespace social {

void InstallSocial();

}  // namespace social
