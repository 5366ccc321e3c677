// The interface templates that table lists and card areas copy, loaded once and kept for the run.
#pragma once

#include <memory>

#include "platform/engine/Node.h"

namespace core {

class ResourceLoad {
  public:
    inline static std::unique_ptr<engine::Node> ItemMucCuoc;
    inline static std::unique_ptr<engine::Node> CardItem;
    inline static std::unique_ptr<engine::Node> CardItemDrag;
    inline static std::unique_ptr<engine::Node> ItemBan;

    // Loads each template that is still empty, in the order the table list and the card areas need them.
    static void ThietLapResources();
};

}  // namespace core
