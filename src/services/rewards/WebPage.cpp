/*
 * Checks an address with the URL parser before the platform's link opener sees it, so success
 * needs both an accepted address and an opener that answers Opened.
 */
#include "services/rewards/WebPage.h"

#include "platform/engine/Log.h"
#include "platform/net/Url.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Services.h"

namespace rewards {

bool OpenWebPage(std::string_view address, std::string_view what) {
    if (!net::ParseWebUrl(address)) {
        engine::log::Warn("{}: '{}' is not an http or https address; not opened", what, address);
        return false;
    }
    return services::Registry::Get().links().Open(address) == services::LinkResult::Opened;
}

}  // namespace rewards
