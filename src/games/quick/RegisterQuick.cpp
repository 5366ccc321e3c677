#include "games/quick/RegisterQuick.h"

#include "games/quick/BigSmallController.h"

namespace quick {

void RegisterQuickComponents() {
    BigSmallController::Register();
}

}  // namespace quick
