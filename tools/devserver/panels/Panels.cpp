/*
 * Routes each panel request to the handlers registered for its code and carries their replies back
 * to the client. The constructor makes the families and lets them register; Load or LoadDefaults
 * must then fill the samples before a handler can answer from one. Replies leave by two ways: Send
 * and Push hand messages to the schedule, while Answer goes straight to the server. Login pushes,
 * link closings and ticks are plain lists of callbacks, run in the order they were added.
 */
#include "devserver/panels/Panels.h"

#include <ctime>

#include "devserver/Accounts.h"
#include "devserver/DataFolder.h"
#include "devserver/Envelope.h"
#include "devserver/WebContent.h"
#include "net/HanhDong.h"
#include "platform/engine/Log.h"
#include "platform/engine/StoredFile.h"

namespace devserver {

Panels::Panels(linklib::Server& server, Accounts& accounts, const WebContent& web, Schedule schedule)
    : server_(server), accounts_(accounts), web_(web), schedule_(std::move(schedule)) {
    // Done in the body, when the handler tables already exist, because Register calls back into
    // Add and its siblings.
    families_ = MakePanelFamilies(*this);
    for (auto& family : families_) family->Register(*this);
}

// Members are destroyed in reverse order, so the handlers, which may hold their family's `this`,
// go before families_.
Panels::~Panels() = default;

// Stops at the first family that fails; the samples read before it stay in place.
bool Panels::Load(const std::filesystem::path& folder, std::string& why) {
    for (const auto& family : families_) {
        const std::filesystem::path file = folder / (std::string(family->Name()) + ".json");
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) {
            // The error is not looked at here: a folder that could not be made shows up as the
            // failed write below.
            std::filesystem::create_directories(folder, ec);
            if (!engine::WriteFileAtomically(file, std::string(family->DefaultSample()))) {
                why = "cannot write " + file.string();
                return false;
            }
        }
        std::string fault;
        // A default just written is read back from the file as well, so both cases take the same
        // path.
        auto sample = Scenario::Load(file, fault);
        if (!sample) {
            why = file.string() + ": " + fault;
            return false;
        }
        samples_.insert_or_assign(family.get(), std::move(*sample));
    }
    return true;
}

void Panels::LoadDefaults() {
    for (const auto& family : families_) {
        std::string why;
        auto sample = Scenario::Parse(family->DefaultSample(), why);
        if (!sample) {
            engine::log::Error("devserver panels: the default sample of {} does not parse: {}",
                               family->Name(), why);
            // The family is left without a sample, and SampleMessages then returns nullopt for it;
            // the others still load.
            continue;
        }
        samples_.insert_or_assign(family.get(), std::move(*sample));
    }
}

void Panels::Add(int32_t code, PanelHandler handler) {
    // Handle walks this list by reference, so a handler must not add to its own code while it
    // runs: the growth could move the list under the loop.
    handlers_[code].push_back(std::move(handler));
}

void Panels::AddLoginPush(PanelHandler handler) {
    loginPushes_.push_back(std::move(handler));
}

void Panels::LoggedIn(const PanelRequest& login) {
    // The handlers' results are ignored, so unlike in Handle a push that returns true does not
    // keep the later ones from running.
    for (const PanelHandler& push : loginPushes_) push(login);
}

void Panels::AddLinkClosed(std::function<void(int32_t uid, linklib::ClientId client)> closed) {
    linkClosed_.push_back(std::move(closed));
}

void Panels::LinkClosed(int32_t uid, linklib::ClientId client) {
    for (const auto& closed : linkClosed_) closed(uid, client);
}

void Panels::AddTicker(std::function<void()> tick) {
    tickers_.push_back(std::move(tick));
}

void Panels::Tick() {
    for (const auto& tick : tickers_) tick();
}

