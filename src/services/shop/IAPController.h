// What the shop panel and each store item share: whether the store is being set up, whether a purchase
// of theirs is running.
#pragma once

#include "platform/engine/Component.h"

namespace shop {

class IAPController : public engine::Component {
  public:
    bool initializationInProgress = false;
    bool purchaseInProgress = false;
};

}  // namespace shop
