// The Boogyi components that templates name: the seat and the arranging panel.
#pragma once

namespace boogyi {

void RegisterBoogyiComponents();

}  // namespace boogyi
