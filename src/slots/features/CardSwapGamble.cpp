/*
 * Plays one gamble round as an exchange between the player's taps and the server's answers.
 * Opening stores the stake and deals the face-down cards; a pick locks the board and is sent off,
 * and its answer starts a timed reveal that either ends the round or asks for new condition cards
 * and unlocks the board. The amount in hand, `SoTienCuoc`, passes through all these steps: it is
 * the stake of the next request and decides whether the cards may be pressed. `picked_` admits one
 * answer per pick, while `busy_` keeps the board locked until the reveal is over. The waits are
 * routines, so a step that overtakes an earlier one has to stop it first.
 */
#include "slots/features/CardSwapGamble.h"

#include <fmt/format.h>

#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Props.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenRotation.h"
#include "slots/features/BonusBoxPanel.h"
#include "slots/machine/SlotAnimations.h"

namespace slots {

using core::ToolFormat;
using ui::Localization;

namespace {
// Keys of the deal answer.
constexpr uint8_t kDealFaces = 1;
// When this is false the faces are not read, and the round goes on with the condition cards it
// has.
constexpr uint8_t kDealMade = 2;
// Keys of the pick answer.
constexpr uint8_t kTrangThai = 1;
constexpr uint8_t kViTriLat = 2;
// A face value as in `CardSwapFace::value`, not an index into the theme's faces.
constexpr uint8_t kKetQua = 3;
constexpr uint8_t kDsKetQuaConLai = 4;
// The whole amount in hand after the pick, not the gain: it replaces the stake, and 0 means the
// pick lost.
constexpr uint8_t kSoGoldThang = 5;
constexpr uint8_t kIDVan = 6;
// The pick answer's state.
constexpr uint8_t kOk = 1;
constexpr uint8_t kKhongDuTien = 2;

constexpr float kToastSeconds = 1;
// Shorter than the 2 s that RevealResult waits after starting the count, so the figure has settled
// before the other cards turn.
constexpr double kMoneySeconds = 1.5;
constexpr const char* kCardSound = "latbai";
constexpr const char* kTurnDown = "Up";

void Show(engine::Node* n, bool show) {
    ShowIfThere(n, show);
}
template <size_t N>
void ShowAll(const std::array<engine::Node*, N>& nodes, bool show) {
    for (engine::Node* n : nodes) Show(n, show);
}
// Gives null both for a missing node and for a node without the component, so callers need one
// test.
core::SkeletonAnimation* AnimationOf(engine::Node* n) {
    return n ? n->GetComponent<core::SkeletonAnimation>() : nullptr;
}
ui::TweenRotation* RotationOf(engine::Node* n) {
    return n ? n->GetComponent<ui::TweenRotation>() : nullptr;
}
void SetSprite(engine::Node* n, const std::string& name) {
    if (auto* sprite = n ? n->GetComponent<ui::Sprite>() : nullptr) sprite->SetSpriteName(name);
}
void SetText(ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

// The theme is held by reference and must outlive the panel. Its two first faces give the
// condition cards a back to turn to before a deal has named any.
CardSwapGamble::CardSwapGamble(const CardSwapTheme& theme)
    : _laBai1(theme.firstFace1), _laBai2(theme.firstFace2), theme_(theme) {}

void CardSwapGamble::ReadProperties(const nlohmann::json& properties) {
    engine::Component::ReadProperties(properties);
    ui::props::Read(properties, "layout", layout_);
}

void CardSwapGamble::Warn(std::string_view what) const {
    engine::log::Warn("{}: {}", theme_.name, what);
}

// An unknown value gives "", which Turn accepts: it then leaves the card's picture as it was.
std::string CardSwapGamble::FaceName(uint8_t face) const {
    for (const CardSwapFace& f : theme_.faces)
        if (f.value == face) return f.face;
    return "";
}

std::string CardSwapGamble::BackName(uint8_t face) const {
    for (const CardSwapFace& f : theme_.faces)
        if (f.value == face) return f.back;
    return "";
}

std::string CardSwapGamble::IconName(uint8_t face) const {
    for (const CardSwapFace& f : theme_.faces)
        if (f.value == face) return f.icon;
    return "";
}

// Runs once, from Awake or from whichever entry point comes first. The flag is set before the
// work, so the click handlers are not added twice and a template that failed is not tried again.
void CardSwapGamble::Bind() {
    if (bound_) return;
    bound_ = true;
    if (!layout_.empty() && !engine::Resources::Instantiate(layout_, node()))
        engine::ReportMissingReference(node(), layout_, "template");
    lblTien = PartOf<ui::Label>("lblTien");
    lblTienX2 = PartOf<ui::Label>("lblTienX2");
    lblIDVan = PartOf<ui::Label>("lblIDVan");
    lblHeSo_Top = PartOf<ui::Label>("lblHeSo_Top");
    lblHeSo_info = PartOf<ui::Label>("lblHeSo_info");
    btnRutTien = Part("btnRutTien");
    btnDong = Part("btnDong");
    Btn_DoiBai = Part("Btn_DoiBai");
    Content = Part("Content");
    goNhanTien = Part("goNhanTien");
    thang = Part("thang");
    thua = Part("thua");
    info = Part("info");
    infox2 = Part("infox2");
    infox4 = Part("infox4");
    sprIconChatx21 = Part("sprIconChatx21");
    sprIconChatx22 = Part("sprIconChatx22");
    sprIconChatx4 = Part("sprIconChatx4");
    // Builds the indexed names: at("ListNut", 2) looks for "ListNut2".
    auto at = [this](const char* name, size_t i) { return Part(fmt::format("{}{}", name, i)); };
    for (size_t i = 0; i < kCards; ++i) {
        ListNut[i] = at("ListNut", i);
        ListVienNut[i] = at("ListVienNut", i);
        Bottom_LaBai[i] = at("Bottom_LaBai", i);
        BottomLight[i] = at("BottomLight", i);
        if (theme_.twoAnimationsPerCard) {
            Bottom_LaBaiSkeleton[i] = at("Bottom_LaBaiSkeleton", i);
            Bottom_LaBaiUp[i] = at("Bottom_LaBaiUp", i);
        } else {
            // Both arrays hold the same node here, so hiding the card that turned down also hides
            // the card that turns up. The order of Show calls in the deal and the reveal depends
            // on this.
            Bottom_LaBaiSkeleton[i] = Bottom_LaBaiUp[i] = at("aniLaBaiChon", i);
        }
        // The index is captured by value, so each button keeps its own position after the loop has
        // moved on.
        if (auto* b = ListNut[i] ? ListNut[i]->GetComponent<ui::Button>() : nullptr)
            b->onClick.Add([this, i] { Pick(static_cast<int32_t>(i)); });
    }
    for (size_t i = 0; i < kConditionCards; ++i) {
        TopLight[i] = at("TopLight", i);
        if (theme_.twoAnimationsPerCard) {
            TopLaBaiUp[i] = at("TopLaBaiUp", i);
            TopLaBaiMo[i] = at("TopLaBaiMo", i);
        } else {
            TopLaBaiUp[i] = TopLaBaiMo[i] = at("aniLaBaiDieuKien", i);
        }
    }
    const std::pair<const char*, void (CardSwapGamble::*)()> buttons[] = {
        {"btnRutTien", &CardSwapGamble::ClickRutTien},
        {"btnDong", &CardSwapGamble::Close},
        {"Btn_DoiBai", &CardSwapGamble::ClickDoiBai},
    };
    // The handler is copied into the closure, because the table is a local that ends with Bind.
    for (const auto& [name, handler] : buttons)
        if (auto* b = PartOf<ui::Button>(name))
            b->onClick.Add([this, handler = handler] { (this->*handler)(); });
}

void CardSwapGamble::Money(ui::Label* label, int64_t amount) {
    SetText(label, ToolFormat::Format_Money(amount));
}

// --- Opening -----------------------------------------------------------------------------------------------

void CardSwapGamble::ThietLapGame(int64_t stake) {
    Bind();
    // A new round: nothing of the last one's routines or count goes on.
    OpenWith(stake);
    // A count still running would go on writing the old amounts over the new stake.
    money_.Kill();
    // Also frees a panel that a refusal or a lost round left busy.
    picked_ = busy_ = false;
    Show(goNhanTien, false);
    node().SetActive(true);
    // Here ResetRound still sees the previous amount. After a loss that is 0, so it deals the
    // backs but neither enables the cards nor schedules the swap button.
    if (!theme_.resetsAfterStake) ResetRound();
    Money(lblTien, stake);
    // Twofold until a deal answer says otherwise: a stake of 500 shows 1000, and two equal
    // condition faces later make it 2000.
    Money(lblTienX2, 2 * stake);
    SetText(lblIDVan, "#0");
    // `tweenMoney` is the figure on the counter; setting it here makes the first count start from
    // this stake.
    sogoldthang = tweenMoney = SoTienCuoc = stake;
    if (theme_.resetsAfterStake) ResetRound();
    Show(Content, true);
    Show(btnRutTien, true);
    EnableCollectButton(true);
    Show(btnDong, false);
    ShowBadges(false, false);
    ShowAll(TopLight, false);
    ShowAll(BottomLight, false);
    if (theme_.resetsAfterStake)
        for (size_t i = 0; i < kConditionCards; ++i) StraightenConditionCard(i);
}

// Stops an earlier deal before starting another, so that two routines do not show and hide the
// same cards. With nothing in hand the cards are dealt but not enabled.
void CardSwapGamble::ResetRound() {
    ShowBadges(false, false);
    StopRoutine(dealing_);
    dealing_ = StartRoutine(DealBottomCards());
    ShowAll(TopLight, false);
    ShowAll(BottomLight, false);
    if (SoTienCuoc > 0) {
        EnableAllButton(true);
        ShowSwapButtonLater();
    }
}

engine::Routine CardSwapGamble::DealBottomCards() {
    ShowAll(Bottom_LaBai, false);
    for (size_t i = 0; i < kCards; ++i) {
        if (theme_.twoAnimationsPerCard) {
            Show(Bottom_LaBaiSkeleton[i], false);
            // `dsLaBaiUp` remembers the face last turned up at this position, which picks the
            // matching turning-down animation.
            Turn(Bottom_LaBaiUp[i], BackName(dsLaBaiUp[i]));
        } else if (auto* ani = AnimationOf(Bottom_LaBaiUp[i])) {
            // The face it shows turns down; a card that shows no face, or is turned down already, stays so
            // (its name does not grow round after round).
            std::string name = ani->AnimationName();
            if (!name.empty() && !name.ends_with(kTurnDown)) name += kTurnDown;
            core::SoundController::PlaySound(kCardSound);
            ani->Play(name, false);
        }
    }
    co_await engine::Wait(1);
    ShowAll(Bottom_LaBai, true);
    ShowAll(Bottom_LaBaiUp, false);
}

// Restarting keeps at most one wait pending, and the stored handle lets a pick, a collect or a
// close cancel it.
void CardSwapGamble::ShowSwapButtonLater() {
    StopRoutine(coDoiBai);
    coDoiBai = StartRoutine(SwapButtonAfter());
}

engine::Routine CardSwapGamble::SwapButtonAfter() {
    co_await engine::Wait(1);
    Show(Btn_DoiBai, true);
}

engine::Routine CardSwapGamble::FlipLater(engine::Node* card) {
    co_await engine::Wait(1);
    if (auto* tween = RotationOf(card)) tween->SetEnabled(true);
}

// --- Parts -------------------------------------------------------------------------------------------------

void CardSwapGamble::AnNutDoiBai(bool show) {
    Bind();
    Show(Btn_DoiBai, show);
    // Runs whatever `show` is: hiding the swap button also clears the animation of both condition
    // cards and shows them.
    for (engine::Node* card : TopLaBaiUp) {
        if (auto* ani = AnimationOf(card)) ani->Play("", false);
        Show(card, true);
    }
}

// Only the collider follows `on`; SetWhite gets true both ways, so this call gives locked cards no
// different look.
void CardSwapGamble::EnableAllButton(bool on) {
    Bind();
    for (engine::Node* card : ListNut) {
        SetCollider(card, on);
        SetWhite(card, true);
    }
}

void CardSwapGamble::EnableCollectButton(bool on) {
    SetTappable(btnRutTien, on);
    if (btnRutTien && btnRutTien->ChildCount() > 0) SetWhite(btnRutTien->Child(0), on);
}

void CardSwapGamble::ShowBadges(bool won, bool lost) {
    Show(thang, won);
    Show(thua, lost);
}

// A name equal to one of the theme's `face` names also sets the picture. Any other name, the empty
// one included, leaves the picture alone, but the sound still plays and the card is still shown.
void CardSwapGamble::Turn(engine::Node* card, const std::string& animation) {
    core::SoundController::PlaySound(kCardSound);
    if (auto* ani = AnimationOf(card)) ani->Play(animation, false);
    // The animation draws no face of its own: a card turned face up also shows the face's picture, or the
    // player could never see what was dealt or drawn.
    for (const CardSwapFace& f : theme_.faces)
        if (!animation.empty() && animation == f.face) SetSprite(card, f.icon);
    Show(card, true);
}

void CardSwapGamble::StraightenConditionCard(size_t i) {
    engine::Node* card = TopLaBaiUp[i];
    if (!card) return;
    if (auto* tween = RotationOf(card)) {
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
    // Set last and even without a tween, so the card ends at 0 whatever angle the tween's start
    // has.
    card->localRotation = 0;
}

void CardSwapGamble::TurnConditionCardsDown() {
    const uint8_t faces[kConditionCards] = {_laBai1, _laBai2};
    for (size_t i = 0; i < kConditionCards; ++i) {
        StraightenConditionCard(i);
        Turn(TopLaBaiUp[i], BackName(faces[i]));
        // With one animation per card this is the node just turned down, and hiding it would make
        // the card vanish.
        if (theme_.twoAnimationsPerCard) Show(TopLaBaiMo[i], false);
    }
}

// --- The deal ----------------------------------------------------------------------------------------------

void CardSwapGamble::DoiBaiResponse(const RoundAnswer& answer) {
    const auto& p = answer.parameters;
    const bool made = p.GetBool(kDealMade);
    if (theme_.dealLog) engine::log::Debug("{}{}", theme_.dealLog, made);
    // Tested before anything is shown, so a late refusal does not raise its message over a closed
    // or collecting round.
    if (!node().ActiveInHierarchy() || Collecting()) {
        Warn("a deal came while no round was open; dropped");
        return;
    }
    if (!made) {
        core::Tool::SetMessage(Localization::Get("notenoughtturn"), kToastSeconds);
        Show(Btn_DoiBai, false);
        return;
    }
    const linklib::Bytes faces = p.GetBytes(kDealFaces);
    if (faces.size() < kConditionCards) {
        Warn(fmt::format("a deal of {} faces, not two; dropped", faces.size()));
        return;
    }
    // While a pick waits for its answer (or is being shown) the cards are dealt, but nothing is pressable.
    const bool ready = !busy_;
    EnableAllButton(false);
    Show(Btn_DoiBai, false);
    // Copied now because the cards turn down by their old faces, and the members are overwritten
    // below.
    const uint8_t before[kConditionCards] = {_laBai1, _laBai2};
    for (size_t i = 0; i < kConditionCards; ++i) {
        StraightenConditionCard(i);
        Turn(TopLaBaiUp[i], BackName(before[i]));
        StartRoutine(FlipLater(TopLaBaiUp[i]));
        if (theme_.twoAnimationsPerCard) Show(TopLaBaiMo[i], false);
    }
    if (ready) EnableAllButton(true);
    _laBai1 = faces[0];
    _laBai2 = faces[1];
    const uint8_t now[kConditionCards] = {_laBai1, _laBai2};
    for (size_t i = 0; i < kConditionCards; ++i) {
        if (theme_.twoAnimationsPerCard) Show(TopLaBaiUp[i], false);
        // With one animation per card this is the node turned down above, so the new face replaces
        // that animation before the call returns.
        if (engine::Node* card = TopLaBaiMo[i]) {
            if (auto* tween = RotationOf(card)) tween->SetEnabled(false);
            card->localRotation = 0;
        }
        Turn(TopLaBaiMo[i], FaceName(now[i]));
    }
    Show(info, false);
    const bool same = _laBai1 == _laBai2;
    Show(infox2, !same);
    Show(infox4, same);
    if (same) {
        SetSprite(sprIconChatx4, IconName(_laBai1));
    } else {
        SetSprite(sprIconChatx21, IconName(_laBai1));
        SetSprite(sprIconChatx22, IconName(_laBai2));
    }
    // With 500 in hand, two equal faces show x4 and 2000, two different ones x2 and 1000.
    const int64_t multiplier = same ? 4 : 2;
    const std::string label = same ? "x4" : "x2";
    SetText(lblHeSo_Top, label);
    const char* infoText = same ? theme_.infoTextX4 : theme_.infoTextX2;
    SetText(lblHeSo_info, infoText ? Localization::Get(infoText) : label);
    Money(lblTienX2, multiplier * SoTienCuoc);
    // While a pick is under way the board stays locked; the ResetRound at the end of the reveal
    // opens it if money is left.
    if (!ready) return;
    ShowSwapButtonLater();
    EnableAllButton(true);
}

void CardSwapGamble::ClickDoiBai() {
    if (Collecting() || busy_) return;
    if (!TopLaBaiUp[0] && !TopLaBaiUp[1]) return;
    // False marks a swap the player asked for; the deal requested after a win passes true.
    theme_.sendDeal(SoTienCuoc, false);
}

// --- A pick ------------------------------------------------------------------------------------------------

void CardSwapGamble::Pick(int32_t position) {
    // Nothing in hand is no stake: the server is never asked to play it.
    if (Collecting() || busy_ || SoTienCuoc <= 0) return;
    // Both are set before the request goes out, so a second tap is dropped. The answer clears
    // `picked_`, the end of the reveal `busy_`.
    picked_ = busy_ = true;
    EnableCollectButton(false);
    // Otherwise a pending wait could bring the swap button back in the middle of the pick.
    StopRoutine(coDoiBai);
    Show(Btn_DoiBai, false);
    EnableAllButton(false);
    ShowBadges(false, false);
    theme_.sendPick(position, SoTienCuoc);
}

void CardSwapGamble::ChoiGambling(const RoundAnswer& answer) {
    if (!node().ActiveInHierarchy() || Collecting() || !picked_) {
        Warn("a pick answer came with no pick waiting; dropped");
        return;
    }
    // Cleared before the answer is read, so a repeated answer is dropped by the test above.
    picked_ = false;
    const auto& p = answer.parameters;
    // Written before the state is looked at, so a refused pick shows its number too.
    SetText(lblIDVan, "#" + std::to_string(p.GetLong(kIDVan)));
    const uint8_t state = p.GetByte(kTrangThai);
    if (state == kKhongDuTien) {
        Refuse("khongducoin");
        return;
    }
    if (state != kOk) {
        // The pick was not played: the round may only be closed, which gives the stake in hand back.
        if (state != 0) Warn(fmt::format("pick answer of state {}; taken as a refusal", state));
        Refuse("cannotplaygame");
        return;
    }
    StartRoutine(RevealResult(p.GetInt(kViTriLat), p.GetByte(kKetQua), p.GetBytes(kDsKetQuaConLai),
                              p.GetLong(kSoGoldThang)));
}

// Leaves `busy_` set, so cards, swap and collect stay refused and closing is the way out until a
// new opening.
void CardSwapGamble::Refuse(const char* textKey) {
    core::Tool::SetMessage(Localization::Get(textKey), kToastSeconds);
    Show(btnRutTien, false);
    Show(btnDong, true);
}

// The faces come by value because the routine runs on after the answer they were read from may be
// gone; a reference would not survive the first wait.
engine::Routine CardSwapGamble::RevealResult(int32_t vitrilat, uint8_t ketqua, std::vector<uint8_t> dsketqua,
                                             int64_t soGolodThang) {
    // The new amount is in force before the first wait; only the counter on screen follows later.
    SoTienCuoc = sogoldthang = soGolodThang;
    SetInHand(soGolodThang);
    // A pick made while the bottom cards were still being dealt: the deal ends now, or its last step would
    // hide the card this reveal turns up (one animation serves both in a theme).
    if (IsRunning(dealing_)) {
        StopRoutine(dealing_);
        // Does at once what the stopped deal would have done after its wait.
        ShowAll(Bottom_LaBai, true);
        ShowAll(Bottom_LaBaiUp, false);
    }
    const bool placed = vitrilat >= 0 && vitrilat < static_cast<int32_t>(kCards);
    // For a position such as -1 or 4 this is 0 merely to be a valid index; each use of it below is
    // guarded by `placed`.
    const auto picked = static_cast<size_t>(placed ? vitrilat : 0);
    if (placed) {
        dsLaBaiUp[picked] = ketqua;
        Show(Bottom_LaBai[picked], false);
        Turn(Bottom_LaBaiSkeleton[picked], FaceName(ketqua));
    } else {
        Warn(fmt::format("picked position {} is no card; it stays face down", vitrilat));
    }
    co_await engine::Wait(1);
    if (soGolodThang >= 1) {
        int64_t heso = 2;
        if (_laBai1 == _laBai2) {
            ShowAll(TopLight, true);
            heso = 4;
        } else {
            // Lights the condition card that matched: with faces 3 and 5 and a drawn 5, the second
            // one.
            Show(TopLight[_laBai2 == ketqua ? 1 : 0], true);
        }
        if (placed) Show(BottomLight[picked], true);
        co_await engine::Wait(1);
        Show(thua, false);
        RestartEffect(thang);
        core::SoundController::PlaySound("Win");
        co_await engine::Wait(1);
        TweenMoneyTo(soGolodThang);
        // Shows what another win at the present multiplier would bring: 1000 in hand with equal
        // faces shows 4000, until the next deal sets it anew.
        Money(lblTienX2, heso * soGolodThang);
        co_await engine::Wait(2);
    } else {
        core::SoundController::PlaySound("Lost");
        Show(thang, false);
        RestartEffect(thua);
        co_await engine::Wait(1);
        TweenMoneyTo(soGolodThang);
        SetText(lblTienX2, "0");
        co_await engine::Wait(2);
    }
    // The other cards take the remaining faces in the order of their positions, as far as they go.
    size_t next = 0;
    // With card 1 picked, three remaining faces go to cards 0, 2 and 3. A shorter list leaves the
    // last cards face down, and extra faces are ignored.
    for (size_t j = 0; j < kCards; ++j) {
        if (placed && j == picked) continue;
        if (next >= dsketqua.size()) break;
        const uint8_t face = dsketqua[next++];
        dsLaBaiUp[j] = face;
        Show(Bottom_LaBai[j], false);
        Turn(Bottom_LaBaiSkeleton[j], FaceName(face));
    }
    if (dsketqua.size() != kCards - 1)
        Warn(fmt::format("{} other faces, not three; only those are turned", dsketqua.size()));
    co_await engine::Wait(2);
    // Has to be settled before the deal is requested, since DoiBaiResponse unlocks the board only
    // when the round is not busy. After a loss it stays set.
    busy_ = SoTienCuoc <= 0;
    ResetRound();
    if (SoTienCuoc <= 0) {
        Show(Btn_DoiBai, false);
        Show(btnDong, true);
        Show(btnRutTien, false);
        // The round is over, so the condition cards turn their faces away while the player closes
        // the panel.
        TurnConditionCardsDown();
    } else {
        Show(btnDong, false);
        Show(btnRutTien, true);
        EnableCollectButton(true);
        theme_.sendDeal(SoTienCuoc, true);
    }
}

// Counts from the figure on show, which each step stores back, so a count that replaces an
// unfinished one starts where that one stopped.
void CardSwapGamble::TweenMoneyTo(int64_t target) {
    money_.Kill();
    money_ = engine::Tween::Int64(tweenMoney, target, kMoneySeconds, [this](int64_t v) {
                 tweenMoney = v;
                 Money(lblTien, v);
             }).Bind(*this);
}

// --- Leaving the round -------------------------------------------------------------------------------------

void CardSwapGamble::ClickRutTien() {
    if (Collecting() || busy_) return;
    Show(Btn_DoiBai, false);
    // Hiding the button is not enough: a pending wait would show it again.
    StopRoutine(coDoiBai);
    Collect(Content, goNhanTien);
    RestartEffect(goNhanTien);
}

// Unlike the other buttons this does not test `busy_`, because after a loss or a refusal the flag
// is still set and this is how the player leaves.
void CardSwapGamble::Close() {
    Bind();
    StopRoutine(coDoiBai);
    CloseRound(Content, goNhanTien);
}

}  // namespace slots
