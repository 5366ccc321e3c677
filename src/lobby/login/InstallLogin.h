// Makes the login screen's components known to scene and template files.
#pragma once

namespace lobby {
void InstallLogin();
}
