// Makes the shop's component types known to scene and template files.
#pragma once

namespace shop {

void InstallShop();

}  // namespace shop
