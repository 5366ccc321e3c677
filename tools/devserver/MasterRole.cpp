/*
 * Answers the requests a client makes before it enters a game: the device report, login and
 * registration. OnRequest reads the message code and passes the request to one handler, which
 * replies through Respond under the same code. Login and registration are taken only from sealed
 * requests, and their answers to such requests are sealed too. A successful login ties the account
 * found by Accounts to a new token and sends it with the address that the handover callback gives.
 */
#include "devserver/MasterRole.h"

#include "core/setup/MessageEnums.h"
#include "devserver/Accounts.h"
#include "devserver/Envelope.h"
#include "devserver/Tokens.h"
#include "devserver/WebContent.h"
#include "platform/engine/Log.h"

namespace devserver {

namespace {

using Master = net::HanhDongMasterServer;

// Keys of the master requests and answers.
namespace key {
// The numbers have meaning only within one request or answer. Key 4 is the social token in a login
// but the device id in a registration, so a handler must use the constant made for its own
// message.
constexpr uint8_t kPassword = 1;
constexpr uint8_t kUserName = 2;
constexpr uint8_t kSocialUserId = 3;
constexpr uint8_t kSocialToken = 4;
constexpr uint8_t kLoginKind = 6;
constexpr uint8_t kDeviceId = 12;
constexpr uint8_t kRegisterDeviceId = 4;
constexpr uint8_t kNotice = 5;
}  // namespace key

// Return codes of the login answer.
constexpr int16_t kLoginOk = 0;
constexpr int16_t kLoginWrongAccount = 1;
constexpr int16_t kLoginNotice = 4;
// Return codes of the registration answer.
constexpr int16_t kRegisterOk = 0;
constexpr int16_t kRegisterFailed = 1;
constexpr int16_t kRegisterDeviceLimit = 2;

}  // namespace

// The server, accounts, tokens and web content are held by reference and must outlive this role.
// Only the callback is owned.
MasterRole::MasterRole(linklib::Server& server, Accounts& accounts, OneTimeTokens& tokens,
                       const WebContent& web, std::function<Handover()> handover)
    : server_(server), accounts_(accounts), tokens_(tokens), web_(web), handover_(std::move(handover)) {}

// A request without a code, or with one that no case handles, costs the client its connection. A
// known request with bad contents gets an answer instead, and this role does not close the link.
void MasterRole::OnRequest(const linklib::ServerRequest& request) {
    const auto code = RequestCode(request);
    if (!code) {
        engine::log::Warn("devserver master: client {} sent operation {} without a message code; closed",
                          request.client, request.opCode);
        server_.SendBye(request.client, kByeBadRequest);
        return;
    }
    engine::log::Debug("devserver master: client {} asks {}", request.client,
                       net::HanhDongMasterServerName(*code));
    switch (static_cast<Master>(*code)) {
        case Master::GuiThongTinThietBi:
            DeviceReport(request);
            break;
        case Master::DangNhap:
            Login(request);
            break;
        case Master::DangKy:
            Register(request);
            break;
        default:
            engine::log::Warn("devserver master: client {} sent the unknown code {}; closed", request.client,
                              *code);
            server_.SendBye(request.client, kByeBadRequest);
    }
}

void MasterRole::DeviceReport(const linklib::ServerRequest& request) {
    Respond(server_, request.client, Num(Master::GuiThongTinThietBi), 0,
            linklib::Params{{1, web_.ClientConfigVersion()}, {2, web_.ClientConfigText()}});
}

// The notice is a return code of the login answer, with the text under key 5. Registration has its
// own set of codes and does not come through here.
void MasterRole::Refuse(linklib::ClientId client, int32_t code, const std::string& text, bool sealed) {
    Respond(server_, client, code, kLoginNotice, linklib::Params{{key::kNotice, text}}, sealed);
}

// Each kind of login fills `who` or answers and returns, so the code after the switch runs only
// with an account in hand. A new kind must keep to this, since `who` is dereferenced there without
// a check.
void MasterRole::Login(const linklib::ServerRequest& request) {
    const auto& p = request.parameters;
    const int32_t code = Num(Master::DangNhap);
    // Credentials that travelled in clear are refused, so that no client comes to rely on it.
    if (!request.sealed) {
        engine::log::Warn("devserver master: client {} sent a login unencrypted; refused", request.client);
        // The refusal goes out unsealed, as the request came.
        Refuse(request.client, code, "Log in over an encrypted link.", false);
        return;
    }
    const auto kind = p.TryGet<uint8_t>(key::kLoginKind);
    std::optional<Account> who;
    // An absent kind becomes 0xff and ends in the default branch like an unknown one. This is also
    // what allows `*kind` below the switch: it holds as long as no login kind has the value 0xff.
    switch (kind.value_or(0xff)) {
        case static_cast<uint8_t>(core::KieuDangNhap::TaiKhoan):
            who = accounts_.CheckPassword(p.GetString(key::kUserName), p.GetString(key::kPassword));
            if (!who) {
                // One answer for an unknown name and a wrong password: neither is confirmed to a guesser.
                Respond(server_, request.client, code, kLoginWrongAccount,
                        linklib::Params{{32, ""}, {33, ""}}, true);
                return;
            }
            break;
        case static_cast<uint8_t>(core::KieuDangNhap::Facebook):
            who = accounts_.Social(p.GetString(key::kSocialUserId), p.GetString(key::kSocialToken));
            if (!who) {
                Refuse(request.client, code, "The social-network login was refused.", true);
                return;
            }
            break;
        case static_cast<uint8_t>(core::KieuDangNhap::Guest):
            who = accounts_.Guest(p.GetString(key::kDeviceId));
            if (!who) {
                Refuse(request.client, code, "This device cannot play as a guest.", true);
                return;
            }
            break;
        default:
            Refuse(request.client, code, "Unknown login kind.", true);
            return;
    }
    // Asked for at each login and not stored, so a client gets the address that holds at that
    // moment.
    const Handover to = handover_();
    // The token carries the user id and login kind to whoever redeems it. It is left out of the
    // log line that follows, which names only the user and the address.
    const std::string token = tokens_.Issue(who->userId, *kind);
    engine::log::Info("devserver master: user {} ({}) logged in; handed over to {}:{}", who->userId,
                      who->name, to.host, to.port);
    Respond(server_, request.client, code, kLoginOk,
            linklib::Params{{1, to.host}, {2, to.port}, {3, to.appId}, {4, token}}, true);
}

// Makes the account but issues no token: the client still has to log in to be handed over.
void MasterRole::Register(const linklib::ServerRequest& request) {
    const auto& p = request.parameters;
    const int32_t code = Num(Master::DangKy);
    if (!request.sealed) {
        engine::log::Warn("devserver master: client {} sent a registration unencrypted; refused",
                          request.client);
        // The same return code as for a refused name or password, so the client can't tell the
        // cause; the log line does.
        Respond(server_, request.client, code, kRegisterFailed, {});
        return;
    }
    const std::string name = p.GetString(key::kUserName);
    switch (accounts_.Register(name, p.GetString(key::kPassword), p.GetString(key::kRegisterDeviceId))) {
        case RegisterResult::Ok:
            engine::log::Info("devserver master: registered {}", name);
            Respond(server_, request.client, code, kRegisterOk, {}, true);
            break;
        case RegisterResult::DeviceLimit:
            // Key 1 tells the client how many accounts a device may have.
            Respond(server_, request.client, code, kRegisterDeviceLimit,
                    linklib::Params{{1, int32_t{Accounts::kAccountsPerDevice}}}, true);
            break;
        case RegisterResult::Refused:
            Respond(server_, request.client, code, kRegisterFailed, {}, true);
            break;
    }
}

}  // namespace devserver
