// The game server's answers of the open slot machine: spins and the themes' bonus, gamble and card-change
// rounds. An answer that arrives after the machine was closed is dropped.
#include <unordered_map>

#include "core/app/GlobalController.h"
#include "core/ports/SlotPorts.h"
#include "dispatch/MoreResponses.h"
#include "net/HanhDong.h"
#include "platform/engine/Log.h"
#include "platform/link/PeerListener.h"

namespace net::dispatch {

namespace {
using H = HanhDong;
using M = core::SlotMachinePort;
using SlotHandler = void (M::*)(const linklib::OperationResponse&);

const std::unordered_map<int32_t, SlotHandler>& SlotHandlers() {
    static const std::unordered_map<int32_t, SlotHandler> handlers = {
        {static_cast<int32_t>(H::Quay), &M::QuayResponse},
        {static_cast<int32_t>(H::XemPiggy), &M::XemPiggy},
        {static_cast<int32_t>(H::MoHomBonusThanTai), &M::MoHomBonusThanTai},
        {static_cast<int32_t>(H::ChoiGamblingThanTai), &M::ChoiGamblingThanTai},
        {static_cast<int32_t>(H::ReconnectBonusThanTai), &M::ReconnectBonusThanTai},
        {static_cast<int32_t>(H::MoHomBonusHoaQua), &M::MoHomBonusHoaQua},
        {static_cast<int32_t>(H::ReconnectBonusHoaQua), &M::ReconnectBonusHoaQua},
        {static_cast<int32_t>(H::DoiBaiGameBlingHoaQua), &M::DoiBaiHoaQua},
        {static_cast<int32_t>(H::ChoiGameblingHoaQua), &M::ChoiGamblingHoaQua},
        {static_cast<int32_t>(H::ChoiGamblingTamQuoc), &M::ChoiGamblingTamQuoc},
        {static_cast<int32_t>(H::ChoiGamblingBauCua), &M::ChoiGamblingBauCua},
        {static_cast<int32_t>(H::MoHomBonusTayDuKy), &M::MoHomBonusTayDuKy},
        {static_cast<int32_t>(H::ChoiGamblingTayDuKy), &M::ChoiGamblingTayDuKy},
        {static_cast<int32_t>(H::ReconnectBonusTayDuKy), &M::ReconnectBonusTayDuKy},
        {static_cast<int32_t>(H::DoiBaiGameBlingTayDuKy), &M::DoiBaiTayDuKy},
    };
    return handlers;
}
}  // namespace

bool SlotResponse(int32_t code, const linklib::OperationResponse& response) {
    const auto& handlers = SlotHandlers();
    const auto it = handlers.find(code);
    if (it == handlers.end()) return false;
    M* machine = core::GlobalController::instance ? core::GlobalController::instance->slotMachine : nullptr;
    if (machine) {
        (machine->*(it->second))(response);
        return true;
    }
    engine::log::Debug("dispatch: slot answer {} dropped: no slot machine is open", HanhDongName(code));
    // The piggy button showed the loading indicator; with the screen gone nothing else would hide it.
    if (code == static_cast<int32_t>(H::XemPiggy) && core::GlobalController::instance)
        core::GlobalController::instance->ActiveLoading(false);
    return true;
}

}  // namespace net::dispatch
