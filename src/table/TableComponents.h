// Makes the shared table components known to scene and template files by their type names.
#pragma once

namespace table {

// "CardScript".
void RegisterTableComponents();

}  // namespace table
