/*
 * Turns a JSON list of rules into scripted answers to game requests. Parse checks the whole text
 * at load, including a trial conversion of the typed values, but keeps those values as JSON
 * because they may name the player. Match then goes through the rules in file order, converts the
 * wanted keys and the messages for the player at hand and returns the messages of the first rule
 * that fits. The only state that changes after loading is each rule's spent mark, which copies of
 * a Scenario share.
 */
#include "devserver/Scenario.h"

#include <nlohmann/json.hpp>

#include "devserver/DataFolder.h"
#include "platform/engine/Log.h"

namespace devserver {

namespace {

// One entry of "rules". `spent` is set whenever a rule fires but counts only together with `once`.
struct Rule {
    int32_t code = 0;
    nlohmann::json keys;  // typed values the request must carry
    nlohmann::json send;  // the messages, converted when the rule fires (they may name the player)
    bool once = false;
    bool spent = false;
};

// Both bounds are allowed. `path` opens the error text, so the message leads to the place in the
// file.
int32_t Code(const nlohmann::json& j, const std::string& path, int32_t lo, int32_t hi) {
    if (!j.is_number_integer() || j.get<int64_t>() < lo || j.get<int64_t>() > hi)
        throw TypedValueError(path + ": expected a whole number " + std::to_string(lo) + "-" +
                              std::to_string(hi));
    return j.get<int32_t>();
}

// Used both for the check at load and for each firing, so the two accept the same form. It throws
// TypedValueError at the first problem.
ScriptedMessage ToMessage(const nlohmann::json& item, const PlayerVars& vars, const std::string& path) {
    if (!item.is_object()) throw TypedValueError(path + ": expected an object");
    // Unknown members are refused so that a misspelt "after" is reported and not silently taken as
    // no delay.
    for (const auto& [k, v] : item.items()) {
        if (k != "after" && k != "response" && k != "event" && k != "returnCode" && k != "keys" &&
            k != "to" && k != "sealed")
            throw TypedValueError(path + ": unknown member \"" + k + "\"");
    }
    ScriptedMessage m;
    const bool hasResponse = item.contains("response");
    // Equal answers mean that both members are there or neither is, and each is an error.
    if (hasResponse == item.contains("event"))
        throw TypedValueError(path + ": give exactly one of \"response\" and \"event\"");
    m.event = !hasResponse;
    m.code = static_cast<uint8_t>(Code(item[hasResponse ? "response" : "event"],
                                       path + (hasResponse ? "/response" : "/event"), 0, 255));
    if (item.contains("after")) {
        const auto& after = item["after"];
        if (!after.is_number() || after.get<double>() < 0 || after.get<double>() > 3600)
            throw TypedValueError(path + "/after: expected seconds, 0-3600");
        m.after = after.get<double>();
    }
    if (item.contains("returnCode")) {
        if (m.event) throw TypedValueError(path + "/returnCode: an event has no return code");
        m.returnCode = static_cast<int16_t>(Code(item["returnCode"], path + "/returnCode", -32768, 32767));
    }
    if (item.contains("to")) {
        const auto& to = item["to"];
        if (to != "self" && to != "table") throw TypedValueError(path + "/to: \"self\" or \"table\"");
        m.toTable = to == "table";
    }
    if (item.contains("sealed")) {
        if (!item["sealed"].is_boolean()) throw TypedValueError(path + "/sealed: expected true or false");
        m.sealed = item["sealed"].get<bool>();
    }
    // Without "keys" a null is passed, which converts to no parameters.
    m.params = TypedToParams(item.contains("keys") ? item["keys"] : nlohmann::json(), vars, path + "/keys");
    // Key 0 is written after the typed keys and comes from "response" or "event", so the
    // parameters agree with `m.code`.
    m.params.Set(0, static_cast<int32_t>(m.code));
    return m;
}

// `send` must be an array, which ToRule has checked. The index goes into the path, so the second
// message of the first rule is reported under /rules/0/send/1.
std::vector<ScriptedMessage> ToMessages(const nlohmann::json& send, const PlayerVars& vars,
                                        const std::string& path) {
    std::vector<ScriptedMessage> out;
    for (size_t i = 0; i < send.size(); ++i)
        out.push_back(ToMessage(send[i], vars, path + "/" + std::to_string(i)));
    return out;
}

Rule ToRule(const nlohmann::json& j, const std::string& path) {
    if (!j.is_object() || !j.contains("when") || !j.contains("send"))
        throw TypedValueError(path + ": a rule has \"when\" and \"send\"");
    // "comment" is accepted and then ignored, as JSON has no comments of its own.
    for (const auto& [k, v] : j.items()) {
        if (k != "when" && k != "send" && k != "once" && k != "comment")
            throw TypedValueError(path + ": unknown member \"" + k + "\"");
    }
    const auto& when = j["when"];
    if (!when.is_object() || !when.contains("code")) throw TypedValueError(path + "/when: needs a \"code\"");
    Rule rule;
    rule.code = Code(when["code"], path + "/when/code", 0, 255);
    // Without "keys" the member stays null, and the rule fits any request with its code.
    if (when.contains("keys")) rule.keys = when["keys"];
    rule.send = j["send"];
    if (!rule.send.is_array()) throw TypedValueError(path + "/send: expected a list of messages");
    if (j.contains("once")) {
        if (!j["once"].is_boolean()) throw TypedValueError(path + "/once: expected true or false");
        rule.once = j["once"].get<bool>();
    }
    // Converted once with sample names, so that a bad value is reported at load, not when it fires.
    const PlayerVars sample;
    (void)TypedToParams(rule.keys, sample, path + "/when/keys");
    (void)ToMessages(rule.send, sample, path + "/send");
    return rule;
}

// The request may carry more keys than the rule names; only the named ones must be there and
// equal. They are converted per player, so {"i32": "$table"} is compared with the table of the
// player who asks.
bool Matches(const Rule& rule, int32_t code, const linklib::Params& request, const PlayerVars& vars) {
    if (rule.code != code || (rule.once && rule.spent)) return false;
    const linklib::Params wanted = TypedToParams(rule.keys, vars, "when");
    for (const auto& [key, value] : wanted.Entries()) {
        const linklib::Value* got = request.Find(key);
        if (!got || !(*got == value)) return false;
    }
    return true;
}

}  // namespace

// Held by a shared pointer, so copying a Scenario does not copy the rules: a "once" rule fired
// through one copy is spent for the others.
struct Scenario::Impl {
    std::vector<Rule> rules;
};

// One bad rule refuses the whole scenario. `why` is written only on failure.
std::optional<Scenario> Scenario::Parse(std::string_view text, std::string& why) {
    Scenario s;
    s.impl_ = std::make_shared<Impl>();
    try {
        const auto j = nlohmann::json::parse(text);
        if (!j.is_object() || !j.contains("rules") || !j["rules"].is_array())
            throw TypedValueError("/: a scenario is {\"rules\": [...]}");
        for (size_t i = 0; i < j["rules"].size(); ++i)
            s.impl_->rules.push_back(ToRule(j["rules"][i], "/rules/" + std::to_string(i)));
    } catch (const std::exception& e) {
        why = e.what();
        return std::nullopt;
    }
    return s;
}

std::optional<Scenario> Scenario::Load(const std::filesystem::path& file, std::string& why) {
    const auto text = ReadWholeFile(file);
    if (!text) {
        why = "cannot read " + file.string();
        return std::nullopt;
    }
    auto s = Parse(*text, why);
    // Parse names only the place within the JSON, so the file name is put in front.
    if (!s) why = file.string() + " " + why;
    return s;
}

std::optional<std::vector<ScriptedMessage>> Scenario::Match(int32_t code, const linklib::Params& request,
                                                            const PlayerVars& vars) {
    // A Scenario not made by Parse or Load has no rules and matches nothing.
    if (!impl_) return std::nullopt;
    // The first fit wins, so a rule with keys must stand before a general one for the same code,
    // or it is never reached.
    for (Rule& rule : impl_->rules) {
        try {
            if (!Matches(rule, code, request, vars)) continue;
            auto messages = ToMessages(rule.send, vars, "send");
            // Marked only after the conversion succeeded. If ToMessages throws, a "once" rule
            // stays unspent and can still fire for another player.
            rule.spent = true;
            return messages;
        } catch (const TypedValueError& e) {
            // A variable that does not fit its type for this player (a table id in a byte): skip the rule.
            engine::log::Warn("devserver: scenario rule for code {} skipped: {}", rule.code, e.what());
        }
    }
    return std::nullopt;
}

size_t Scenario::RuleCount() const {
    return impl_ ? impl_->rules.size() : 0;
}

}  // namespace devserver
