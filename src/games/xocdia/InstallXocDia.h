// Registers the two Xoc Dia tables for their templates, and each as its game's board (3 and 27).
#pragma once

namespace xocdia {

void InstallXocDia();

}  // namespace xocdia
