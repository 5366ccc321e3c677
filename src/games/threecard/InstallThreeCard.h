// Registers the three-card table and seat for the files, and the table as the board of games 23 and 24.
#pragma once

namespace threecard {

void InstallThreeCard();

}  // namespace threecard
