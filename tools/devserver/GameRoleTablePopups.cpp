// The game role's answers for the table's popups: a player's card (32), the invite list (36), the
// invitation passed on to the invited players (39) and their refusal (40), the players of a table (99).
#include <algorithm>

#include "devserver/Accounts.h"
#include "devserver/Envelope.h"
#include "devserver/GameRole.h"
#include "platform/engine/Log.h"

namespace devserver {

namespace {

using linklib::Params;
using net::HanhDong;

// The local server keeps no levels, wins or vehicles: every player is level 1 with no record.
constexpr int32_t kLevel = 1;
// The invite list offers at most this many players.
constexpr size_t kMaxInviteList = 20;
constexpr uint8_t kListFriends = 0;

}  // namespace

linklib::ClientId GameRole::ClientOfUser(int32_t uid) const {
    for (const auto& [id, s] : sessions_) {
        if (s.logged && s.uid == uid) return id;
    }
    return 0;
}

void GameRole::PlayerInfo(linklib::ClientId client, const linklib::Params& p) {
    const auto uid = p.TryGetInt(1);
    if (!uid || (!accounts_.Find(*uid) && !SessionOfUser(*uid))) {
        engine::log::Debug("devserver game: no card for an unknown player");
        return;
    }
    Respond(server_, client, Num(HanhDong::XemThongTinNguoiChoiCungBan), 0,
            Params{{1, *uid},
                   {2, AvatarOf(*uid)},
                   {3, NameOf(*uid)},
                   {4, GoldOf(*uid)},
                   {5, kLevel},
                   {6, int32_t{0}},
                   {7, int32_t{0}},
                   {8, ""},
                   {9, int32_t{0}}});
}

void GameRole::InviteList(linklib::ClientId client, const Session& s, const linklib::Params& p) {
    std::vector<int32_t> ids;
    std::vector<std::string> names, avatars;
    std::vector<int64_t> gold;
    // There are no friends here; the players are those online, not refusing and not at this table.
    if (p.GetByte(1) != kListFriends) {
        for (const auto& [id, other] : sessions_) {
            if (ids.size() == kMaxInviteList) break;
            if (!other.logged || other.uid == s.uid || other.refusesInvitations) continue;
            if (s.table && other.table == s.table) continue;
            ids.push_back(other.uid);
            names.push_back(NameOf(other.uid));
            gold.push_back(GoldOf(other.uid));
            avatars.push_back(AvatarOf(other.uid));
        }
    }
    Respond(server_, client, Num(HanhDong::LayDanhSachMoiChoi), 0,
            Params{{1, ids}, {2, names}, {3, gold}, {4, avatars}});
}

void GameRole::Invite(const Session& s, const linklib::Params& p) {
    const LiveTable* table = FindTable(s.table);
    if (!table) {
        engine::log::Debug("devserver game: user {} invites from no table", s.uid);
        return;
    }
    auto ids = p.TryGet<std::vector<int32_t>>(1).value_or(std::vector<int32_t>{});
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (const int32_t uid : ids) {
        const linklib::ClientId to = ClientOfUser(uid);
        const Session* invited = SessionOfUser(uid);
        if (!to || uid == s.uid || invited->refusesInvitations) continue;
        // The table's password goes with it, so the invitation travels sealed.
        Respond(server_, to, Num(HanhDong::MoiChoi), 0,
                Params{{1, NameOf(s.uid)},
                       {2, s.table},
                       {3, table->def.stake},
                       {4, int32_t{0}},
                       {5, table->game},
                       {6, table->def.password}},
                true);
    }
}

void GameRole::PlayersAtTable(linklib::ClientId client, const linklib::Params& p) {
    std::vector<int32_t> ids, levels;
    std::vector<std::string> avatars, names;
    for (const int32_t uid : p.TryGet<std::vector<int32_t>>(1).value_or(std::vector<int32_t>{})) {
        if (!accounts_.Find(uid) && !SessionOfUser(uid)) continue;
        ids.push_back(uid);
        avatars.push_back(AvatarOf(uid));
        names.push_back(NameOf(uid));
        levels.push_back(kLevel);
    }
    Respond(server_, client, Num(HanhDong::XemDanhSachNguoiChoiTrongBan), 0,
            Params{{1, ids}, {2, avatars}, {3, names}, {4, levels}});
}

}  // namespace devserver
