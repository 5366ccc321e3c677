// The base of every seat view at a table: who sits there (id -1 for an empty seat), how the seat looks in
// each state, the player's name, gold, avatar and gift, the owner and ready marks, the turn ring, the chat
// bubble and animated emoticons, the win light, and the seat's taps.
//
// The table makes its seats from the game's seat template (a node carrying this component, or a game's
// seat derived from it) and places them:
//
//   seat.SetPositionPlayerByGameId(EnumGameId::GPoker, 3);     // client seat 3, empty
//   seat.SetDataPlayer(uid, "Ann", 5000, bet, TrangThaiNguoiChoi::NgoiCho, "7", 2);
//
// A game's seat overrides SetDataPlayer and SetStatusPlayer and calls the base version first, and gives
// its own Clone (a copy of its type) so that its template can be cloned into seats. The parts
// are found on the seat by name when the seat joins the tree (any of them may be missing; what uses a
// missing part skips it): "iconOwner" (with an optional SkeletonAnimation), "iconReady", "InfosArea",
// "goMoiChoi" and "goNgoiXuong" (buttons), "khungGheTrong" (the frame an empty seat shows), "CardsArea",
// "ViTriBaiDanh", "CardsArea3", "FillTimer" (a Fill_Timer), "lblName", "lblBalance", "Avatar" (a Texture),
// "quanlyHieuUng", "VatPham" (a Sprite), "lblRemainCards", "winLight", "RemainCardsArea", "hieuUngTraTien",
// "PanelChat0"/"PanelChat1" (each with a "bg" Sprite and a "lbl" Label), "chatdong" (a Sprite with a
// SpriteAnimation). A Button on the seat's own node is its tap.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/app/InfoMain.h"
#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"

namespace core {
class Fill_Timer;
}
namespace net {
class PictureHandle;
}
namespace ui {
class Label;
class Sprite;
class SpriteAnimation;
class Texture;
}  // namespace ui

namespace table {

class BaseTable;

class BasePlayer : public engine::Component {
  public:
    using TrangThaiNguoiChoi = core::TrangThaiNguoiChoi;

    static constexpr int kNameLength = 13;         // characters of a name on the seat
    static constexpr int kChatLength = 30;         // characters of a chat line in the bubble
    static constexpr double kChatSeconds = 6;      // a text bubble's life
    static constexpr double kEmoticonSeconds = 3;  // an animated emoticon's life
    static constexpr double kTapLockSeconds = 3;   // one tap per seat in this time
    static constexpr double kWinLightSeconds = 4;
    static constexpr float kEmoticonFramesPerSecond = 7;

    BasePlayer();
    ~BasePlayer() override;
    std::unique_ptr<engine::Component> Clone() const override;

    // ---- parts of the seat (found by name; null when the template has none)
    engine::Node* iconOwner = nullptr;
    engine::Node* iconReady = nullptr;
    engine::Node* InfosArea = nullptr;
    engine::Node* goMoiChoi = nullptr;
    engine::Node* goNgoiXuong = nullptr;
    engine::Node* khungGheTrong = nullptr;
    engine::Node* CardsArea = nullptr;
    engine::Node* ViTriBaiDanh = nullptr;
    engine::Node* CardsArea3 = nullptr;
    core::Fill_Timer* FillTimer = nullptr;
    ui::Label* lblName = nullptr;
    ui::Label* lblBalance = nullptr;
    ui::Texture* Avatar = nullptr;
    engine::Node* quanlyHieuUng = nullptr;  // the seat's win/lose banner
    ui::Sprite* VatPham = nullptr;
    ui::Label* lblRemainCards = nullptr;
    engine::Node* winLight = nullptr;
    engine::Node* RemainCardsArea = nullptr;
    // The seat's pay-money effect; it takes its horizontal offset from xoffsetTraTien, which the seat
    // sets from its own x each time it moves (35 near the left edge, -35 near the right, else 0).
    engine::Node* hieuUngTraTien = nullptr;
    float xoffsetTraTien = 0;
    std::array<engine::Node*, 2> PanelChat{};
    std::array<ui::Sprite*, 2> BackgroundChat{};
    std::array<ui::Label*, 2> lblChat{};
    ui::Sprite* chatdong = nullptr;

