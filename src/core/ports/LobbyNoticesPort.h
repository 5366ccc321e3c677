// What the response dispatch hands the game screen beyond the tables: the gold change of a big/small round,
// the result of a scratch-card top-up and a held honour. The game screen installs itself while it exists.
#pragma once

#include <cstdint>

namespace core {

class LobbyNoticesPort {
  public:
    virtual ~LobbyNoticesPort() = default;
    // Phase 1 with a refund, or phase 2 with the round's win (above 0) or loss (below 0).
    virtual void ChangeGoldTaiXiu(int phase, int64_t amount) = 0;
    // Result code, gold credited, lucky-wheel bonus, wrong-denomination value, pending flag (1 = pending).
    virtual void ThongBaoNapThe(int32_t code, int64_t amount, int32_t wheelBonus, int32_t wrongValue,
                                int32_t pending) = 0;
    // Shows the honour held in SaveData::responseVinhDanh and drops it.
    virtual void VinhDanh() = 0;

    static LobbyNoticesPort* Current() { return current; }
    static void Install(LobbyNoticesPort* screen) { current = screen; }

  private:
    inline static LobbyNoticesPort* current = nullptr;
};

}  // namespace core
