// The master role (application "MASTER"): the device report, the three logins and registration. A login
// is answered with the game role's address, its application id and a fresh one-time token.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/link/Server.h"

namespace devserver {

class Accounts;
class OneTimeTokens;
class WebContent;

struct Handover {
    std::string host;
    int32_t port = 0;
    std::string appId;
};

class MasterRole : public linklib::ServerApplication {
  public:
    static constexpr const char* kAppName = "MASTER";

    MasterRole(linklib::Server& server, Accounts& accounts, OneTimeTokens& tokens, const WebContent& web,
               std::function<Handover()> handover);

    void OnRequest(const linklib::ServerRequest& request) override;

  private:
    void DeviceReport(const linklib::ServerRequest& request);
    void Login(const linklib::ServerRequest& request);
    void Register(const linklib::ServerRequest& request);
    void Refuse(linklib::ClientId client, int32_t code, const std::string& text, bool sealed);

    linklib::Server& server_;
    Accounts& accounts_;
    OneTimeTokens& tokens_;
    const WebContent& web_;
    std::function<Handover()> handover_;
};

}  // namespace devserver
