// Which support page the contact button opens.
#include "core/app/SupportPage.h"

#include <cctype>

#include "core/app/ClientConfig.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "platform/engine/Log.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Services.h"
#include "platform/ui/Localization.h"

namespace core {

namespace {
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
// The id ends up in a link the messenger opens: only a plain page id may go there.
bool IsPageId(const std::string& page) {
    if (page.empty() || page.size() > 64) return false;
    for (const char c : page)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
    return true;
}
}  // namespace

std::string SupportPage(bool exchangeOpen, std::string_view fallback) {
    const auto& config = SaveData::GetInstance().clientConfig;
    std::string page =
        config ? Trim(exchangeOpen ? config->UserFanPagePro : config->UserFanpageFb) : std::string();
    if (page.empty()) return std::string(fallback);
    if (!IsPageId(page)) {
        engine::log::Warn("the configured support page is not a page id; page {} is opened instead",
                          fallback);
        return std::string(fallback);
    }
    return page;
}

void OpenSupportConversation(const std::string& page) {
    services::LinkOpener& links = services::Registry::Get().links();
    if (links.OpenMessenger(page) == services::LinkResult::Opened) return;
    engine::log::Warn("the support page {} could not be opened", page);
    // A tap that opens nothing still tells the player where to write.
    Tool::SetMessage(
        ui::Localization::Format(ui::Localization::Get("hotro_diachi"), links.MessengerAddress(page)),
        kSupportAddressSeconds);
}

}  // namespace core
