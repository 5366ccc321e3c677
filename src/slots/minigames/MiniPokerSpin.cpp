// The spin of the mini poker window: the request, the answer, the result's timetable and the auto spin.
#include "core/app/GlobalController.h"
#include "core/app/InfoMain.h"
#include "core/app/SoundController.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/ports/LobbyPort.h"
#include "core/records/Class_LaBai.h"
#include "core/widgets/NumberFonts.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "slots/minigames/MiniPokerColors.h"
#include "slots/minigames/MiniPokerController.h"
#include "slots/minigames/SlotMachineMiniPoker.h"
#include "table/betting/MiniStake.h"
#include "table/betting/MiniWindow.h"
#include "table/effects/EffectParts.h"

namespace slots {

using core::InfoMain;
using core::ToolFormat;

namespace {
std::string L(const char* key) {
    return ui::Localization::Get(key);
}
// Lets callers pass parts the window may lack: a null node is skipped.
void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
}  // namespace

// The collider is the only record of whether the button is on, so this reads what EnableSpin last
// set. Without a button it is false.
bool MiniPokerController::SpinEnabled() const {
    auto* button = BtnQuay ? BtnQuay->GetComponent<ui::Button>() : nullptr;
    return button && button->ColliderEnabled();
}

// Touch and colour change together, so a grey button is one that takes no press.
void MiniPokerController::EnableSpin(bool on) {
    if (!BtnQuay) return;
    if (auto* button = BtnQuay->GetComponent<ui::Button>()) button->SetColliderEnabled(on);
    if (auto* sprite = BtnQuay->GetComponent<ui::Sprite>())
        sprite->SetColor(on ? kMiniPokerWhite : kMiniPokerGrey);
}

// settingToggle_ is up only while Set runs, so a change made by code can be told from a tap by the
// player.
void MiniPokerController::SetAutoToggle(bool on) {
    if (!ToggleQuaytudong) return;
    settingToggle_ = true;
    ToggleQuaytudong->Set(on);
    settingToggle_ = false;
}

void MiniPokerController::ClickQuay() {
    // One request at a time: a second one would stake twice for one answer.
    if (waiting_) return;
    SetShown(DenNhapNhay, false);
    // Stays off until the spin ends, in AfterResult or Refused.
    EnableSpin(false);
    // The cast makes one test cover both ends: an index of -1 becomes a huge size_t, fails the
    // bound and gives stake 0.
    const auto i = static_cast<size_t>(_indexmuccuoc);
    // Kept in the member because PlayMiniPoker takes this same amount off the balance when the
    // answer comes.
    _sogoldcuoc = i < _dsmuccuoc.size() ? _dsmuccuoc[i] : 0;
    waiting_ = true;
    net::SendToServer::ChoiMiniPoker(_sogoldcuoc);
}

// Switching off in the middle of a spin stops nothing at once: AfterResult reads _tudong at the
// end and then gives the button back instead of spinning.
void MiniPokerController::ClickAuto() {
    _tudong = !_tudong;
    SetAutoToggle(_tudong);
    // Only switching on spins, and only while idle: the result under way or the request waiting ends by
    // spinning again itself.
    if (_tudong && !_dangquay && !waiting_) ClickQuay();
}

// Handles the answer to ClickQuay. Parameter 3 holds the card ids, 4 the gold won, 5 the hand and
// 6 the number shown after "#".
void MiniPokerController::PlayMiniPoker(const core::Response& response) {
    Bind();
    // Cleared before the refusal test, or a refused spin would block every later ClickQuay.
    waiting_ = false;
    if (response.returnCode != 0) return Refused(response.returnCode);
    const auto& p = response.parameters;
    _dangquay = true;
    // The stake leaves the balance now, the win comes in later in ShowWin. With 1000 gold, a stake
    // of 100 and a win of 500, the balance reads 900 during the spin and 1400 after it.
    InfoMain::SoTien -= _sogoldcuoc;
    if (Lblidvan) Lblidvan->SetText("#" + std::to_string(p.GetLong(6)));
    const int64_t gold = p.GetLong(4);
    const int32_t hand = p.GetInt(5);
    // The result's timing starts here, beside the reels and not after them, so it runs its course
    // even without a SlotMachine.
    _hieuungwin = StartRoutine(gold < 1 ? WaitNextSpin() : ShowWin(gold, hand));
    const auto ids = p.GetArray<int32_t>(3);
    if (ids.size() != kCards)
        engine::log::Warn("mini poker: a spin of {} cards ({} expected)", ids.size(), kCards);
    if (SlotMachine) {
        // Spin reads LaBaiKq, so the list is emptied and refilled before the call; names left from
        // the last spin would push the new ones out of place.
        SlotMachine->LaBaiKq.clear();
        SlotMachine->Dskq = ids;
        // A card the answer did not give, or an id outside 0 to 51, shows its back.
        for (int i = 0; i < kCards; ++i) {
            const int32_t id = static_cast<size_t>(i) < ids.size() ? ids[static_cast<size_t>(i)] : -1;
            SlotMachine->LaBaiKq.push_back(core::Class_LaBai(core::EnumGameId::GPoker, id, i).SpriteName());
        }
        SlotMachine->Spin();
    }
    if (BatTatMiniPoker && NhacQuay) NhacQuay->Play();
}

// Ends a spin that was not accepted. No stake has to be given back, since PlayMiniPoker returns
// before taking it. Code 4 shows no notice, but the button and the flags are reset for it too.
void MiniPokerController::Refused(int16_t returnCode) {
    // Only the low byte counts: a return code of -1 becomes 255 and gets the general notice.
    const auto code = static_cast<uint8_t>(returnCode);
    if (code == 1) {
        SetMessage(L("KhongDuGoldQuayJackPot"), kNoticeSeconds);
    } else if (code == 5) {
        SetMessage(table::betting::RefusalText(table::betting::RefusalOf(5)), kNoticeSeconds);
    } else if (code == 3 || code == 6) {
        SetMessage(L(table::betting::RefusalOf(code).key), kNoticeSeconds);
    } else if (code != 4) {
        SetMessage(L("kphaithoigiandatcuoc"), kNoticeSeconds);
    }
    EnableSpin(true);
    if (Lblidvan) Lblidvan->SetText("");
    // The auto spin ends with the refusal, so no further request follows by itself.
    _tudong = false;
    _dangquay = false;
    SetAutoToggle(false);
}

// The end of a result: the next spin of the auto spin, or the button back.
void MiniPokerController::AfterResult() {
    if (_tudong)
        ClickQuay();
    else
        EnableSpin(true);
    // Lowered last: in an auto spin ClickQuay has already raised waiting_, so ClickAuto never
    // finds both flags down between two spins.
    _dangquay = false;
}

// Runs in three waits: until the win is shown, until the gold is credited and until the spin ends.
// The credit and AfterResult happen whether the window shows or not; only the display differs.
engine::Routine MiniPokerController::ShowWin(int64_t gold, int32_t hand) {
    co_await engine::Wait(kWinShowAfter);
    core::SoundController::PlaySound("NhacNhanThuong", 1, 1);
    core::HallScreenPort* hall = core::HallScreenPort::Current();
    if (BatTatMiniPoker) {
        if (hieuUngTienBay) {
            hieuUngTienBay->node().SetActive(true);
            hieuUngTienBay->Play("animation", false);
        }
        if (TxtHandType) {
            TxtHandType->node().SetActive(true);
            TxtHandType->SetText(HandName(hand));
        }
        if (TxtGiaiThuong) {
            TxtGiaiThuong->SetBitmapFont(core::kNumberFont);
            TxtGiaiThuong->SetText(table::WinText(gold, table::MoneyColor::Yellow));
        }
        FlyPrizeLabel();
        SetShown(DenNhapNhay, true);
    } else if (hall) {
        // With the window hidden the win is announced on the hall screen instead.
        hall->ShowTienBay("MiniPoker: +" + ToolFormat::Format_Money(gold));
    }
    co_await engine::Wait(kWinCreditAfter);
    if (TxtHandType) TxtHandType->node().SetActive(false);
    // The sum stops at the limit of the type instead of wrapping round to a negative balance.
    InfoMain::SoTien = core::SaturatingAdd(InfoMain::SoTien, gold);
    SetShown(DenNhapNhay, false);
    co_await engine::Wait(kWinEndAfter);
    // Asked for again, because the screen held in `hall` may have gone during the waits.
    if (auto* lobby = core::HallScreenPort::Current()) lobby->HideTienThang();
    AfterResult();
}

// A loss waits as well, so that the next spin or the button does not come right after the answer.
engine::Routine MiniPokerController::WaitNextSpin() {
    co_await engine::Wait(kLossEndAfter);
    AfterResult();
}

void MiniPokerController::FlyPrizeLabel() {
    // The result goes on while the window is hidden, and a label out of sight needs no flight.
    if (!node().ActiveInHierarchy()) return;
    table::betting::FloatGoldChange(*this, TxtGiaiThuong, kPrizeFlySeconds);
}

void MiniPokerController::SetMessage(const std::string& text, float seconds) {
    table::betting::ShowWindowToast(*this, _tbnhanh,
                                    LblContentThongBao ? &LblContentThongBao->node() : nullptr,
                                    LblContentThongBao, text, seconds);
}

void MiniPokerController::NoHuMain(const core::SuKienTrungJackpot& win) {
    StartRoutine(JackpotWinLater(win));
}

// Takes the win by value: the routine goes on after NoHuMain has returned, when a reference to the
// caller's object could be dead.
engine::Routine MiniPokerController::JackpotWinLater(core::SuKienTrungJackpot win) {
    co_await engine::Wait(kJackpotPopupAfter);
    // A spin already under way is not cut off: its AfterResult finds _tudong false and gives the
    // button back.
    _tudong = false;
    SetAutoToggle(false);
    if (auto* lobby = core::LobbyPort::Current()) lobby->WinJackpotMainEvent(win);
}

}  // namespace slots
