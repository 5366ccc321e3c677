// Registers the Shan Koe Mee seat and table for the templates, and the table as game 45's board.
#pragma once

namespace shankoemee {

void InstallShanKoeMee();

}  // namespace shankoemee
