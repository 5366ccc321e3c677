// Opening outside links (web pages, the support conversation) in the desktop's browser.
#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Settings;
}

namespace services {

enum class LinkResult { Opened, Refused, Failed };

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;

    // Only http:// and https:// addresses are opened, in their re-encoded form; anything else is refused.
    LinkResult Open(std::string_view url);

    // The messenger's conversation with a page: the prefix setting "link.messenger_prefix" (default
    // "https://m.me/") followed by the page id. A page id outside [A-Za-z0-9._-]{1,64} is refused.
    LinkResult OpenMessenger(std::string_view pageId);
    // The address OpenMessenger opens for a page id, to show when nothing could open it.
    std::string MessengerAddress(std::string_view pageId) const;

    static constexpr const char* kMessengerPrefixKey = "link.messenger_prefix";
    static constexpr const char* kDefaultMessengerPrefix = "https://m.me/";

    explicit LinkOpener(engine::Settings* settings = nullptr) : settings_(settings) {}

  protected:
    // Starts the opening of an address already checked and normalized.
    virtual bool Launch(const std::string& url) = 0;

  private:
    engine::Settings* settings_;
};

// Starts `xdg-open URL` with an argument vector (no shell involved); headless, it only records.
class SystemLinkOpener final : public LinkOpener {
  public:
    SystemLinkOpener(engine::Settings* settings, bool headless);
    ~SystemLinkOpener() override;
    // What a headless run would have opened, in order.
    const std::vector<std::string>& Recorded() const { return recorded_; }

  protected:
    bool Launch(const std::string& url) override;

  private:
    void Reap();
    bool headless_;
    std::vector<std::string> recorded_;
    std::vector<pid_t> children_;
};

// Checks a page id of the messenger link.
bool IsValidPageId(std::string_view pageId);

}  // namespace services