bool Panels::Handle(const PanelRequest& request) {
    // Looked up with find, since operator[] would leave an empty entry and Handles would then
    // report the code as handled.
    const auto it = handlers_.find(request.code);
    if (it == handlers_.end()) return false;
    for (const PanelHandler& handler : it->second) {
        // A handler may act and still return false: the rewards send their arrival notices that
        // way and leave the request to the next one.
        if (handler(request)) return true;
    }
    return false;
}

std::optional<std::vector<ScriptedMessage>> Panels::SampleMessages(const PanelFamily& family,
                                                                   const PanelRequest& request) {
    const auto it = samples_.find(&family);
    if (it == samples_.end()) return std::nullopt;
    try {
        return it->second.Match(request.code, request.p(), request.player);
    } catch (const TypedValueError& e) {
        // A value that cannot be converted costs only this answer: the caller gets nullopt, just
        // as for a family without a sample, and the server goes on.
        engine::log::Warn("devserver panels: the {} sample's answer to {} does not convert: {}",
                          family.Name(), request.code, e.what());
        return std::nullopt;
    }
}

bool Panels::AnswerFromSample(const PanelFamily& family, const PanelRequest& request) {
    auto messages = SampleMessages(family, request);
    if (!messages) {
        engine::log::Warn("devserver panels: panels/{}.json has no answer to {}", family.Name(),
                          request.code);
        return false;
    }
    Send(request, std::move(*messages));
    return true;
}

void Panels::Send(const PanelRequest& request, std::vector<ScriptedMessage> messages) {
    schedule_(request.client, std::move(messages));
}

void Panels::Answer(const PanelRequest& request, int16_t returnCode, linklib::Params params, bool sealed) {
    Answer(request.client, request.code, returnCode, std::move(params), sealed);
}

void Panels::Answer(linklib::ClientId client, int32_t code, int16_t returnCode, linklib::Params params,
                    bool sealed) {
    Respond(server_, client, code, returnCode, std::move(params), sealed);
}

void Panels::Push(linklib::ClientId client, int32_t code, linklib::Params params, double after) {
    // Set before the params are moved into the message; it replaces whatever the caller had under
    // that key.
    params.Set(net::kKeyCode, code);
    ScriptedMessage m;
    m.after = after;
    m.event = true;
    m.code = static_cast<uint8_t>(code);
    m.params = std::move(params);
    // A braced list would copy the message, so it is moved into a vector of one.
    std::vector<ScriptedMessage> one;
    one.push_back(std::move(m));
    schedule_(client, std::move(one));
}

std::string Panels::ClockText() const {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // "31/12 09:58" takes 11 characters and the closing null, 12 of the 16.
    char text[16];
    std::strftime(text, sizeof text, "%d/%m %H:%M", &utc);
    return text;
}

// Reads the account at the time of the call, so call it after the gold has changed; the request
// gives only the client and the player.
void Panels::TellGold(const PanelRequest& request) {
    Answer(request.client, static_cast<int32_t>(net::HanhDong::ThayDoiGold), 0,
           linklib::Params{{1, GoldOf(request.player.uid)}});
}

int64_t Panels::GoldOf(int32_t uid) const {
    const Account* a = accounts_.Find(uid);
    return a ? a->gold : 0;
}

std::string Panels::NameOf(int32_t uid) const {
    const Account* a = accounts_.Find(uid);
    // Id 42 without an account gives "Player42"; an account's name is returned as it is, even when
    // empty.
    return a ? a->displayName : "Player" + std::to_string(uid);
}

std::string AvatarText(const Accounts& accounts, int32_t uid) {
    const Account* a = accounts.Find(uid);
    return a ? a->avatar : "1";
}

std::string Panels::AvatarOf(int32_t uid) const {
    return AvatarText(accounts_, uid);
}

std::string Panels::BaseUrl() const {
    return web_.BaseUrl();
}

std::string Panels::ClientConfigText() const {
    return web_.ClientConfigText();
}

}  // namespace devserver
