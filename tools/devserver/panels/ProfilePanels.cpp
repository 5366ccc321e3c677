// The profile popup: the player's own information and its changes (avatar, display name, details,
// password).
#include <map>

#include "devserver/Accounts.h"
#include "devserver/panels/PanelFamilies.h"
#include "net/HanhDong.h"
#include "platform/engine/Log.h"

namespace devserver {

namespace {

using linklib::Params;
using H = net::HanhDong;

// What the player has not changed yet: the date of birth, the phone, the gender (2: not given), the last
// login's text, whether the display name may change and the e-mail; the level is the account's.
constexpr std::string_view kSample = R"json({"rules": [
  {"when": {"code": 31}, "send": [{"response": 31, "keys": {
    "5": {"str": "01/01/2000"}, "6": {"str": ""}, "7": {"u8": 2}, "8": {"i32": 0},
    "10": {"str": "31/12 08:00"}, "11": {"bool": true}, "13": {"str": ""}, "14": {"i32": 0},
    "15": {"i32": 1}}}]}
]}
)json";

// Counted in bytes, not letters: with three bytes a letter in UTF-8, six letters (18) fit and a
// seventh (21) is refused.
constexpr size_t kMaxDisplayName = 20;
// The answers' return codes the client reads.
constexpr int16_t kDetailsSaved = 1;
// The meaning of a return code depends on the request: 0 refuses a password change, but is what an
// accepted name or avatar is answered with.
constexpr int16_t kPasswordChanged = 1;
constexpr int16_t kPasswordRefused = 0;
constexpr int16_t kNameRefused = 2;

// What a player last saved in his details. It is kept in memory only, so after a restart the
// profile shows the sample's values again.
struct Details {
    uint8_t gender = 2;
    std::string birthDate, phone, email;
};

// Answers the profile requests from three sources: the sample as the base, the account store for
// name, avatar, gold, level and password, and details_ for the rest. Each handler returns true
// even when it refuses a change, so no later handler sees these codes.
class ProfilePanels final : public SampledFamily {
  public:
    explicit ProfilePanels(Panels& panels) : SampledFamily(panels, "profile", kSample) {}

    void Register(Panels& panels) override {
        panels.Add(static_cast<int32_t>(H::XemThongTinCaNhan), [this](const PanelRequest& r) {
            Profile(r);
            return true;
        });
        panels.Add(static_cast<int32_t>(H::DoiAvar), [this](const PanelRequest& r) {
            ChooseAvatar(r);
            return true;
        });
        panels.Add(static_cast<int32_t>(H::UploadAvatar), [this](const PanelRequest& r) {
            // The photo is not kept: the answer shows the avatar the player has.
            engine::log::Info("devserver panels: user {} uploaded a photo of {} bytes; not kept",
                              r.player.uid, r.p().GetBytes(1).size());
            panels_.Answer(r, 0, Params{{1, panels_.AvatarOf(r.player.uid)}});
            return true;
        });
        panels.Add(static_cast<int32_t>(H::CapNhatThongTin), [this](const PanelRequest& r) {
            // The first save creates the entry, and from then on Profile prefers it to the sample.
            // Each save replaces all four fields; nothing is merged with the earlier ones.
            Details& d = details_[r.player.uid];
            // Without key 1 the gender falls back to 2. The keys here are not those of the profile
            // answer: 1, 2, 3 and 5 come back as 7, 5, 6 and 13.
            d.gender = r.p().GetByte(1, 2);
            d.birthDate = r.p().GetString(2);
            d.phone = r.p().GetString(3);
            d.email = r.p().GetString(5);
            panels_.Answer(r, kDetailsSaved, {}, true);
            return true;
        });
        panels.Add(static_cast<int32_t>(H::ThayDoiMatKhau), [this](const PanelRequest& r) {
            // The account store decides; its yes or no is all the client learns, as a return code
            // with no keys.
            const bool changed =
                panels_.accounts().ChangePassword(r.player.uid, r.p().GetString(1), r.p().GetString(2));
            panels_.Answer(r, changed ? kPasswordChanged : kPasswordRefused, {}, true);
            return true;
        });
        panels.Add(static_cast<int32_t>(H::DoiTenHienThi), [this](const PanelRequest& r) {
            const std::string name = r.p().GetString(1);
            // SetDisplayName comes last because it makes the change: an empty or overlong name is
            // refused before it reaches the accounts.
            if (name.empty() || name.size() > kMaxDisplayName ||
                !panels_.accounts().SetDisplayName(r.player.uid, name)) {
                panels_.Answer(r, kNameRefused, {});
                return true;
            }
            panels_.Answer(r, 0, Params{{1, name}});
            return true;
        });
    }

  private:
    void Profile(const PanelRequest& r) {
        auto messages = panels_.SampleMessages(*this, r);
        // Without a usable sample the popup still gets an answer, holding just the keys set below.
        if (!messages) messages.emplace();
        // The pointer stays good because nothing more is added to the messages before they are
        // sent.
        ScriptedMessage* answer = &AnswerOrNew(*messages, r.code);
        const int32_t uid = r.player.uid;
        const Account* account = panels_.accounts().Find(uid);
        Params& p = answer->params;
        p.Set(1, uid);
        p.Set(2, panels_.NameOf(uid));
        p.Set(3, panels_.AvatarOf(uid));
        p.Set(4, panels_.GoldOf(uid));
        // For an id without an account the sample's own level stays.
        if (account) p.Set(15, account->level);
        // The account's own name is shown only for the kind Account; any other player gets his
        // display name here, as at key 2.
        p.Set(12, account && account->kind == AccountKind::Account ? account->name : panels_.NameOf(uid));
        // Runs after the sample so that saved details win, empty ones too: a player who saved no
        // phone gets "" whatever the sample holds.
        if (const auto it = details_.find(uid); it != details_.end()) {
            p.Set(5, it->second.birthDate);
            p.Set(6, it->second.phone);
            p.Set(7, it->second.gender);
            p.Set(13, it->second.email);
        }
        panels_.Send(r, std::move(*messages));
    }

    void ChooseAvatar(const PanelRequest& r) {
        const std::string number = r.p().GetString(1);
        // A built-in picture is a number the client draws a picture of.
        const bool builtIn = !number.empty() && number.size() <= 3 &&
                             number.find_first_not_of("0123456789") == std::string::npos;
        if (builtIn) panels_.accounts().SetAvatar(r.player.uid, number);
        // Read after the change, so an accepted number comes back as the new avatar. A refused one
        // gets the same return code with the avatar the player already has.
        panels_.Answer(r, 0, Params{{1, panels_.AvatarOf(r.player.uid)}});
    }

    // By player id; an id is missing until its first save, which Profile relies on.
    std::map<int32_t, Details> details_;
};

}  // namespace

std::unique_ptr<PanelFamily> MakeProfilePanels(Panels& panels) {
    return std::make_unique<ProfilePanels>(panels);
}

}  // namespace devserver
