/*
 * Offers a response to the profile, shop, mini-game and slot handlers in turn until one of them
 * claims it, and gives those handlers short ways to the current screen, the panels and localized
 * notices. The helpers hold no state: each call asks for the current port again, so a changed
 * screen is picked up at once.
 */
#include "dispatch/MoreResponses.h"

#include "core/ports/HallPanels.h"
#include "dispatch/DispatchTools.h"
#include "platform/ui/Localization.h"
#include "table/GameScreenPort.h"

namespace net::dispatch {

bool ResponseDispatchMore(int32_t code, const linklib::OperationResponse& response, uint8_t status) {
    // The || chain stops at the first handler that returns true, so a code claimed by two of them
    // would reach only the earlier one.
    return ProfileResponse(code, response, status) || ShopResponse(code, response, status) ||
           MiniGameResponse(code, response) || SlotResponse(code, response);
}

core::HallScreenPort* Hall() {
    return core::HallScreenPort::Current();
}

core::GlobalPanelsPort& Panels() {
    return core::GlobalPanelsPort::Current();
}

void MessageKey(const char* key) {
    Toast(key);
}

void BannerKey(const char* key) {
    // Without a game screen the notice is dropped, not kept for later.
    if (auto* screen = Screen()) screen->Banner(ui::Localization::Get(key));
}

const char* TextOf(std::initializer_list<StatusText> table, int value, const char* fallback) {
    // Rows are tried in order, so of two rows with the same value the first one wins.
    for (const StatusText& row : table)
        if (row.value == value) return row.key;
    return fallback;
}

}  // namespace net::dispatch
