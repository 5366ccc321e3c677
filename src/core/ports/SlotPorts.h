// What the shell calls of the slot games, the jackpots and the mini games.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/DataJackPotSlot.h"
#include "core/records/SlotRecords.h"
#include "core/setup/EnumGameId.h"

namespace linklib {
struct OperationResponse;
}

namespace core {

// A jackpot-won event as the shell hands it on.
struct SuKienTrungJackpot {
    EnumGameId idGame{};
    int kieuHu = 0;  // which jackpot (minor, major, grand)
    int uid = 0;
    std::string ten;
    int64_t soTien = 0;
    bool miniPoker = false;
};

// The open slot screen's controller.
class SlotMenuPort {
  public:
    virtual ~SlotMenuPort() = default;
    virtual void CapNhatJackPot(const std::vector<ClassCapNhatJackPot>& list) = 0;
    virtual void TrungJackpot(const SuKienTrungJackpot& win) = 0;
};

// The open slot machine of a slot scene.
class SlotMachinePort {
  public:
    virtual ~SlotMachinePort() = default;
    virtual SlotMenuPort* panelMenuSlot() = 0;
    virtual void Dungcmndi() = 0;

    // The answers of a spin and of the themes' bonus, gamble and card-change rounds.
    using Response = linklib::OperationResponse;
    virtual void QuayResponse(const Response& /*response*/) {}
    virtual void XemPiggy(const Response& /*response*/) {}
    virtual void MoHomBonusThanTai(const Response& /*response*/) {}
    virtual void ChoiGamblingThanTai(const Response& /*response*/) {}
    virtual void ReconnectBonusThanTai(const Response& /*response*/) {}
    virtual void MoHomBonusHoaQua(const Response& /*response*/) {}
    virtual void ReconnectBonusHoaQua(const Response& /*response*/) {}
    virtual void DoiBaiHoaQua(const Response& /*response*/) {}
    virtual void ChoiGamblingHoaQua(const Response& /*response*/) {}
    virtual void ChoiGamblingTamQuoc(const Response& /*response*/) {}
    virtual void ChoiGamblingBauCua(const Response& /*response*/) {}
    virtual void MoHomBonusTayDuKy(const Response& /*response*/) {}
    virtual void ChoiGamblingTayDuKy(const Response& /*response*/) {}
    virtual void ReconnectBonusTayDuKy(const Response& /*response*/) {}
    virtual void DoiBaiTayDuKy(const Response& /*response*/) {}
};

// The open slot screen's controller as the game link sees it after a reconnect.
class SlotControllerPort {
  public:
    virtual ~SlotControllerPort() = default;
    virtual bool isSpinning() const = 0;
    // The new-mail badge of the slot screen's bar.
    virtual void HienThiThuMoi(int /*count*/) {}

    // The open slot screen installs itself; null when none is open.
    static SlotControllerPort* Instance() { return instance; }
    static void Install(SlotControllerPort* controller) { instance = controller; }

  private:
    inline static SlotControllerPort* instance = nullptr;
};

}  // namespace core
