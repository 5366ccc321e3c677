// The base of every table controller: the seats of one table and the mapping between the server's seat
// numbers and the seats on screen, the table's identity and stake, the join answer that seats everybody,
// the events every game shares (join, stand up, leave, owner, gold, avatar, name, gift, chat, start,
// table information, casino jackpot), the rules link and the jackpot list.
//
//   class GamePokerController : public table::BaseTable {
//       void EventStartGame(const linklib::EventData& event) override {
//           BaseTable::EventStartGame(event);  // who plays, the own seat's playing place
//           ...
//       }
//   };
//
// The dispatch calls one virtual handler per message code. What the base does in a handler is what a game
// gets when it does not override it, or when its override calls the base first (OnJoinTableResponse,
// EventStartGame, SetDataPlayer and SetStatusPlayer of the seats must be). Every handler first reports
// itself to Unhandled (a stand-in board records what reached it there).
//
// A handler reads its message through the checked accessors before it changes anything: a message it
// cannot use (a required key missing or of another type, a seat count out of range) is logged and changes
// nothing. Parallel arrays are walked by their id array; a shorter companion gives defaults for the ids
// beyond it (no name, the default avatar, no gift), and a player whose server seat is outside the table
// is skipped.
//
// The seats are created once per game, from its seat template, under ListPlayerArea, and reused for every
// later table of the game. A table with more seats creates the missing ones; one with fewer hides and
// empties the extra seats, which no lookup finds (Seats() is the seats in use; DSNguoiChoi holds all).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/InfoMain.h"
#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"
#include "table/BaseTableHandlers.h"

namespace core {
class Class_LaBai;
class SkeletonAnimation;
}  // namespace core
namespace linklib {
struct EventData;
struct OperationResponse;
class Params;
}  // namespace linklib
namespace ui {
class Label;
}

namespace table {

class BackGroundBoard;
class BasePlayer;

enum class TrangThaiBanChoi : uint8_t { DangChoi = 0, ChuaChoi = 1 };

class BaseTable : public engine::Component {
  public:
    using TrangThaiNguoiChoi = core::TrangThaiNguoiChoi;

    static constexpr int kMaxSeats = 32;  // a larger seat count is refused
    static constexpr double kJackpotTweenSeconds = 4.8;
    static constexpr float kJackpotFastSpeed = 3;

    // ---- parts (found by name under the table when it joins the tree; ListPlayerArea defaults to the
    // table's own node)
    engine::Node* ListPlayerArea = nullptr;
    engine::Node* ListCardsArea = nullptr;
    engine::Node* ListCardChia = nullptr;
    // The seats ever made; index = client seat. Only the first MaxPlayer are in use (Seats()).
    std::vector<BasePlayer*> DSNguoiChoi;
    // The background, when a game hands one of its own; otherwise the game screen's is asked for each time.
    BackGroundBoard* banChoiTongQuan = nullptr;
    engine::Node* btnLuatChoi = nullptr;
    engine::Node* Jackpot = nullptr;
    ui::Label* LabelJackpot = nullptr;
    core::SkeletonAnimation* spinJackpot = nullptr;
    int64_t _tweenMoneyJackpot = 0;
    float jackpotSpeed = 1;  // the jackpot animation's speed: 3 while the amount counts, else 1

    // ---- the table
    std::string UrlLuatChoi;
    core::EnumGameId GameId = core::EnumGameId::Lobby;
    int32_t Id = 0;
    int64_t IDVanChoi = 0;
    int64_t Bet = 0;
    int32_t TurnTime = 0;
    uint8_t CapDoBanChoi = 0;
    TrangThaiBanChoi Status = TrangThaiBanChoi::ChuaChoi;
    int32_t MaxPlayer = 0;
    int32_t screenOrientation = 0;
    std::vector<int32_t> ListPlayerIds;  // as listed by the join answer, then one more per join event
    std::vector<std::string> chatSprite;
    int32_t numPlaying = 0;
    std::vector<engine::Vec3> desMoveCard;
    bool inited = false;

    const std::string& GetRulesUrl() const { return UrlLuatChoi; }
    void SetRulesUrl(std::string url) { UrlLuatChoi = std::move(url); }
    std::vector<int32_t>& GetListPlayerIds() { return ListPlayerIds; }
    void SetListPlayerIds(std::vector<int32_t> ids) { ListPlayerIds = std::move(ids); }

    // ---- lookups (all skip the seats beyond MaxPlayer)
    // The seats in use.
    std::span<BasePlayer* const> Seats() const;
    // The first seat in use whose player is `uid` (-1: the first empty seat), or null.
    BasePlayer* FindPlayerById(int32_t uid) const;
    BasePlayer* FindMyPlayer() const;
    std::span<BasePlayer* const> GetListPlayer() const { return Seats(); }
    // The client seat order of the game (identity order when the game lists none).
    std::vector<int32_t> GetClientSeatOrder() const;
    // The client seat of a server seat: the own server seat becomes 0 while it is a seat of this table;
    // otherwise the server seat is unchanged.
    int ToLocalSeatIndex(int serverSeat) const;
    // The background board, or null.
    BackGroundBoard* Background();
    // A player in this state holds a seat (waiting or playing), as opposed to watching or gone.
    static bool Seated(core::TrangThaiNguoiChoi state);
    // For a seated player joining: the first empty seat shows the invitation, the other empty seats stay
    // plain.
    void InviteIntoFirstEmptySeat();
    // What a seat freed now shows: nothing to a watcher, plain when another empty seat already invites,
    // else the invitation.
    core::TrangThaiNguoiChoi GetFreeSeatStatus() const;
    // After a player joined, while the own player sits: the last empty seat already inviting keeps it and
    // the other empty seats go plain; with none inviting, the first empty seat invites.
    void KeepOneInvitingSeat();
    // The own player stood up and now watches: the empty seats show as watched, the session knows he has
    // sat before, and a registered leave is taken back.
    void BecomeWatcher();

