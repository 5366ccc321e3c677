// Makes the seat popup and the thrown items known to scene and template files by their type names.
#pragma once

namespace table {

// "Popup_Emogi", "ClassDCGL", "DCGLBan".
void RegisterSocialComponents();

}  // namespace table
