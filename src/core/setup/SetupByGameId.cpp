/*
 * Holds the table layouts of the games as constant maps and answers, seat by seat, where things
 * go. Build fills one Tables object, All keeps it for the life of the program, and the list
 * accessors hand out references into it. SeatLayout joins the maps for one seat: the seat position
 * and the chat entry are required, the other parts are optional. Position does the checked lookup
 * behind it. Seat templates are separate, changeable state: goPlayer loads them by name under a
 * mutex and keeps them until SetTemplateLoader empties the cache.
 */
#include "core/setup/SetupByGameId.h"

#include <mutex>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"

namespace core {
namespace {

using G = EnumGameId;
using engine::Vec3;
using Positions = SetupByGameId::Positions;
using PositionTable = SetupByGameId::PositionTable;

// Layout points are flat, so z is fixed at 0.
Vec3 P(float x, float y) {
    return {x, y, 0};
}

// The two layouts that have their part positions drawn out: a card table of nine seats and the
// betting table. A game whose rows were not drawn takes the first elements of its neighbour's row.
const Positions kPokerSeats = {P(0, -180),   P(-245, -180), P(475, -120),  P(460, 140), P(220, 230),
                               P(-220, 230), P(-460, 140),  P(-475, -120), P(245, -180)};
// Elements 5 to 8 repeat elements 1 to 4, so on a nine-seat table seat 5 shares its spot with seat
// 1, (395, -95), and seat 8 shares with seat 4.
const Positions kPokerSpots = {P(0, -180),  P(395, -95), P(395, 140),  P(-395, 140), P(-395, -95),
                               P(395, -95), P(395, 140), P(-395, 140), P(-395, -95)};
// Nine zero points. An entry of zeros is not the same as no entry: SeatLayout then returns a card
// position of (0, 0), while a missing game returns none and the part keeps its template place.
const Positions kPokerHand(9, P(0, 0));
const Positions kXocDiaSpots = {P(0, -173),  P(-201, -173), P(-426, -112), P(-427, 151), P(-198, 239),
                                P(207, 241), P(433, 143),   P(445, -98),   P(212, -173)};
// Only the sign of x varies: elements 1 to 3 lie at -60, the others at 60.
const Positions kXocDiaItems = {P(60, 20), P(-60, 20), P(-60, 20), P(-60, 20), P(60, 20),
                                P(60, 20), P(60, 20),  P(60, 20),  P(60, 20)};

// Chooses the row PartTable cuts from. A game not named here counts as a card table, so a new
// betting game has to be added here before it is listed in a part table.
bool IsBettingTable(G g) {
    switch (g) {
        case G::GTaiXiu:
        case G::GXocDia:
        case G::GBauCua:
        case G::GKenXocDia:
        case G::GBaccarat:
        case G::GABCD:
        case G::GCaoThap:
        case G::GLongHo:
        case G::GDoDen:
            return true;
        default:
            return false;
    }
}

// One part table: each listed game gets `count` elements from the row of its layout family.
PositionTable PartTable(const Positions& cardRow, const Positions& bettingRow,
                        std::initializer_list<std::pair<G, size_t>> games) {
    // The row is cut from its front, so seat numbers keep their meaning: GXiTo with 5 gets
    // elements 0 to 4 of the card row, GABCD with 8 gets elements 0 to 7 of the betting row.
    PositionTable table;
    for (auto [game, count] : games) {
        const Positions& row = IsBettingTable(game) ? bettingRow : cardRow;
        // The count is capped at the row's length because an end iterator past the row would be
        // undefined behaviour. A game listed twice would keep its last count.
        table[game] =
            Positions(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(std::min(count, row.size())));
    }
    return table;
}

// One object for the whole layout, so that it is built in a single step and the address of a
// member can tell TableName which table it was given.
struct Tables {
    PositionTable player, baiDanh, vatPham, baiUp, card, card3;
    std::map<G, std::vector<int32_t>> chat;
    std::map<G, Vec3> myPlaying, myScale;
    std::map<G, std::string> templateName;
};

// Runs inside the initialisation of the static in All, so nothing here may call All, directly or
// through Position or SeatLayout: entering that initialisation again is undefined behaviour.
Tables Build() {
    Tables t;
    const Positions fourSeats = {P(0, -250), P(500, 35), P(40, 230), P(-500, 35)};
    const Positions mauBinh = {P(-155, -220), P(-540, 0), P(120, 205), P(540, 0)};
    const Positions xocDia = {P(-250, -260), P(-540, -150), P(-540, 11), P(-540, 175), P(-215, 275),
                              P(180, 275),   P(530, 185),   P(530, 30),  P(530, -135)};
    // The length of a game's row is its number of seats as far as SeatLayout goes, since a seat
    // without a position is refused. Element 0 is also what StandUpPosition returns.
    t.player = {
        {G::GPusoyDos, {P(0, -230), P(450, -125), P(450, 125), P(0, 260), P(-450, 125), P(-450, -125)}},
        {G::GPoker, kPokerSeats},
        {G::GTLMN, fourSeats},
        {G::GTLMNKhmer, fourSeats},
        {G::GTaiXiu,
         {P(-266, -272), P(-500, -130), P(-500, 25), P(-500, 180), P(-240, 250), P(240, 250), P(500, 180),
          P(500, 25), P(500, -130)}},
        {G::GSam, fourSeats},
        {G::GXocDia, xocDia},
        {G::GXiTo, {P(0, -180), P(-395, -145), P(-220, 230), P(220, 230), P(395, -145)}},
        {G::GBauCua,
         {P(-350, -265), P(-570, -165), P(-570, -10), P(-570, 145), P(-220, 275), P(570, 5), P(570, -165)}},
        {G::GLieng, kPokerSeats},
        {G::GMauBinh, mauBinh},
        {G::GMauBinhChiAt, mauBinh},
        {G::GBaCay, kPokerSeats},
        {G::GBaiCao, kPokerSeats},
        {G::GPhom, {P(0, -195), P(510, 40), P(0, 230), P(-510, 40)}},
        {G::GChan, {P(0, -222), P(540, 30), P(0, 240), P(-540, 30)}},
        {G::GXiDach, {P(-120, -180), P(-470, -170), P(-190, 230), P(190, 230), P(470, -170)}},
        {G::GKenXiDach, {P(-120, -180), P(-470, -170), P(-190, 240), P(190, 240), P(470, -170)}},
        {G::GKenXocDia,
         {P(-250, -260), P(-490, -110), P(-530, 40), P(-465, 175), P(-215, 256), P(260, 256), P(465, 175),
          P(530, 40), P(490, -110)}},
        {G::GOanTuTi, {P(0, -200), P(-500, -50), P(-240, 215), P(240, 215), P(500, -50)}},
        {G::GBaccarat, {P(-250, -260), P(-565, -160), P(-565, -15), P(-565, 125), P(555, 80), P(555, -85)}},
        {G::GABCD, {P(-200, -265), P(-545, -145), P(-545, 25), P(-545, 175), P(555, -25), P(555, -205)}},
        {G::GLongHo, {P(-348, -270), P(-575, 160), P(-575, 5), P(-575, -150), P(575, 25), P(575, -135)}},
        {G::GCaoThap, {P(-355, -205), P(-555, -140), P(-555, 0), P(-555, 145), P(555, 105), P(555, -75)}},
        {G::GDoDen, {P(-355, -205), P(-555, -140), P(-555, 0), P(-555, 150), P(555, 105), P(555, -75)}},
        {G::GShanKoeMee, kPokerSeats},
        {G::GShanKoeMeeGolden, kPokerSeats},
        {G::GBoogyi,
         {P(-69, -255), P(-375, -180), P(-540, 0), P(-400, 180), P(400, 180), P(540, 0), P(460, -220)}},
    };

    // GTLMNKhmer, GLieng, GMauBinh and others are not listed, so their baiDanh part stays where
    // the template has it and nothing is logged.
    t.baiDanh = PartTable(kPokerSpots, kXocDiaSpots,
                          {{G::GPusoyDos, 6},
                           {G::GPoker, 9},
                           {G::GTLMN, 4},
                           {G::GTaiXiu, 9},
                           {G::GSam, 4},
                           {G::GXocDia, 9},
                           {G::GXiTo, 5},
                           {G::GBauCua, 9},
                           {G::GChan, 4},
                           {G::GXiDach, 5},
                           {G::GPhom, 4},
                           {G::GKenXiDach, 5},
                           {G::GKenXocDia, 9},
                           {G::GOanTuTi, 5},
                           {G::GBaccarat, 6},
                           {G::GABCD, 8}});
    // Counts may exceed the seats of the player table: GCaoThap has 7 here but 6 seat positions.
    // SeatLayout refuses seat 6 before it reads this table, so the extra element is never used
    // through it.
    t.vatPham = PartTable(
        kPokerSpots, kXocDiaItems,
        {{G::GPusoyDos, 6}, {G::GPoker, 9},        {G::GTLMN, 4},      {G::GTLMNKhmer, 4}, {G::GTaiXiu, 9},
         {G::GSam, 4},      {G::GXocDia, 9},       {G::GXiTo, 5},      {G::GBauCua, 9},    {G::GLieng, 9},
         {G::GMauBinh, 4},  {G::GMauBinhChiAt, 4}, {G::GBaCay, 9},     {G::GBaiCao, 9},    {G::GPhom, 4},
         {G::GChan, 4},     {G::GXiDach, 5},       {G::GKenXiDach, 5}, {G::GKenXocDia, 9}, {G::GOanTuTi, 5},
         {G::GBaccarat, 6}, {G::GABCD, 8},         {G::GCaoThap, 7}});
    // GLongHo is listed in this part table alone; for its other parts SeatLayout returns no
    // position.
    t.baiUp = PartTable(
        kPokerSpots, kXocDiaSpots,
        {{G::GPusoyDos, 6}, {G::GPoker, 9},    {G::GTLMN, 4}, {G::GTLMNKhmer, 4}, {G::GTaiXiu, 9},
         {G::GSam, 4},      {G::GXocDia, 9},   {G::GXiTo, 5}, {G::GBauCua, 9},    {G::GLieng, 9},
         {G::GBaCay, 9},    {G::GBaiCao, 9},   {G::GPhom, 4}, {G::GChan, 4},      {G::GKenXocDia, 9},
         {G::GOanTuTi, 5},  {G::GBaccarat, 6}, {G::GABCD, 8}, {G::GCaoThap, 7},   {G::GLongHo, 7}});
    // Card tables take the zero row here, so the count only decides how many seats have an entry.
    // Betting tables take the same spots as in baiDanh.
    t.card = PartTable(
        kPokerHand, kXocDiaSpots,
        {{G::GPusoyDos, 6}, {G::GPoker, 9},        {G::GTLMN, 4},      {G::GTLMNKhmer, 4}, {G::GTaiXiu, 9},
         {G::GSam, 4},      {G::GXocDia, 9},       {G::GXiTo, 5},      {G::GBauCua, 9},    {G::GLieng, 9},
         {G::GMauBinh, 4},  {G::GMauBinhChiAt, 4}, {G::GBaCay, 9},     {G::GBaiCao, 9},    {G::GPhom, 4},
         {G::GChan, 4},     {G::GXiDach, 5},       {G::GKenXiDach, 5}, {G::GKenXocDia, 9}, {G::GOanTuTi, 5},
         {G::GBaccarat, 6}, {G::GABCD, 8},         {G::GBoogyi, 7}});
    // Card tables reuse the nine-seat player row, not the game's own one. Seat 1 of GTLMN gets
    // (-245, -180) here, while its seat position is (500, 35).
    t.card3 = PartTable(kPokerSeats, kXocDiaSpots,
                        {{G::GTLMN, 4},
                         {G::GTLMNKhmer, 4},
                         {G::GPoker, 9},
                         {G::GTaiXiu, 9},
                         {G::GSam, 4},
                         {G::GXocDia, 9},
                         {G::GXiTo, 5},
                         {G::GBauCua, 9},
                         {G::GChan, 4},
                         {G::GXiDach, 5},
                         {G::GPhom, 4},
                         {G::GKenXiDach, 5},
                         {G::GKenXocDia, 9},
                         {G::GOanTuTi, 5},
                         {G::GBaccarat, 6},
                         {G::GABCD, 8}});

    // One value per seat, each 0 or 1, handed out by SeatLayout as chatIndex. These rows follow
    // the seat order of the player table, so reordering seats there means reordering the values
    // here.
    const std::vector<int32_t> nineCard = {0, 0, 1, 1, 1, 0, 0, 0, 1};
    const std::vector<int32_t> nineBetting = {1, 1, 1, 1, 1, 0, 0, 0, 0};
    const std::vector<int32_t> fourCard = {1, 0, 0, 1};
    const std::vector<int32_t> five = {1, 1, 1, 0, 0};
    const std::vector<int32_t> seven = {1, 1, 1, 1, 0, 0, 0};
    const std::vector<int32_t> shan = {1, 1, 1, 1, 0, 0, 0, 0, 0};
    // A row must be at least as long as the game's player row, or the seats beyond it are not
    // made. Longer is harmless: GBauCua has 9 values for 7 seats, and seats 7 and 8 already fail
    // on the position.
    t.chat = {
        {G::GPusoyDos, {0, 1, 1, 1, 0, 0}},
        {G::GPoker, nineCard},
        {G::GTLMN, fourCard},
        {G::GTLMNKhmer, fourCard},
        {G::GTaiXiu, nineBetting},
        {G::GSam, fourCard},
        {G::GXocDia, nineBetting},
        {G::GXiTo, five},
        {G::GBauCua, nineBetting},
        {G::GLieng, nineCard},
        {G::GMauBinh, {1, 1, 0, 0}},
        {G::GMauBinhChiAt, {1, 1, 0, 0}},
        {G::GBaCay, nineCard},
        {G::GBaiCao, nineCard},
        {G::GPhom, fourCard},
        {G::GChan, {1, 0, 1, 1}},
        {G::GXiDach, five},
        {G::GKenXiDach, five},
        {G::GKenXocDia, nineBetting},
        {G::GOanTuTi, five},
        {G::GBaccarat, {1, 1, 1, 1, 0, 0}},
        {G::GABCD, {1, 1, 1, 1, 0, 0, 0, 0}},
        {G::GCaoThap, seven},
        {G::GLongHo, seven},
        {G::GDoDen, seven},
        {G::GShanKoeMee, shan},
        {G::GShanKoeMeeGolden, shan},
        {G::GBoogyi, seven},
    };

    // Several entries equal the game's seat 0, such as GXiTo at (0, -180), but others do not:
    // GPoker has (-65, -170) against a seat 0 of (0, -180). The betting tables have no entry, so
    // MyPlayingPosition logs and returns empty for them.
    t.myPlaying = {
        {G::GPusoyDos, P(0, 0)},
        {G::GPoker, P(-65, -170)},
        {G::GTLMN, P(-550, -170)},
        {G::GTLMNKhmer, P(-550, -170)},
        {G::GSam, P(-550, -170)},
        {G::GXiTo, P(0, -180)},
        {G::GLieng, P(-75, -170)},
        {G::GMauBinh, P(-155, -220)},
        {G::GMauBinhChiAt, P(-155, -220)},
        {G::GBaCay, P(-75, -170)},
        {G::GBaiCao, P(-75, -170)},
        {G::GPhom, P(-540, -180)},
        {G::GChan, P(0, -222)},
        {G::GXiDach, P(-120, -180)},
        {G::GKenXiDach, P(-120, -180)},
        {G::GOanTuTi, P(0, -200)},
        {G::GBoogyi, P(-69, -255)},
        {G::GShanKoeMee, P(-30, -175)},
        {G::GShanKoeMeeGolden, P(-30, -175)},
    };
    // Derived from the positions so that both maps hold the same games; it has to come after
    // myPlaying is filled. The scale is one throughout.
    for (const auto& [game, position] : t.myPlaying) t.myScale[game] = Vec3::One();

    // Games that share a name also share one loaded template in goPlayer. GPusoyDos, GTLMN,
    // GTLMNKhmer and GSam have no name, so goPlayer returns null for them.
    t.templateName = {
        {G::GPoker, "Poker_Player"},
        {G::GTaiXiu, "TaiXocBau_Player"},
        {G::GXocDia, "TaiXocBau_Player"},
        {G::GBauCua, "TaiXocBau_Player"},
        {G::GKenXocDia, "TaiXocBau_Player"},
        {G::GBaccarat, "TaiXocBau_Player"},
        {G::GABCD, "TaiXocBau_Player"},
        {G::GDoDen, "TaiXocBau_Player"},
        {G::GCaoThap, "TaiXocBau_Player"},
        {G::GLongHo, "TaiXocBau_Player"},
        {G::GMauBinh, "MauBinh_Player"},
        {G::GMauBinhChiAt, "MauBinh_Player"},
        {G::GXiTo, "XiTo_Player"},
        {G::GLieng, "Lieng_Player"},
        {G::GBaCay, "BaCay_BaiCao_Player"},
        {G::GBaiCao, "BaCay_BaiCao_Player"},
        {G::GPhom, "Phom_Player"},
        {G::GChan, "Chan_Player"},
        {G::GXiDach, "XiDach_Player"},
        {G::GKenXiDach, "XiDach_Player"},
        {G::GOanTuTi, "OanTuTi_Player"},
        {G::GBoogyi, "Boogyi_Player"},
        {G::GShanKoeMee, "ShanKoeMee_Player"},
        {G::GShanKoeMeeGolden, "ShanKoeMee_Player"},
    };
    return t;
}

// The language runs the initialiser of a local static once, even when several threads arrive
// together. After that the tables are only read, so readers need no lock.
const Tables& All() {
    static const Tables tables = Build();
    return tables;
}

// Compares addresses, not contents, so only the tables held by All get their own name in the log.
// A copy, or a table built by a caller, is reported by the general name at the end.
const char* TableName(const PositionTable& table) {
    const Tables& t = All();
    if (&table == &t.player) return "listPositionPlayer";
    if (&table == &t.baiDanh) return "listPositionBaiDanh";
    if (&table == &t.vatPham) return "listPositionVatPham";
    if (&table == &t.baiUp) return "listPositionBaiUp";
    if (&table == &t.card) return "listPositionCard";
    if (&table == &t.card3) return "ListPositionCard3";
    return "position table";
}

// The sign is tested before the cast, since a negative seat would turn into a huge unsigned
// number.
template <class T>
bool InRange(const std::vector<T>& row, int seat) {
    return seat >= 0 && static_cast<size_t>(seat) < row.size();
}

// Guarded read: a game the table does not hold is silently skipped; a row too short is logged.
std::optional<Vec3> Guarded(const PositionTable& table, G game, int seat) {
    // Leaving here is what keeps an absent game out of the log, because Position warns about it. A
    // game that is present goes on to Position for the range check and its warning.
    if (table.find(game) == table.end()) return std::nullopt;
    return SetupByGameId::Position(table, game, seat);
}

// Lookup for the maps with one value per game. The caller passes the name for the log, as
// TableName knows only the seat tables.
std::optional<Vec3> Single(const std::map<G, Vec3>& table, const char* name, G game) {
    auto it = table.find(game);
    if (it != table.end()) return it->second;
    engine::log::Warn("{}: no entry for {}", name, EnumGameIdName(game));
    return std::nullopt;
}

std::unique_ptr<engine::Node> FromResources(const std::string& name) {
    return engine::Resources::Instantiate(name);
}

// The only state in this code that changes after it is built. The mutex guards both the loader and
// the map, which is keyed by template name and owns the nodes.
struct TemplateCache {
    std::mutex mutex;
    SetupByGameId::TemplateLoader loader = FromResources;
    std::map<std::string, std::unique_ptr<engine::Node>> loaded;
};

TemplateCache& Templates() {
    static TemplateCache cache;
    return cache;
}

}  // namespace

const PositionTable& SetupByGameId::listPositionPlayer() {
    return All().player;
}
const PositionTable& SetupByGameId::listPositionBaiDanh() {
    return All().baiDanh;
}
const PositionTable& SetupByGameId::listPositionVatPham() {
    return All().vatPham;
}
const PositionTable& SetupByGameId::listPositionBaiUp() {
    return All().baiUp;
}
const PositionTable& SetupByGameId::listPositionCard() {
    return All().card;
}
const PositionTable& SetupByGameId::ListPositionCard3() {
    return All().card3;
}
const std::map<G, std::vector<int32_t>>& SetupByGameId::listIndexChat() {
    return All().chat;
}
const std::map<G, Vec3>& SetupByGameId::positionMyPlaying() {
    return All().myPlaying;
}
const std::map<G, Vec3>& SetupByGameId::scaleMyPlaying() {
    return All().myScale;
}
const std::map<G, std::string>& SetupByGameId::goPlayerName() {
    return All().templateName;
}

// Seats count from 0, so a row of 4 accepts 0 to 3. The point is returned by value, and both ways
// to fail return empty after one warning.
std::optional<Vec3> SetupByGameId::Position(const PositionTable& table, G game, int seat) {
    auto it = table.find(game);
    if (it == table.end()) {
        engine::log::Warn("{}: no entry for {}", TableName(table), EnumGameIdName(game));
        return std::nullopt;
    }
    if (!InRange(it->second, seat)) {
        engine::log::Warn("{}: {} has {} elements, seat {} refused", TableName(table), EnumGameIdName(game),
                          it->second.size(), seat);
        return std::nullopt;
    }
    return it->second[static_cast<size_t>(seat)];
}

std::optional<SetupByGameId::SeatPlacement> SetupByGameId::SeatLayout(G game, int seat) {
    const Tables& t = All();
    // The seat position comes first, so an unknown game gives one warning and the chat map is not
    // consulted.
    auto player = Position(t.player, game, seat);
    if (!player) return std::nullopt;
    auto chat = t.chat.find(game);
    // The end test must stay on the left: it keeps the range check from reading through an end
    // iterator.
    if (chat == t.chat.end() || !InRange(chat->second, seat)) {
        engine::log::Warn("listIndexChat: no bubble for seat {} of {}; the seat is not made", seat,
                          EnumGameIdName(game));
        return std::nullopt;
    }
    SeatPlacement placement;
    placement.player = *player;
    placement.chatIndex = chat->second[static_cast<size_t>(seat)];
    // From here on nothing can refuse the seat; a part without a usable position is left empty in
    // the result.
    placement.vatPham = Guarded(t.vatPham, game, seat);
    placement.baiUp = Guarded(t.baiUp, game, seat);
    placement.card = Guarded(t.card, game, seat);
    placement.baiDanh = Guarded(t.baiDanh, game, seat);
    placement.card3 = Guarded(t.card3, game, seat);
    return placement;
}

std::optional<Vec3> SetupByGameId::MyPlayingPosition(G game) {
    return Single(All().myPlaying, "positionMyPlaying", game);
}

std::optional<Vec3> SetupByGameId::MyPlayingScale(G game) {
    return Single(All().myScale, "scaleMyPlaying", game);
}

// Clearing the cache destroys the loaded templates, so pointers obtained from goPlayer earlier
// must not be used after this call. It also forgets failed loads, which lets them be tried again
// with the new loader.
void SetupByGameId::SetTemplateLoader(TemplateLoader loader) {
    TemplateCache& cache = Templates();
    std::lock_guard lock(cache.mutex);
    cache.loader = loader ? std::move(loader) : SetupByGameId::TemplateLoader(FromResources);
    cache.loaded.clear();
}

// The cache keeps ownership, and the pointer stays valid until the loader is next set. GXocDia and
// GBaccarat both map to "TaiXocBau_Player", so they get the same node and the second request loads
// nothing.
const engine::Node* SetupByGameId::goPlayer(G game) {
    auto name = All().templateName.find(game);
    if (name == All().templateName.end()) {
        engine::log::Warn("goPlayer: {} has no seat template", EnumGameIdName(game));
        return nullptr;
    }
    TemplateCache& cache = Templates();
    // The lock is held while the loader runs, so a name is loaded once even when threads ask
    // together. For the same reason a loader must not call goPlayer or SetTemplateLoader: the
    // mutex is not recursive.
    std::lock_guard lock(cache.mutex);
    auto it = cache.loaded.find(name->second);
    if (it == cache.loaded.end()) {
        std::unique_ptr<engine::Node> loaded = cache.loader ? cache.loader(name->second) : nullptr;
        if (!loaded) engine::log::Warn("goPlayer: the resources hold no template \"{}\"", name->second);
        // A failed load is stored as null too, so later requests return null without another
        // attempt or another warning.
        it = cache.loaded.emplace(name->second, std::move(loaded)).first;
    }
    return it->second.get();
}

}  // namespace core
