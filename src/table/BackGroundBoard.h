// The background of every table screen, one for the whole game screen and shared by all tables: the
// common buttons (ready, start, leave now, cancel leave, stand up, chat, settings, shop, photo), the game's
// name and stake, the watching label and the new-game notice, the chat log and its one-line preview, the
// dealer, and the link-quality bar.
//
// Hiding it is what ends a table for the dispatch: SaveData::ChuaDuocVaoBan is set again, so the old
// table's late events are dropped until the next join answer.
//
// Its parts are found by name under its node ("btnStart", "btnReady", "goMatMang", "GiftsArea",
// "PanelChat", "ListChatText", "movechat", "spineDealerAni", "spineDealerAniChiaBai" (skeletal
// animations), "sprVachSong" (a filled Sprite), "lblIDBan", "lblTienCuoc", "listTxtChat", "inputChat"
// (an Input), "lblchatnho", "NenChatNho" (a Sprite with a TweenAlpha), "btnThoatNgay", "btnHuyDKThoat",
// "lblDangXem", "btnDungLen", "lblthongbaovanmoi", "anibantay", "diChuyenTTBan"), and the buttons
// "btnGuiChat", "btnDongChat", "btnMoChatText", "btnMoChatEmo", "btnChatText", "btnChatEmo",
// "btnThietLap", "btnNap", "btnChupAnh", "btnMoDCDearler" are wired to their handlers.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "core/setup/EnumGameId.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace core {
class SkeletonAnimation;
}
namespace ui {
class Input;
class InputSystem;
class Label;
class Sprite;
}  // namespace ui

namespace table {

class BackGroundBoard : public engine::Component {
  public:
    static constexpr size_t kChatLogLines = 100;  // the oldest lines leave the log beyond this
    static constexpr int kPreviewLength = 80;
    // How long a move into a table (the server's answer 15) waits for its join answer.
    static constexpr double kJoinWaitSeconds = 10;
    static constexpr float kJoinGiveUpToastSeconds = 2;
    static constexpr const char* kJoinGiveUpKey = "khongvaoduocbanchuyen";
    inline static const engine::Vec3 kInfoSeated{200, -35, 0};
    inline static const engine::Vec3 kInfoWatching{100, -35, 0};
    inline static const engine::Color kRed{1, 0, 0, 1};
    inline static const engine::Color kGreen{0, 1, 0, 1};
    inline static const engine::Color kYellow{1, 0.92f, 0.016f, 1};

    BackGroundBoard() = default;
    std::unique_ptr<engine::Component> Clone() const override;

    engine::Node* btnStart = nullptr;
    engine::Node* btnReady = nullptr;
    engine::Node* goMatMang = nullptr;
    engine::Node* GiftsArea = nullptr;
    engine::Node* PanelChat = nullptr;
    engine::Node* ListChatText = nullptr;
    engine::Node* movechat = nullptr;
    core::SkeletonAnimation* dealerAniRest = nullptr;  // the dealer at rest
    core::SkeletonAnimation* dealerAniDeal = nullptr;  // the dealer dealing
    ui::Sprite* sprVachSong = nullptr;
    ui::Label* lblIDBan = nullptr;
    ui::Label* lblTienCuoc = nullptr;
    ui::Label* listTxtChat = nullptr;
    ui::Input* inputChat = nullptr;
    ui::Label* lblchatnho = nullptr;
    engine::Node* NenChatNho = nullptr;
    engine::Node* btnThoatNgay = nullptr;
    engine::Node* btnHuyDKThoat = nullptr;
    engine::Node* lblDangXem = nullptr;
    engine::Node* btnDungLen = nullptr;
    ui::Label* lblthongbaovanmoi = nullptr;
    engine::Node* anibantay = nullptr;
    engine::Node* diChuyenTTBan = nullptr;
    int64_t Bet = 0;
    bool clonedVatPham = false;
    bool canclick = true;
    // The chat log, oldest first, as listTxtChat shows it.
    std::deque<std::string> ChatLines;

    // ---- for the tables
    void SetInfoBoard(core::EnumGameId game, int64_t stake);
    void UpdatePosInfoBoard(bool seated);
    void SetActiveThongBaoVanMoi(bool shown);
    // Shows the dealing animation (from its start, looping or not) in place of the dealer at rest.
    void ActiveSpineChiaBai(bool dealing, bool loop);
    void ActiveDealerDealAni(bool dealing, bool loop) { ActiveSpineChiaBai(dealing, loop); }
    void SetActiveDealer(bool shown);
    void DealerNgoiIm() {}
    void TiengXocDia();
    // A chat line of a player: the log and the preview; another player's line makes the preview blink.
    void Chat(int32_t uid, const std::string& name, const std::string& message);
    // The shortcuts the table uses around a join, a seat and a leave.
    void ShowReadyStart(bool ready, bool start);
    void ShowLeaveButtons(bool leaveRegistered);
    void ShowDangXem(bool shown);
    void ShowDungLen(bool shown);
    void ShowHandHint(bool shown);

    // ---- a move into a table
    // The board of a moved-in table shows before the server has seated the player. Without a join answer
    // within kJoinWaitSeconds, or when the player leaves first (the leave button or the own exit event),
    // the player goes back where they came from and is told so; nothing else would ever end that board.
    void AwaitJoin();
    void JoinAnswered();
    bool AwaitingJoin() const { return awaitingJoin_; }
    void GiveUpJoin();

    // ---- buttons
    void ClickSanSang();
    void ClickStartGame();
    void ClickThoatBan();
    void ClickHuyDKThoat();
    void ClickDungLen();
    void ClickChem();
    void ClickMoChatText();
    void ClickMoChatEmo() { ClickMoChatText(); }
    void ClickChatText() { ResetChatPreview(); }
    void ClickChatEmo() { ResetChatPreview(); }
    void DongChat();
    void ClickThietLap();
    void ClickNap();
    void ClickChupAnh();
    void ClickMoDCDearler() {}
    void ResetChatPreview();
    void ChoPhepClick() { canclick = true; }
    void OnPhotoSaveFailed(const std::string& text, const std::string& ignored);
    void OnPhotoSaved(const std::string& ignored);

    // The link-quality bar for a round trip in milliseconds (-1: the link is down).
    void ThietLapVachSong(int roundTripMs);

    // ---- the back key
    // At the table, with no popup or panel over it, the back key asks before leaving: yes leaves as the
    // leave button does; no, or the back key again (it closes the question), stays. False when it let
    // the key pass (over the loading panel or a question already asked).
    bool OnBackKey();

  protected:
    BackGroundBoard(const BackGroundBoard& other) : engine::Component(other) {}
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void FindParts();
    void ShowChatLog();
    void PreviewBlinks(bool blinks);
    bool partsFound_ = false;
    bool awaitingJoin_ = false;
    engine::Ref<ui::InputSystem> input_;
    int backListener_ = 0;
};

}  // namespace table
