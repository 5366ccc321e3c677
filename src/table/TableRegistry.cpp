#include "table/TableRegistry.h"

#include <map>

#include "core/app/SaveData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

namespace table {

namespace {
struct Entry {
    std::string className;
    TableRegistry::Maker maker;
};
// The map is made on first use, so a registration that runs during static initialisation still
// finds it ready.
std::map<core::EnumGameId, Entry>& Entries() {
    static std::map<core::EnumGameId, Entry> entries;
    return entries;
}
}  // namespace

void TableRegistry::Register(core::EnumGameId game, std::string className, Maker maker) {
    Entries()[game] = Entry{std::move(className), std::move(maker)};
}

void TableRegistry::RegisterStandIn(core::EnumGameId game, std::string className, Maker maker) {
    Entries().try_emplace(game, Entry{std::move(className), std::move(maker)});
}

BaseTable* TableRegistry::Make(core::EnumGameId game, engine::Node& node) {
    auto it = Entries().find(game);
    if (it == Entries().end()) {
        engine::log::Warn("table: no board for game {}", static_cast<int>(game));
        return nullptr;
    }
    BaseTable& board = it->second.maker(node);
    // The id is set after the maker returns, so a maker cannot read it from the board it is
    // building.
    board.GameId = game;
    return &board;
}

std::string TableRegistry::ClassName(core::EnumGameId game) {
    auto it = Entries().find(game);
    return it == Entries().end() ? std::string{} : it->second.className;
}

void TableRegistry::Clear() {
    Entries().clear();
}

std::vector<std::string> StandInTable::Handlers() const {
    std::vector<std::string> names;
    names.reserve(received.size());
    for (const auto& r : received) names.push_back(r.handler);
    return names;
}

// Both arguments are copied into the record, since the name is only a view and may not outlive the
// call.
void StandInTable::Unhandled(std::string_view handler, const linklib::Params& parameters) {
    received.push_back({std::string(handler), parameters});
}

void StandInTable::DoiAnhDDTrongBan(int32_t uid, const std::string& link) {
    BaseTable::DoiAnhDDTrongBan(uid, link);
    // The keys 1 and 2 are the positions of the arguments; the other overrides that record use the
    // same numbering.
    Unhandled("DoiAnhDDTrongBan", linklib::Params{{1, uid}, {2, link}});
}

void StandInTable::ChangeGoldInTable(int32_t uid, int64_t gold) {
    BaseTable::ChangeGoldInTable(uid, gold);
    Unhandled("ChangeGoldInTable", linklib::Params{{1, uid}, {2, gold}});
}

void StandInTable::OnJoinTableResponse(const linklib::OperationResponse& response) {
    BaseTable::OnJoinTableResponse(response);
    // Cleared whatever the response holds, after the base class has handled it. This override adds
    // no record of its own.
    core::SaveData::GetInstance().ChuaDuocVaoBan = false;
}

void StandInTable::ChangeGameRule(bool hideCardCount, bool locked) {
    // Unlike the avatar and gold overrides, this one does not call the base class; the rule change
    // is only recorded.
    Unhandled("ChangeGameRule", linklib::Params{{1, hideCardCount}, {2, locked}});
}

void StandInTable::ChangeAvatarInTable(int32_t uid, const std::string& link) {
    BaseTable::ChangeAvatarInTable(uid, link);
    Unhandled("ChangeAvatarInTable", linklib::Params{{1, uid}, {2, link}});
}

void RegisterStandInTables() {
    using G = core::EnumGameId;
    // Two games may share a class name, as GBaCay and GBaiCao do. Entries are kept apart by game
    // id, so each still gets its own maker.
    const std::pair<G, const char*> boards[] = {
        {G::GPoker, "GamePokerController"},
        {G::GXiTo, "HongKongPokerController"},
        {G::GLieng, "GameLiengController"},
        {G::GBaCay, "ThreeCardController"},
        {G::GBaiCao, "ThreeCardController"},
        {G::GMauBinh, "CodeGameMauBinh"},
        {G::GMauBinhChiAt, "CodeGameMauBinhChiAt"},
        {G::GShanKoeMee, "ShanKoeMee_Board"},
        {G::GShanKoeMeeGolden, "ShanKoeMeeGolden_Board"},
        {G::GBoogyi, "GameBoogyi"},
        {G::GXocDia, "GameXocDiaController"},
        {G::GKenXocDia, "Game_XocDiaKen"},
        {G::GBaccarat, "GameBaccaratController"},
        {G::GBauCua, "GameBauCuaController"},
        {G::GABCD, "GameAbcdController"},
        {G::GCaoThap, "HighLowController"},
        {G::GLongHo, "DragonTigerController"},
        {G::GDoDen, "RedBlackController"},
    };
    for (const auto& [game, name] : boards) {
        std::string className = name;
        // The maker captures its own copy of the name, because it is stored in the registry and
        // runs long after this loop has ended.
        TableRegistry::RegisterStandIn(game, className, [className](engine::Node& node) -> BaseTable& {
            auto& board = node.AddComponent<StandInTable>();
            board.className = className;
            return board;
        });
    }
}

}  // namespace table
