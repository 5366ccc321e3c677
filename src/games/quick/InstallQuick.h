// Makes the quick games' components known to the component factory (for the layouts).
#pragma once

namespace quick {
void InstallQuick();
}
