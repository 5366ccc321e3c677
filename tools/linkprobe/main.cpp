// linkprobe: connects to a link server, establishes encryption, sends one request and prints what comes
// back as one JSON line per status, response and event.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <thread>

#include "ProbeRequest.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/link/Peer.h"

namespace {

class Printer : public linklib::PeerListener {
  public:
    int lastStatus = 0;
    bool encrypted = false;
    bool failed = false;  // an error status came, before or after encryption

    // Success is encryption with no error after it; closing the link itself (1025) is no error.
    bool Succeeded() const { return encrypted && !failed; }

    void OnStatusChanged(int code) override {
        lastStatus = code;
        if (code == linklib::status::EncryptionEstablished) encrypted = true;
        if ((code >= linklib::status::ConnectFailed && code <= linklib::status::DisconnectedByServer) ||
            code == linklib::status::EncryptionFailed)
            failed = true;
        Print({{"status", code}});
    }
    void OnEvent(const linklib::EventData& e) override {
        Print({{"event", {{"code", e.code}, {"params", linkprobe::ToJson(e.parameters)}}}});
    }
    void OnOperationResponse(const linklib::OperationResponse& r) override {
        nlohmann::ordered_json body = {
            {"op", r.operationCode}, {"return", r.returnCode}, {"params", linkprobe::ToJson(r.parameters)}};
        if (!r.debugMessage.empty()) body["debug"] = r.debugMessage;
        Print({{"response", body}});
    }
    void DebugReturn(linklib::DebugLevel, const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }

  private:
    static void Print(const nlohmann::ordered_json& line) {
        std::cout << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
    }
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{
        "Connects to a link server, establishes encryption, sends one request and prints the replies"};
    std::string address;
    std::string appName;
    std::vector<std::string> trustKeys;
    bool sealed = false;
    double waitSeconds = 5;
    double timeoutSeconds = 0;
    std::vector<std::string> request;
    cli.add_option("address", address, "HOST:PORT")->required();
    cli.add_option("app", appName, "application name")->required();
    cli.add_option("--trust-key", trustKeys, "base64 Ed25519 public key of the server (repeatable)")
        ->required()
        ->expected(1)
        ->take_all();
    cli.add_flag("--sealed", sealed, "send the request encrypted");
    cli.add_option("--wait", waitSeconds, "seconds to listen before disconnecting")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--timeout", timeoutSeconds,
                   "seconds without a whole frame before the link times out (default: the library's)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--request", request, "OP KEY=TYPE:VALUE ... (TYPE u8 i16 i32 i64 bool f32 f64 str hex)");
    CLI11_PARSE(cli, argc, argv);

    engine::log::SetLevel(engine::log::Level::Warn);
    int opCode = -1;
    linklib::Params params;
    if (!request.empty()) {
        try {
            opCode = std::stoi(request[0]);
        } catch (const std::exception&) {
            opCode = -1;
        }
        if (opCode < 0 || opCode > 255) {
            std::cerr << "the operation code \"" << request[0] << "\" is not 0-255\n";
            return 2;
        }
        for (size_t i = 1; i < request.size(); ++i) {
            std::string why;
            if (!linkprobe::AddParam(request[i], params, why)) {
                std::cerr << why << "\n";
                return 2;
            }
        }
    }

    engine::SystemTimeSource time;
    Printer printer;
    linklib::Peer peer(printer, time);
    peer.SetTrustedServerKeys(trustKeys);
    if (timeoutSeconds > 0) peer.SetDisconnectTimeout(static_cast<int>(std::lround(timeoutSeconds * 1000)));
    peer.Connect(address, appName);
    bool requested = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
    while (std::chrono::steady_clock::now() < end) {
        peer.Service();
        if (printer.lastStatus == linklib::status::Connected &&
            peer.State() == linklib::PeerState::Connected) {
            peer.EstablishEncryption();
        }
        if (printer.encrypted && !requested && opCode >= 0) {
            peer.SendOperation(static_cast<uint8_t>(opCode), params, sealed);
            requested = true;
        }
        if (peer.State() == linklib::PeerState::Disconnected && printer.lastStatus != 0 &&
            printer.lastStatus != linklib::status::Connected &&
            printer.lastStatus != linklib::status::EncryptionEstablished)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (peer.State() != linklib::PeerState::Disconnected) {
        peer.Disconnect();
        peer.Service();
    }
    return printer.Succeeded() ? 0 : 1;
}
