// What the local server offers over HTTP: the language service and the table it names (sealed as the
// client opens it), the package folder, avatar and banner pictures; and the client configuration that
// the master role hands out, which points at them.
#pragma once

#include <string>

#include "devserver/DataFolder.h"
#include "devserver/HttpServer.h"

namespace devserver {

class WebContent {
  public:
    // The language-service path the client asks for.
    static constexpr const char* kLanguageService = "/getlangmolra.aspx";

    explicit WebContent(DataFolder folder);

    // Fills a fresh data folder with the defaults (language table, client configuration, pictures) and
    // seals the language table. False, with the reason, when something needed cannot be read or written.
    bool Prepare(std::string& why);
    // "http://127.0.0.1:PORT", once the HTTP port listens.
    void SetBaseUrl(std::string base) { base_ = std::move(base); }
    const std::string& BaseUrl() const { return base_; }

    HttpReply Serve(const HttpRequest& request) const;

    // The configuration with "{http}" replaced by the base address, and its version (a hash of it).
    std::string ClientConfigText() const;
    std::string ClientConfigVersion() const;
    // The name the language service gives the sealed table: it changes with the table's contents, since
    // the client keeps a downloaded table by its name.
    const std::string& LanguageFileName() const { return languageName_; }

  private:
    HttpReply FileIn(const std::filesystem::path& folder, std::string_view name, std::string_view type) const;

    DataFolder folder_;
    std::string base_;
    std::string clientConfig_;
    std::string sealedLanguage_;
    std::string languageName_;
};

// A short lower-case hex digest of `bytes`, for versions and names.
std::string ShortHash(std::string_view bytes);

}  // namespace devserver