    // ---- seats and the shared operations
    // Makes (first time) or reuses `count` seats, places each as an empty seat, hides the extra ones.
    virtual void CreateSeats(int count);
    // Fills the seat of a server seat; a server seat outside the table is logged and skipped.
    void InitDataPlayer(int serverSeat, int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                        TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId);
    // Marks the owner's seat; InfoMain::LaChuBan tells whether it is the own player.
    virtual void ChangeOwner(int32_t ownerId);
    // golds[i] is the gold of ids[i]; an id without a gold is left as it is.
    void UpdatePlayersGold(const std::vector<int64_t>& golds, const std::vector<int32_t>& ids);
    // Stops every listed player's ring, then runs `seat`'s (when given and remaining is not 0).
    void SwitchTurnTimer(BasePlayer* seat, int32_t total, int32_t remaining);
    void ShowRulesButton(bool shown);
    // Opens the rules in the browser: http and https addresses only.
    void OpenRulesUrl();
    // The jackpot winners of this game.
    void clickViewJackpotList();
    void TweenJackpotTo(int64_t amount);
    void RefreshJackpotLabel();

    // ---- the table-event interface
#define TABLE_DECLARE_EVENT(name) virtual void name(const linklib::EventData& event);
    TABLE_EVENT_HANDLERS(TABLE_DECLARE_EVENT)
#undef TABLE_DECLARE_EVENT
#define TABLE_DECLARE_RESPONSE(name) virtual void name(const linklib::OperationResponse& response);
    TABLE_RESPONSE_HANDLERS(TABLE_DECLARE_RESPONSE)
#undef TABLE_DECLARE_RESPONSE

    // The join answer: every listed player seated, the owner, the table's information, the outcome; the
    // table is then open to events. An override must call this first.
    virtual void OnJoinTableResponse(const linklib::OperationResponse& response);
    // A player sat down; while the own player sits, exactly one empty seat then offers the invitation.
    virtual void EventJoinTable(const linklib::EventData& event);
    // Who plays this game; the own seat goes to the game's playing place.
    virtual void EventStartGame(const linklib::EventData& event);
    virtual void EventStandUp(const linklib::EventData& event);
    // The own player left: the game screen closes the table and this table hides (it is kept).
    virtual void EventExitTable(const linklib::EventData& event);
    // The leave after this game is registered (key 1 true) or cancelled.
    virtual void ExitTableResponse(const linklib::OperationResponse& response);
    virtual void EventChatRoom(const linklib::EventData& event);
    virtual void ChangeInfoTable(const linklib::EventData& event);
    virtual void ChangeGiftInTable(const linklib::EventData& event);
    virtual void CapNhatJackpotCasinoEvent(const linklib::EventData& event);
    virtual void CapNhatTrungJackpotCasinoEvent(const linklib::EventData& event);
    // A refused play: return code 1 or 2 as a toast.
    virtual void LoiDanhBai(const linklib::OperationResponse& response);
    // Reads thrower, target and item and finds their seats; the drawing belongs to the games.
    virtual void SuDungDaoCuGiaoLuu(const linklib::EventData& event);

    // Handlers the dispatch calls with values it read itself.
    virtual void DoiAnhDDTrongBan(int32_t uid, const std::string& avatar);
    virtual void ChangeAvatarInTable(int32_t uid, const std::string& avatar);
    virtual void ChangeGoldInTable(int32_t uid, int64_t gold);
    virtual void ChangeGameRule(bool hideCardCount, bool locked);
    virtual void CaiDatBanChoiChan(const linklib::EventData& event, bool flag);
    // Slots of the lottery and card games; the base does nothing.
    virtual void CapNhatSoTienPotXoSoChung(int64_t /*amount*/) {}
    virtual void SetTongGiaiXoSo(int64_t /*first*/, int64_t /*second*/, float /*a*/, float /*b*/,
                                 float /*c*/) {}
    virtual void ActiveMuaVeSo(int32_t /*value*/) {}
    virtual void CapNhatTrangThaiMuaVeSo(int32_t /*value*/) {}
    virtual void SetTuDongMuaVeSo(int32_t /*value*/) {}
    virtual void TrungVeSo(int32_t /*value*/) {}
    virtual void KetThucXoebai() {}
    virtual void NguoiChoiChinhTraoBai(const core::Class_LaBai& /*first*/,
                                       const core::Class_LaBai& /*second*/) {}

    // A moderator changed a player's name (kind 0) or avatar (kind 1); the same for every game.
    void ChangeAccountBan(const linklib::EventData& event);
    // The top notice with the localized text of `key`.
    static void TopNotice(const std::string& key);

  protected:
    void Awake() override;
    // The table screen is shown: the client is ready for the table's events (DaVaoBan).
    void OnEnable() override;
    // Every base handler reports itself here first, with its name and the message's table.
    virtual void Unhandled(std::string_view /*handler*/, const linklib::Params& /*parameters*/) {}
    // The usage statistics' "STARTGAME" with the table's game and bet.
    void LogStartGame() const;

  private:
    void FindParts();
    bool partsFound_ = false;
    int seatsInUse_ = 0;
    engine::Tween jackpotTween_;
};

}  // namespace table
