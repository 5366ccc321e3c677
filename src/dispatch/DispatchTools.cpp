/*
 * Gives message handlers checked access to the running client and to the fields of a message. The
 * readers return an empty optional after logging why, so a handler only has to test the result and
 * leave. The screen lookups ask for the current objects on each call and keep no pointer, so
 * callers must test for null every time.
 */
#include "dispatch/DispatchTools.h"

#include <fmt/format.h>

#include "core/app/GlobalController.h"
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "net/HanhDong.h"
#include "net/Peer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Localization.h"
#include "table/BaseTable.h"
#include "table/GameScreenPort.h"

namespace net::dispatch {

table::BaseTable* CurrentTable(int32_t code) {
    table::BaseTable* board = Screen() ? Screen()->BanHienTai() : nullptr;
    if (!board) engine::log::Warn("dispatch: {} dropped: there is no current table", HanhDongName(code));
    return board;
}

table::GameScreenPort* Screen() {
    return table::GameScreenPort::Current();
}

bool SceneIsLobby() {
    auto* e = engine::Engine::Current();
    return e && e->SceneName() == "Scene_MainGame";
}

bool InLobby() {
    // The scene test comes first; a true result means Screen() can be dereferenced right after.
    return SceneIsLobby() && Screen();
}

void Toast(const char* key) {
    core::Tool::SetMessage(ui::Localization::Get(key), 1);
}

void HideLoading() {
    if (auto* g = core::GlobalController::instance) g->ActiveLoading(false);
}

void Dropped(int32_t code, std::string_view why) {
    engine::log::Warn("dispatch: {} dropped: {}", HanhDongName(code), why);
}

void DroppedHidingLoading(int32_t code, std::string_view why) {
    HideLoading();
    Dropped(code, why);
}

void ConfigFromServer(int32_t code, const linklib::Params& p) {
    const auto version = p.TryGetString(1);
    const auto text = p.TryGetString(2);
    // Both fields are checked before anything is stored, so half a configuration never replaces
    // the present one.
    if (!version || !text) return Dropped(code, "key 1 or key 2 is not a string");
    core::SaveData::GetInstance().ConfigGameClient(*version, *text, 1);
}

std::optional<int32_t> ReadCode(const linklib::Params& p, std::string_view kind) {
    const auto code = CodeOf(p);
    // A missing code and an unknown one are logged apart: the first prints all the parameters, as
    // there is no code to name, the second just the number.
    if (!code) {
        engine::log::Warn("dispatch: {} without a 32-bit message code (key 0) dropped: {}", kind,
                          p.ToString());
        return std::nullopt;
    }
    if (!IsHanhDong(*code)) {
        engine::log::Warn("dispatch: {} of unknown message code {} ignored", kind, *code);
        return std::nullopt;
    }
    return code;
}

std::optional<core::EnumGameId> ReadGame(const linklib::Params& p, uint8_t key) {
    const auto raw = p.TryGet<uint8_t>(key);
    // The bound is exclusive and is tested before the cast, so the highest id accepted is
    // kEnumGameIdCount - 1.
    if (!raw || *raw >= core::kEnumGameIdCount) {
        engine::log::Warn("dispatch: key {} is not a game id: {}", key,
                          p.Find(key) ? p.Find(key)->Describe() : std::string("missing"));
        return std::nullopt;
    }
    return static_cast<core::EnumGameId>(*raw);
}

std::optional<std::string> ReadText(const linklib::Params& p, uint8_t key) {
    const linklib::Value* v = p.Find(key);
    // The first kind that matches decides the form: a string is copied as it is, the integer 42
    // gives "42", true gives "True" and the double 0.5 gives "0.5". A value of another kind, such
    // as an array, falls through to the warning just like a missing key.
    if (v) {
        if (auto s = v->IfString()) return std::string(*s);
        if (auto* i = v->IfInt()) return std::to_string(*i);
        if (auto* u = v->IfUInt()) return std::to_string(*u);
        if (auto* b = v->IfBool()) return std::string(*b ? "True" : "False");
        if (auto* f = v->IfFloat32()) return fmt::format("{}", *f);
        if (auto* d = v->IfFloat64()) return fmt::format("{}", *d);
    }
    engine::log::Warn("dispatch: key {} has no text: {}", key, v ? v->Describe() : std::string("missing"));
    return std::nullopt;
}

}  // namespace net::dispatch
