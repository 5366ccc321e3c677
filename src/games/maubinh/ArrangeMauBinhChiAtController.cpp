/*
 * Supplies the panel's copy, made with new because the copy constructor is protected, and the
 * instant-win names, where an empty key is returned without asking for a translation.
 */
#include "games/maubinh/ArrangeMauBinhChiAtController.h"

#include "platform/ui/Localization.h"

namespace maubinh {

std::unique_ptr<engine::Component> ArrangeMauBinhChiAtController::Clone() const {
    return std::unique_ptr<ArrangeMauBinhChiAtController>(new ArrangeMauBinhChiAtController(*this));
}

std::string ArrangeMauBinhChiAtController::StringKindOfInstantWin(KieuToiTrangMauBinh kind) {
    const std::string key = MauBinhRowJudge::StringKindOfInstantWin(kind);
    return key.empty() ? key : ui::Localization::Get(key);
}

}  // namespace maubinh
