// Scenario files: "when this request arrives (its code and, optionally, key values), send these responses
// and events, after these delays". The format is described in docs/devserver.md.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/TypedValue.h"
#include "platform/link/Params.h"

namespace devserver {

struct ScriptedMessage {
    double after = 0;  // seconds after the message before it (the first: after the request)
    bool event = false;
    uint8_t code = 0;  // the message code under key 0
    int16_t returnCode = 0;
    bool toTable = false;  // to everyone at the sender's table, not only the sender
    bool sealed = false;
    linklib::Params params;  // key 0 included
};

class Scenario {
  public:
    // Empty, with the reason (naming the JSON path) in `why`, when the text is not a scenario.
    static std::optional<Scenario> Parse(std::string_view text, std::string& why);
    static std::optional<Scenario> Load(const std::filesystem::path& file, std::string& why);

    // The messages of the first rule that matches a game request with this code and table, for the
    // player `vars`; empty when no rule does. A rule marked "once" matches one time only.
    std::optional<std::vector<ScriptedMessage>> Match(int32_t code, const linklib::Params& request,
                                                      const PlayerVars& vars);
    size_t RuleCount() const;

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace devserver
