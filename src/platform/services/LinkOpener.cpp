/*
 * Checks addresses and hands them to the system to open. Open normalizes the address, refuses one
 * that is not a web address and passes the result to the virtual Launch. OpenMessenger checks the
 * page id, joins it to a configurable prefix and goes through Open, so the prefix meets the same
 * check. SystemLinkOpener starts a child process for a link, or just records it when headless.
 */
#include "platform/services/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/net/Url.h"

extern char** environ;

namespace services {

bool IsValidPageId(std::string_view pageId) {
    if (pageId.empty() || pageId.size() > 64) return false;
    return std::all_of(pageId.begin(), pageId.end(), [](char c) {
        // The cast is needed because isalnum is undefined for negative values. Characters such as
        // '/', '?' and '#' are refused, so an id cannot add a path or query.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

LinkResult LinkOpener::Open(std::string_view url) {
    auto normalized = net::NormalizeWebUrl(url);
    if (!normalized) {
        engine::log::Warn("links: refused to open a non-web address");
        return LinkResult::Refused;
    }
    if (!Launch(*normalized)) {
        engine::log::Warn("links: could not open {}", *normalized);
        return LinkResult::Failed;
    }
    return LinkResult::Opened;
}

LinkResult LinkOpener::OpenMessenger(std::string_view pageId) {
    if (!IsValidPageId(pageId)) {
        engine::log::Warn("links: refused a messenger page id of {} bytes", pageId.size());
        return LinkResult::Refused;
    }
    return Open(MessengerAddress(pageId));
}

std::string LinkOpener::MessengerAddress(std::string_view pageId) const {
    const std::string prefix = settings_ ? settings_->GetString(kMessengerPrefixKey, kDefaultMessengerPrefix)
                                         : kDefaultMessengerPrefix;
    return prefix + std::string(pageId);
}

SystemLinkOpener::SystemLinkOpener(engine::Settings* settings, bool headless)
    : LinkOpener(settings), headless_(headless) {}

SystemLinkOpener::~SystemLinkOpener() {
    Reap();
}

// The opener exits as soon as it has handed the address on; collect it so no zombie stays behind.
void SystemLinkOpener::Reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        // Zero means the child still runs and its pid is kept; a collected child or an error drops
        // the pid.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool SystemLinkOpener::Launch(const std::string& url) {
    if (headless_) {
        recorded_.push_back(url);
        engine::log::Info("links: headless, not opening {}", url);
        return true;
    }
    Reap();
    std::string program = "xdg-open";
    // No shell is involved, so characters such as '&' in the address reach the program unchanged.
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) return false;
    children_.push_back(pid);
    return true;
}

}  // namespace services
