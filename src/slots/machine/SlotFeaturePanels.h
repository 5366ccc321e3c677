// The panels the slot machine hands the player over to: each theme's gamble and bonus round (their answers
// forwarded by the machine), the free-spin notice, the piggy bank and the own-jackpot celebration. The
// panels live with the slot features, or in later themes' code; the machine only knows them through these
// interfaces. A theme's scene gives the panels it has; the machine stands a recording panel in for a gamble
// or bonus panel its theme has and the scene lacks, so the hand-off shows in the log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/SlotRecords.h"

namespace linklib {
struct OperationResponse;
}

namespace slots {

using RoundAnswer = linklib::OperationResponse;

// A theme's gamble round (card swap, colour and suit, red or black).
class SlotGamblePanel {
  public:
    virtual ~SlotGamblePanel() = default;
    // Opens the round with the whole win of the last spin at stake.
    virtual void ThietLapGame(int64_t stake) = 0;
    virtual void AnNutDoiBai(bool show) = 0;
    virtual void EnableAllButton(bool on) = 0;
    virtual void Close() = 0;
    // The server's answers: a new card deal, and a play of the round.
    virtual void DoiBaiResponse(const RoundAnswer& answer) = 0;
    virtual void ChoiGambling(const RoundAnswer& answer) = 0;
};

// A theme's bonus game.
class SlotBonusPanel {
  public:
    virtual ~SlotBonusPanel() = default;
    // The god-of-wealth boxes, the fruit boxes and the monkey-king game, as the display opens them.
    virtual void ThietLapGame(int32_t boxes, int32_t multiplier) = 0;
    virtual void SetupGame(int32_t boxes, int32_t multiplier) = 0;
    virtual void SetupGame(int32_t multiplier) = 0;
    // The server's answers: a box opened, and the game as it stood after a reconnect.
    virtual void MoHom(const RoundAnswer& answer) = 0;
    virtual void ReconnectGame(const RoundAnswer& answer) = 0;
};

// The free-spin notice: free spins won, and the total of a series.
class FreeSpinPanelOps {
  public:
    virtual ~FreeSpinPanelOps() = default;
    virtual void SetContentFreeSpin(int32_t count) = 0;
    virtual void SetContentTotal(int64_t seriesWin, const std::string& text, int64_t totalWin,
                                 core::KieuWin kind) = 0;
};

// The piggy bank, shown from the server's piggy answer.
class PiggyPanelOps {
  public:
    virtual ~PiggyPanelOps() = default;
    virtual void SetContent(const RoundAnswer& answer) = 0;
};

// The celebration of the player's own jackpot; it calls SlotMachine::DaNhanXongJackPot when done.
class WinJackpotSlotOps {
  public:
    virtual ~WinJackpotSlotOps() = default;
    virtual void SetEffect(int32_t type, int64_t amount) = 0;
};

// Writes each call into `calls` ("ThietLapGame 3000", "ChoiGambling 189", ...; an answer by its message
// code) and logs it.
class RecordingSlotPanel {
  public:
    virtual ~RecordingSlotPanel() = default;
    std::vector<std::string> calls;

  protected:
    explicit RecordingSlotPanel(std::string name) : name_(std::move(name)) {}
    void Note(std::string call);
    static int Code(const RoundAnswer& answer);

  private:
    std::string name_;
};

class RecordingGamblePanel : public SlotGamblePanel, public RecordingSlotPanel {
  public:
    RecordingGamblePanel() : RecordingSlotPanel("gamble") {}
    void ThietLapGame(int64_t stake) override;
    void AnNutDoiBai(bool show) override;
    void EnableAllButton(bool on) override;
    void Close() override;
    void DoiBaiResponse(const RoundAnswer& answer) override;
    void ChoiGambling(const RoundAnswer& answer) override;
};

class RecordingBonusPanel : public SlotBonusPanel, public RecordingSlotPanel {
  public:
    RecordingBonusPanel() : RecordingSlotPanel("bonus") {}
    void ThietLapGame(int32_t boxes, int32_t multiplier) override;
    void SetupGame(int32_t boxes, int32_t multiplier) override;
    void SetupGame(int32_t multiplier) override;
    void MoHom(const RoundAnswer& answer) override;
    void ReconnectGame(const RoundAnswer& answer) override;
};

}  // namespace slots