    // ---- who sits here
    core::EnumGameId GameId = core::EnumGameId::Lobby;
    int32_t Uid = -1;  // -1 while the seat is empty
    // The seat holds the logged-in player.
    bool IsMine() const;
    std::string TenHienThi;
    int64_t Gold = 0;
    int64_t Bet = 0;
    TrangThaiNguoiChoi trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
    int ViTriClient = 0;  // the seat's index in the table's list
    int RankInBoard = 0;
    int ResultBalance = 0;
    bool Ready = false;
    int ViTriServer = 0;
    int vitringoi = 0;  // the seat index it was placed with
    int PanelChatIndex = 0;
    std::string Avarta;  // as the server sent it: empty, a built-in number or a web address
    int32_t idVatPham = 0;
    // As the last state set it: an empty seat shows no gift.
    bool seatEmpty_ = false;
    int64_t tweenMoney = 0;  // the gold shown, on its way to Gold
    bool canclick = true;
    bool showTalkCloud = false;
    double startTime = 0;
    double timeshow = 0;

    // Places the seat at index `seat` of `game`'s layout and empties it; the look then follows the local
    // player's own state (a watcher sees sit-down buttons).
    void SetPositionPlayerByGameId(core::EnumGameId game, int seat);
    // The player's gift (level) badge: its picture by the id; id 0 is no gift and shows no badge.
    void SetGift(int32_t giftId);
    // Fills the seat.
    virtual void SetDataPlayer(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                               TrangThaiNguoiChoi state, const std::string& avatar, int32_t giftId);
    // Shows the seat for a state; DungXem, MoiChoi and TrongKhong empty it (id -1).
    virtual void SetStatusPlayer(TrangThaiNguoiChoi state);

    void SetGold(int64_t gold);
    void SetDisplayBalance(int64_t gold) { SetGold(gold); }
    // The label counts from the gold shown to `gold` over a second; Gold itself is not changed.
    void TweenGoldTo(int64_t gold);
    void SetUserName(const std::string& name);
    void SetAvatar(const std::string& avatar);
    void SetOwner(bool owner);
    void OnReady(bool ready);
    void StartFillTimer(int32_t total, int32_t remaining);
    void PlayTimer(int32_t total, int32_t remaining) { StartFillTimer(total, remaining); }
    void StopFillTimer();
    void EndTurn() { StopFillTimer(); }
    void setWinLight();

    // A chat line of this player: a text bubble, or the animation of a VIP emoticon code.
    void OnChat(const std::string& message);
    // The animation name of ":VIP1:" to ":VIP24:"; "" for any other text.
    static std::string MapToVipEmo(std::string_view code);
    // The server seat of a client seat on this seat's table (the inverse of the table's rotation).
    int SeverPosByClientPos(int clientSeat) const;

    // ---- taps
    // Another player's seat asks for his information; the own seat opens the seat popup. One tap per
    // seat in kTapLockSeconds.
    virtual void ClickNguoiChoi();
    void CliCkMoiChoi();
    void ClicKNgoiXuong();
    void ClickVatPham() {}
    void ChoPhepClick() { canclick = true; }

    // The horizontal offset of a seat's pay-money effect at x.
    static float PayMoneyOffset(float x);
    // Sets xoffsetTraTien from where the seat stands now.
    void UpdatePayMoneyOffset();

  protected:
    BasePlayer(const BasePlayer& other);
    void Awake() override;
    void Update() override;
    // The table this seat belongs to: the one above it, else the open table.
    BaseTable* Table() const;

  private:
    void FindParts();
    void RefreshGoldLabel();
    void ShowChatBubble(bool shown);
    double Now() const;

    std::unique_ptr<net::PictureHandle> anhLoading;
    engine::Tween goldTween_;
    engine::RoutineHandle hieuUngtienWinLight{};
    bool partsFound_ = false;
};

}  // namespace table
