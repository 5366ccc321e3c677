// What the shell calls of the slot games, the jackpots and the mini games, and the open slot game's record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/setup/EnumGameId.h"

namespace linklib {
struct OperationResponse;
}

namespace core {

// One entry of the server's jackpot list.
struct ClassCapNhatJackPot {
    EnumGameId IdGame{};
    int64_t SoTienHuMinor = 0;
    int64_t SoTienHuMajor = 0;
    int64_t SoTienHuGrand = 0;
};

// One mini-game jackpot entry: the game, its stake levels and the jackpot of each level.
struct ClassCapNhatJackPotTheoMucCuoc {
    EnumGameId IdGame{};
    std::vector<int64_t> MucCuoc;
    std::vector<int64_t> TienHu;
};

void from_json(const nlohmann::json& j, ClassCapNhatJackPot& r);
void from_json(const nlohmann::json& j, ClassCapNhatJackPotTheoMucCuoc& r);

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
    virtual void MoHomBonusThanTai(const Response& /*response*/) {}
    virtual void ChoiGamblingThanTai(const Response& /*response*/) {}
    virtual void ReconnectBonusThanTai(const Response& /*response*/) {}
    virtual void MoHomBonusHoaQua(const Response& /*response*/) {}
    virtual void ReconnectBonusHoaQua(const Response& /*response*/) {}
    virtual void DoiBaiHoaQua(const Response& /*response*/) {}
    virtual void ChoiGamblingHoaQua(const Response& /*response*/) {}
    virtual void ChoiGamblingTamQuoc(const Response& /*response*/) {}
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

    // The open slot screen installs itself; null when none is open.
    static SlotControllerPort* Instance() { return instance; }
    static void Install(SlotControllerPort* controller) { instance = controller; }

  private:
    inline static SlotControllerPort* instance = nullptr;
};

// The record of the slot game being entered or open; class-wide, as the slot screens read it.
struct DataJackPotSlot {
    inline static EnumGameId CurrentGameID{};
    inline static int TotalSymbols = 0;
    inline static std::vector<int64_t> Bets;
    inline static int NumLines = 0;
    inline static std::vector<int64_t> TotalBet;
    inline static int64_t CurrentBet = 0;
    inline static std::string ListItemPayTable;  // JSON list, parsed by the slot screen
    inline static std::vector<std::vector<int32_t>> Line;
    inline static int TotalFreeSpins = 0;
    inline static float PiggyPercent = 0;
    inline static std::string ListConfigJackPot;  // JSON list
    inline static bool ChoPhepChoiThu = false;
    inline static int64_t TienMinor = 0;
    inline static int64_t TienMajor = 0;
    inline static int64_t TienGrand = 0;
    inline static int SoLuotQuayDuocTang = 0;
    inline static int64_t MucCuocLuotQuayDuocTang = 0;
    inline static int SoLuotFreeSpinLuotTang = 0;
    inline static bool QuayMienPhi = false;
    inline static std::vector<std::vector<int32_t>> Result;
    inline static int64_t SoTienWin = 0;
    inline static int TongDieuKienChoiBonus = 0;
    inline static std::string ListBonusFreeSpinTayDuKy;  // JSON list
    inline static std::vector<ClassCapNhatJackPot> ListClassJackPot;
    inline static std::vector<ClassCapNhatJackPotTheoMucCuoc> ListClassJackPotMini;
};

}  // namespace core
