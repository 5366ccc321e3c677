// The game role's slot themes: their spins reach players through the role's links and move the gold of the
// role's accounts.
#include "devserver/Accounts.h"
#include "devserver/Envelope.h"
#include "devserver/GameRole.h"
#include "devserver/slots/SlotSpins.h"
#include "platform/engine/Clock.h"

namespace devserver {

class GameRole::SlotHost final : public minigames::MiniGameHost {
  public:
    explicit SlotHost(GameRole& role) : role_(role) {}

    int64_t Gold(int32_t uid) const override { return role_.GoldOf(uid); }
    bool AddGold(int32_t uid, int64_t delta) override { return role_.accounts_.AddGold(uid, delta); }
    // A spin earns no experience: the slot screen shows its win on its own, and a level's gold pushed during
    // it would count the win twice on screen, as at mini poker.
    void Played(int32_t, int64_t) override {}
    std::string Name(int32_t uid) const override { return role_.NameOf(uid); }
    std::string Avatar(int32_t uid) const override { return role_.AvatarOf(uid); }
    void Answer(int32_t uid, int32_t code, int16_t returnCode, linklib::Params params) override {
        if (const linklib::ClientId client = role_.ClientOfUser(uid))
            Respond(role_.server_, client, code, returnCode, std::move(params));
    }
    void Tell(int32_t uid, int32_t code, linklib::Params params) override {
        if (const linklib::ClientId client = role_.ClientOfUser(uid))
            Notify(role_.server_, client, code, std::move(params));
    }
    double Now() const override { return role_.time_.NowSeconds(); }
    std::string ClockText() const override { return {}; }

  private:
    GameRole& role_;
};

slots::SlotSpins& GameRole::Slots() {
    if (!slots_) {
        slotHost_ = std::make_unique<SlotHost>(*this);
        slots_ = std::make_unique<slots::SlotSpins>(*slotHost_, slots::Themes(), seed_);
    }
    return *slots_;
}

}  // namespace devserver
