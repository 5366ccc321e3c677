#include "table/BaseTable.h"

#include "core/app/InfoMain.h"
#include "core/app/SaveData.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "table/BasePlayer.h"
#include "table/GameScreenPort.h"

namespace table {

#define TABLE_DEFINE_EVENT(name)                            \
    void BaseTable::name(const linklib::EventData& event) { \
        Unhandled(#name, event.parameters);                 \
    }
TABLE_EVENT_HANDLERS(TABLE_DEFINE_EVENT)
#undef TABLE_DEFINE_EVENT
#define TABLE_DEFINE_RESPONSE(name)                                    \
    void BaseTable::name(const linklib::OperationResponse& response) { \
        Unhandled(#name, response.parameters);                         \
    }
TABLE_RESPONSE_HANDLERS(TABLE_DEFINE_RESPONSE)
#undef TABLE_DEFINE_RESPONSE

void BaseTable::EventExitTable(const linklib::EventData& event) {
    Unhandled("EventExitTable", event.parameters);
    const auto uid = event.parameters.TryGetInt(1);
    if (!uid || *uid != core::InfoMain::Uid) return;
    core::SaveData::GetInstance().ThoatBan = true;
    if (auto* screen = GameScreenPort::Current()) screen->Exit();
    node().SetActive(false);
}

void BaseTable::ExitTableResponse(const linklib::OperationResponse& response) {
    Unhandled("ExitTableResponse", response.parameters);
}

void BaseTable::OnJoinTableResponse(const linklib::OperationResponse& response) {
    Unhandled("OnJoinTableResponse", response.parameters);
    core::SaveData::GetInstance().ChuaDuocVaoBan = false;
}

void BaseTable::DoiAnhDDTrongBan(int32_t uid, const std::string& link) {
    if (auto* seat = FindPlayer(uid)) seat->LinkAvatar = link;
}

void BaseTable::ChangeAvatarInTable(int32_t uid, const std::string& link) {
    if (auto* seat = FindPlayer(uid)) seat->LinkAvatar = link;
}

void BaseTable::ChangeGoldInTable(int32_t uid, int64_t gold) {
    if (auto* seat = FindPlayer(uid)) seat->Gold = gold;
}

void BaseTable::ChangeGameRule(bool /*hideCardCount*/, bool /*locked*/) {}

void BaseTable::CaiDatBanChoiChan(const linklib::EventData& event, bool /*flag*/) {
    Unhandled("CaiDatBanChoiChan", event.parameters);
}

void BaseTable::ChangeAccountBan(const linklib::EventData& event) {
    Unhandled("ChangeAccountBan", event.parameters);
}

void BaseTable::ChangeOwner(bool owner) {
    core::InfoMain::LaChuBan = owner;
}

BasePlayer* BaseTable::FindPlayer(int32_t uid) const {
    for (BasePlayer* seat : DSNguoiChoi)
        if (seat && seat->Uid == uid) return seat;
    return nullptr;
}

int BaseTable::ToLocalSeatIndex(int serverSeat) const {
    const int mine = core::InfoMain::ViTriServer;
    if (mine < 0 || mine >= MaxPlayer) return serverSeat;
    const int seat = serverSeat - mine;
    return seat < 0 ? seat + MaxPlayer : seat;
}

}  // namespace table
