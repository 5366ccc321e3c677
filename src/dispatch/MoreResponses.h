// The answers of the profile, social, reward, shop, exchange, hall-notice, jackpot-list, mini-game and
// slot requests, and what their handlers share: the panels' ports, the banner and the status texts.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace linklib {
struct OperationResponse;
class Params;
}  // namespace linklib
namespace core {
class GlobalPanelsPort;
class HallScreenPort;
}  // namespace core

namespace net::dispatch {

// Each handles the codes of its kind; false for a code that is none of them.
bool ProfileResponse(int32_t code, const linklib::OperationResponse& response, uint8_t status);
bool ShopResponse(int32_t code, const linklib::OperationResponse& response, uint8_t status);
bool MiniGameResponse(int32_t code, const linklib::OperationResponse& response);
bool SlotResponse(int32_t code, const linklib::OperationResponse& response);

// All of the above, in that order.
bool ResponseDispatchMore(int32_t code, const linklib::OperationResponse& response, uint8_t status);

// The game screen's side of these answers, or null; the global controller's panels.
core::HallScreenPort* Hall();
core::GlobalPanelsPort& Panels();

// A localization key, marked as one where it is written into a table.
constexpr const char* Key(const char* key) {
    return key;
}
// The toast (one second) and the game screen's top-down notice of a key's text.
void MessageKey(const char* key);
void BannerKey(const char* key);

// A count of the lobby menu (new mail, new gift codes, approved prizes) under key 1: stored, then shown
// on the menu while in the lobby.
using LobbyCount = void (core::HallScreenPort::*)(int32_t);
void CounterResponse(int32_t code, const linklib::Params& p, int& stored, LobbyCount show);

// One row of a status-to-text table.
struct StatusText {
    int value;
    const char* key;
};
// The key of `value`, or `fallback` (which may be null: no text) when the table has no such row.
const char* TextOf(std::initializer_list<StatusText> table, int value, const char* fallback);

}  // namespace net::dispatch
