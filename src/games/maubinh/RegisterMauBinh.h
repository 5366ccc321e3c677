// The Mau Binh components that templates name.
#pragma once

namespace maubinh {

void RegisterMauBinhComponents();

}  // namespace maubinh
