// Four lobby, table and mini-game requests that the dispatch and the session handlers send. They belong
// to the request catalogue; this file goes once the catalogue defines them.
#include "core/app/SaveData.h"
#include "core/app/Tool.h"
#include "net/link/NetworkConnection.h"
#include "net/send/SendToServer.h"

namespace net {

namespace {
uint8_t Byte(core::EnumGameId game) {
    return static_cast<uint8_t>(game);
}
std::string Name(core::EnumGameId game) {
    return std::string(core::EnumGameIdName(game));
}
}  // namespace

void SendToServer::LayDSMucCuoc(core::EnumGameId game) {
    NetworkConnection::SendMsg(HanhDong::LayDSMucCuoc, {{1, Byte(game)}});
    core::Tool::LogEventWithParame("JoinBoardList", "GameID", Name(game));
}

void SendToServer::VaoBanTheoID(core::EnumGameId game, int32_t tableId, const std::string& password) {
    core::SaveData::GetInstance().ChuaDuocVaoBan = true;
    NetworkConnection::SendMsg(HanhDong::VaoBan, {{1, Byte(game)}, {3, tableId}, {4, password}});
    core::Tool::LogEventWithParame("JoinBoard", "GameID", Name(game));
}

void SendToServer::BDGame(bool force) {
    NetworkConnection::SendMsg(HanhDong::BDGame, {{1, force}});
}

void SendToServer::MoPanelMiniGame(core::EnumGameId game) {
    NetworkConnection::SendMsg(HanhDong::MoPanelMiniGame, {{255, Byte(game)}});
}

}  // namespace net
