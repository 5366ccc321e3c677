// The panels the result display hands over to: the free-spin panel (the award of free spins and the total
// of a series) and the three themes' bonus games. The panels install themselves while their scene is up;
// until they exist RecordingSlotFeaturePanels stands in (installed by the scene's machine and by tests).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/SlotRecords.h"

namespace slots {

class SlotFeaturePanels {
  public:
    virtual ~SlotFeaturePanels() = default;
    // The free-spin panel.
    virtual void SetContentFreeSpin(int32_t count) = 0;
    virtual void SetContentTotal(int64_t seriesWin, const std::string& text, int64_t totalWin,
                                 core::KieuWin kind) = 0;
    // The god-of-wealth bonus: boxes and multiplier.
    virtual void ThietLapGame(int32_t boxes, int32_t multiplier) = 0;
    // The fruit bonus: boxes and multiplier.
    virtual void SetupGame(int32_t boxes, int32_t multiplier) = 0;
    // The monkey-king bonus: the multiplier.
    virtual void SetupGame(int32_t multiplier) = 0;

    static SlotFeaturePanels* Instance() { return instance; }
    static void Install(SlotFeaturePanels* panels) { instance = panels; }

  private:
    inline static SlotFeaturePanels* instance = nullptr;
};

// Writes each call into `calls` ("SetContentFreeSpin 10", "ThietLapGame 3 2", ...) and logs it.
class RecordingSlotFeaturePanels : public SlotFeaturePanels {
  public:
    std::vector<std::string> calls;

    void SetContentFreeSpin(int32_t count) override;
    void SetContentTotal(int64_t seriesWin, const std::string& text, int64_t totalWin,
                         core::KieuWin kind) override;
    void ThietLapGame(int32_t boxes, int32_t multiplier) override;
    void SetupGame(int32_t boxes, int32_t multiplier) override;
    void SetupGame(int32_t multiplier) override;

  private:
    void Note(std::string call);
};

}  // namespace slots
