// Makes the shared table components known to scene and template files by their type names.
#pragma once

namespace table {

// "CardScript", "BasePlayer", "BackGroundBoard".
void RegisterTableComponents();

}  // namespace table
