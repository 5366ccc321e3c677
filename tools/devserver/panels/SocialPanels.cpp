// Friends, rankings and the top players' cards.
#include <algorithm>
#include <map>
#include <set>

#include "devserver/panels/PanelFamilies.h"
#include "net/HanhDong.h"

namespace devserver {

namespace {

using linklib::Params;
using H = net::HanhDong;

// Avatars of one to three digits are the client's built-in pictures. A friend's card (76) and a top
// player's card (206) have a rule per player and a last rule for anyone else.
constexpr std::string_view kSample = R"json({"rules": [
  {"when": {"code": 75}, "send": [{"response": 75, "keys": {
    "1": {"i32[]": [2001, 2002, 2003]},
    "2": {"str[]": ["Aung", "Thida", "Kyaw"]},
    "3": {"str[]": ["2", "3", "4"]}}}]},
  {"when": {"code": 76, "keys": {"1": {"i32": 2001}}}, "send": [{"response": 76, "keys": {
    "1": {"i32": 2001}, "2": {"str": "Aung"}, "3": {"i64": 2500000}, "5": {"str": "30/12 21:15"},
    "6": {"f32": 56.0}, "7": {"i32": 412}, "8": {"str": "2"}}}]},
  {"when": {"code": 76}, "send": [{"response": 76, "keys": {
    "1": {"i32": 2002}, "2": {"str": "Thida"}, "3": {"i64": 830000}, "5": {"str": "31/12 07:40"},
    "6": {"f32": 48.0}, "7": {"i32": 95}, "8": {"str": "3"}}}]},
  {"comment": "The rankings by what was exchanged (key 1 = 0); any other kind is the richest.",
   "when": {"code": 77, "keys": {"1": {"u8": 0}}}, "send": [{"response": 77, "keys": {
    "2": {"str[]": ["3", "1", "2"]},
    "3": {"str[]": ["Thida", "Min", "Kyaw"]},
    "4": {"i64[]": [3600000, 1200000, 600000]}}}]},
  {"when": {"code": 77}, "send": [{"response": 77, "keys": {
    "2": {"str[]": ["4", "2", "3", "1", "2"]},
    "3": {"str[]": ["Kyaw", "Aung", "Thida", "Min", "Su"]},
    "4": {"i64[]": [98000000, 45500000, 12000000, 8750000, 990000]}}}]},
  {"when": {"code": 206}, "send": [{"response": 206, "keys": {
    "1": {"i32": 2003}, "2": {"str": "Kyaw"}, "3": {"i64": 98000000}, "4": {"i32": 12}, "5": {"str": "4"}}}]}
]}
)json";

// Answers come from the sample, and the one thing remembered between requests is who has removed
// whom. That memory is read by the friend list alone, so a removed friend still has a card and a
// place in the rankings.
class SocialPanels final : public SampledFamily {
  public:
    explicit SocialPanels(Panels& panels) : SampledFamily(panels, "social", kSample) {}

    void Register(Panels& panels) override {
        AddFromSample(panels, {H::XemThongTinBanBe, H::XemXepHang, H::XemThongTinTop});
        // The list has its own handler because its answer depends on earlier removals by the same
        // player.
        panels.Add(static_cast<int32_t>(H::LayDSBanBe),
                   [this](const PanelRequest& r) { return FriendList(r); });
        // A friend request is not answered by the game either; the player is told nothing.
        panels.Add(static_cast<int32_t>(H::KetBan), [](const PanelRequest&) { return true; });
        // The id is recorded without checking that it is in the list. Removing the same friend
        // twice leaves one entry in the set and gets the same answer, which echoes the id under
        // key 1.
        panels.Add(static_cast<int32_t>(H::HuyKetBan), [this](const PanelRequest& r) {
            const int32_t uid = r.p().GetInt(1);
            removed_[r.player.uid].insert(uid);
            panels_.Answer(r, 0, Params{{1, uid}});
            return true;
        });
    }

  private:
    // The sample's list without the friends this player removed.
    bool FriendList(const PanelRequest& r) {
        auto messages = panels_.SampleMessages(*this, r);
        if (!messages) return false;
        // A lookup with find leaves the map unchanged for a player who has removed nobody; their
        // list goes out as the sample has it.
        const auto gone = removed_.find(r.player.uid);
        ScriptedMessage* answer = AnswerIn(*messages, r.code);
        if (answer && gone != removed_.end()) {
            Params& p = answer->params;
            const auto ids = p.GetArray<int32_t>(1);
            const auto names = p.GetArray<std::string>(2);
            const auto avatars = p.GetArray<std::string>(3);
            std::vector<int32_t> keptIds;
            std::vector<std::string> keptNames, keptAvatars;
            // The three arrays are parallel, so an entry is kept or dropped in all of them at
            // once. With 2002 removed, the sample's ids become 2001 and 2003, the names Aung and
            // Kyaw, the avatars 2 and 4.
            for (size_t i = 0; i < ids.size(); ++i) {
                if (gone->second.count(ids[i])) continue;
                keptIds.push_back(ids[i]);
                // The ids decide the length: a missing name or avatar becomes an empty string, so
                // that later entries stay aligned with their ids.
                keptNames.push_back(i < names.size() ? names[i] : "");
                keptAvatars.push_back(i < avatars.size() ? avatars[i] : "");
            }
            p.Set(1, keptIds);
            p.Set(2, keptNames);
            p.Set(3, keptAvatars);
        }
        // The edits were made in place through a pointer into these messages, so they must be
        // finished before the move.
        panels_.Send(r, std::move(*messages));
        return true;
    }

    // Keyed by the uid of the player who removed, then the removed friends' ids. Entries are never
    // erased and last as long as this object.
    std::map<int32_t, std::set<int32_t>> removed_;
};

}  // namespace

std::unique_ptr<PanelFamily> MakeSocialPanels(Panels& panels) {
    return std::make_unique<SocialPanels>(panels);
}

}  // namespace devserver
