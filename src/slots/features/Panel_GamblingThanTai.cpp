/*
 * Runs the gamble as a loop of pick, answer and reveal around one amount. ThietLapGame puts the
 * stake into SoTienCuoc, sogoldthang and tweenMoney; ClickPick locks the buttons and sends
 * SoTienCuoc; ChoiGamblingThanTai stores the answered amount as the next stake and starts
 * RevealResult, which flips the card, shows the badge, counts the money and calls ResetRound for
 * another pick. The drawn card and the amount both come from the server; nothing here works out a
 * win. ThietLapGame has to open a round, because it clears what an earlier one left behind.
 */
#include "slots/features/Panel_GamblingThanTai.h"

#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/format/ToolFormat.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Clone.h"
#include "platform/engine/Log.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "slots/machine/SlotAnimations.h"

namespace slots {

using core::ToolFormat;
using ui::Localization;

namespace {
// Keys of the answer.
constexpr uint8_t kTrangThai = 1;
constexpr uint8_t kKetQua = 3;
constexpr uint8_t kSoTien = 4;
constexpr uint8_t kIDVan = 5;
// The answer's state.
constexpr uint8_t kOk = 1;
constexpr uint8_t kKhongDuTien = 2;

constexpr float kRefusalSeconds = 1;
constexpr double kCardTurnSeconds = 0.2;
constexpr double kShakeSeconds = 0.05;
constexpr int kShakeDegrees = 4;
constexpr double kFlipSeconds = 0.35;
constexpr double kMoneySeconds = 1.5;
constexpr double kBadgeGrowSeconds = 0.7;
constexpr double kBadgeRiseSeconds = 0.75;
constexpr double kBadgeShrinkSeconds = 0.35;
const engine::Vec3 kCollectEffectAt{-63, -222, 0};
const engine::Vec3 kBadgeTop{0, 235, 0};
constexpr const char* kBack = "Back";

// Ties one pick value to the node names of its button and frame and to the sprite name of its card
// face. ListNut, ListVienNut and the answer's result byte use the same index, so the row order has
// to follow the pick values.
struct PickPart {
    const char* button;
    const char* frame;
    const char* face;
};
// By pick value; entry 0 is no pick.
constexpr std::array<PickPart, Panel_GamblingThanTai::kPicks> kPickParts{{
    {nullptr, nullptr, nullptr},
    {"btnDo", "vienDo", "do"},
    {"btnDen", "vienDen", "den"},
    {"btnRo", "vienRo", "ro"},
    {"btnCo", "vienCo", "co"},
    {"btnTep", "vienTep", "tep"},
    {"btnBich", "vienBich", "bich"},
}};
}  // namespace

// Copies no state: the new component starts with null parts and bound_ false, so its own Bind
// looks the parts up and adds click handlers that capture the new object.
std::unique_ptr<engine::Component> Panel_GamblingThanTai::Clone() const {
    return std::make_unique<Panel_GamblingThanTai>();
}

// Checks the range before indexing, because the byte comes from the server: 3 gives "ro", while 0
// or 9 gives "Back".
std::string Panel_GamblingThanTai::FaceOf(uint8_t result) {
    if (result >= 1 && result < kPicks) return kPickParts[result].face;
    return kBack;
}

void Panel_GamblingThanTai::Awake() {
    Bind();
}

// Does its work once. A second pass would add the click handlers again, and one tap would then
// send two plays. Awake, ThietLapGame and Close all call it, so the parts are looked up whichever
// of them runs first.
void Panel_GamblingThanTai::Bind() {
    if (bound_) return;
    bound_ = true;
    lblTien = PartOf<ui::Label>("lblTien");
    lblTienX2 = PartOf<ui::Label>("lblTienX2");
    lblTienX4 = PartOf<ui::Label>("lblTienX4");
    lblIDVanChoi = PartOf<ui::Label>("lblIDVanChoi");
    // Entry 0 has null names, so the lookups begin at 1.
    for (size_t i = 1; i < kPicks; ++i) {
        ListNut[i] = Part(kPickParts[i].button);
        ListVienNut[i] = Part(kPickParts[i].frame);
        if (auto* b = PartOf<ui::Button>(kPickParts[i].button))
            b->onClick.Add([this, i] { ClickPick(static_cast<Pick>(i)); });
    }
    btnRutTien = Part("btnRutTien");
    btnDong = Part("btnDong");
    sprCard = Part("sprCard");
    ListLichSu = Part("ListLichSu");
    goThangThua = Part("goThangThua");
    itemLichSu = Part("itemLichSu");
    goNhanTien = Part("goNhanTien");
    Content = Part("Content");
    if (auto* b = PartOf<ui::Button>("btnRutTien")) b->onClick.Add([this] { ClickRutTien(); });
    if (auto* b = PartOf<ui::Button>("btnDong")) b->onClick.Add([this] { Close(); });
}

void Panel_GamblingThanTai::Money(ui::Label* label, int64_t amount) {
    if (label) label->SetText(ToolFormat::Format_Money(amount));
}

void Panel_GamblingThanTai::ThietLapGame(int64_t stake) {
    Bind();
    // Left running, these tweens would go on turning the card and writing the earlier round's
    // amounts into lblTien.
    rung.Kill();
    money_.Kill();
    if (ListLichSu) core::Tool::DestroyAllChild(*ListLichSu);
    if (goNhanTien) {
        goNhanTien->SetActive(false);
        goNhanTien->localPosition = kCollectEffectAt;
    }
    ShowIfThere(btnDong, false);
    ShowIfThere(btnRutTien, true);
    SetCollider(btnRutTien, true);
    node().SetActive(true);
    if (lblIDVanChoi) lblIDVanChoi->SetText("#0");
    // The two other labels show what a right guess would bring: a stake of 500 gives 1000 for the
    // colour and 2000 for the suit.
    Money(lblTien, stake);
    Money(lblTienX2, 2 * stake);
    Money(lblTienX4, 4 * stake);
    ShowIfThere(Content, true);
    ShowIfThere(goNhanTien, false);
    CardSprite(kBack);
    if (sprCard) sprCard->localRotation = 0;
    ResetRound();
    // tweenMoney starts at the stake too, since the next count in TweenMoneyTo begins from it.
    SoTienCuoc = sogoldthang = tweenMoney = stake;
    OpenWith(stake);
}

void Panel_GamblingThanTai::CardSprite(const std::string& name) {
    if (!sprCard) return;
    if (auto* sprite = sprCard->GetComponent<ui::Sprite>()) sprite->SetSpriteName(name);
}

void Panel_GamblingThanTai::EnableChoiceButtons(bool on) {
    for (size_t i = 1; i < kPicks; ++i) SetTappable(ListNut[i], on);
}

void Panel_GamblingThanTai::ShowChoiceFrames(bool show) {
    for (size_t i = 1; i < kPicks; ++i) ShowIfThere(ListVienNut[i], show);
}

void Panel_GamblingThanTai::EnableCollectButton(bool on) {
    SetTappable(btnRutTien, on);
    if (btnRutTien && btnRutTien->ChildCount() > 0) SetWhite(btnRutTien->Child(0), on);
}

// Makes the table ready for a pick without touching the amounts or the history. It switches the
// choices on whatever is in hand, so a caller with nothing left to stake has to switch them off
// afterwards, as RevealResult does.
void Panel_GamblingThanTai::ResetRound() {
    EnableChoiceButtons(true);
    ShowChoiceFrames(false);
    if (sprCard) {
        cardTurn_.Complete();
        cardTurn_ = engine::Tween::RotateLocal(*sprCard, 0, kCardTurnSeconds).Bind(*this);
        sprCard->localScale = {1, 1, 1};
    }
    EnableCollectButton(true);
    if (sprCard) {
        cardTurn_.Kill();
        sprCard->localRotation = 0;
    }
    if (goThangThua) {
        goThangThua->SetActive(false);
        // The badge's animation lifts it to kBadgeTop; putting it back on the card lets the next
        // one grow from there.
        if (sprCard) goThangThua->SetWorldPosition(sprCard->WorldPosition());
    }
}

void Panel_GamblingThanTai::ClickPick(Pick pick) {
    const auto v = static_cast<size_t>(pick);
    if (v < 1 || v >= kPicks || Collecting()) return;
    // Nothing in hand is no stake: the server is never asked to play it.
    if (SoTienCuoc <= 0) {
        core::Tool::SetMessage(Localization::Get("khongducoin"), kRefusalSeconds);
        return;
    }
    // Locked before the request goes out, so a second tap can't play the same stake twice. The
    // chosen entry is handled after the two loops over all entries, which would otherwise undo its
    // highlight.
    EnableChoiceButtons(false);
    ShowChoiceFrames(false);
    SetWhite(ListNut[v], true);
    ShowIfThere(ListVienNut[v], true);
    kieuchon = pick;
    ShakeCard();
    EnableCollectButton(false);
    net::SendToServer::ChoiGamblingThanTai(SoTienCuoc, pick);
}

// Swings the card from -a to a, over and over, while the answer is awaited. A draw of 3 runs from
// -3 to 3 degrees in 0.05 seconds; a draw of 0 leaves it still. The loop has no end of its own and
// stops when rung is killed.
void Panel_GamblingThanTai::ShakeCard() {
    if (!sprCard) return;
    const int a = core::Tool::RandomNumber(0, kShakeDegrees + 1);
    sprCard->localRotation = static_cast<float>(-a);
    rung.Kill();
    rung = engine::Tween::RotateLocal(*sprCard, static_cast<float>(a), kShakeSeconds)
               .From(static_cast<float>(-a))
               .SetStyle(engine::TweenStyle::Loop)
               .Bind(*this);
}

// Takes the server's answer to ClickPick. An answer that arrives with the panel hidden or the
// money being collected is dropped, so it can't change a round that is over.
void Panel_GamblingThanTai::ChoiGamblingThanTai(const RoundAnswer& answer) {
    if (!node().ActiveInHierarchy() || Collecting()) {
        engine::log::Warn("colour-and-suit gamble: an answer came while no round was open; dropped");
        return;
    }
    const auto& p = answer.parameters;
    if (lblIDVanChoi) lblIDVanChoi->SetText("#" + std::to_string(p.GetLong(kIDVan)));
    const uint8_t state = p.GetByte(kTrangThai);
    if (state == kKhongDuTien) {
        // The stake was not played: it stays in hand, and closing gives it back.
        core::Tool::SetMessage(Localization::Get("khongducoin"), kRefusalSeconds);
        ShowIfThere(btnRutTien, false);
        ShowIfThere(btnDong, true);
        return;
    }
    if (state != kOk) return;
    const uint8_t result = p.GetByte(kKetQua);
    const int64_t amount = p.GetLong(kSoTien);
    sogoldthang = amount;
    // The new amount is recorded ahead of the animation, which takes seconds and shows it late.
    SetInHand(amount);
    StartRoutine(RevealResult(result, amount));
    SoTienCuoc = amount;
}

// Plays the result on a fixed clock. The card straightens at once, the flip starts at 0.5 seconds
// and the badge at 1.5. The badge's three tweens take 0.7 + 0.75 + 0.35 = 1.8 seconds, so the
// money starts counting at about 3.3. At 4.5 the result joins the history and the table is reset.
engine::Routine Panel_GamblingThanTai::RevealResult(uint8_t result, int64_t amount) {
    const std::string face = FaceOf(result);
    if (face == kBack)
        engine::log::Warn("colour-and-suit gamble: drawn result {} is no card; shown as its back",
                          static_cast<int>(result));
    // The shaking has to end first, or two tweens would drive the card's rotation at once.
    rung.Kill();
    if (sprCard) {
        cardTurn_.Complete();
        cardTurn_ = engine::Tween::RotateLocal(*sprCard, 0, kCardTurnSeconds).Bind(*this);
    }
    co_await engine::Wait(0.5);
    StartRoutine(FlipCard(true, face, kFlipSeconds, 0));
    co_await engine::Wait(1);
    if (goThangThua) {
        const bool won = amount > 0;
        if (auto* sprite = goThangThua->GetComponent<ui::Sprite>()) {
            sprite->SetSpriteName(won ? "thang" : "thua");
            sprite->MakePixelPerfect();
        }
        core::SoundController::PlaySound(won ? "Win" : "Lost");
        goThangThua->SetActive(true);
        goThangThua->localScale = {0, 0, 0};
        engine::Node* badge = goThangThua;
        engine::Tween::Scale(*badge, {1, 1, 1}, kBadgeGrowSeconds)
            .Bind(*this)
            .OnComplete([this, badge, amount] {
                engine::Tween::MoveLocal(*badge, kBadgeTop, kBadgeRiseSeconds)
                    .Bind(*this)
                    .OnComplete([this, badge, amount] {
                        engine::Tween::Scale(*badge, {0, 0, 0}, kBadgeShrinkSeconds)
                            .Bind(*this)
                            .OnComplete([this, badge, amount] {
                                badge->SetActive(false);
                                TweenMoneyTo(amount);
                            });
                    });
            });
    } else {
        // The count normally starts when the badge's last tween completes; without a badge it has
        // to be started here.
        TweenMoneyTo(amount);
    }
    co_await engine::Wait(3);
    AddHistory(face);
    StartRoutine(FlipCard(false, kBack, kFlipSeconds, 0));
    ResetRound();
    Money(lblTienX2, 2 * amount);
    Money(lblTienX4, 4 * amount);
    // These lines follow ResetRound because it switches the choices back on. With 1000 in hand the
    // player may collect or pick again; with 0 the close button is what remains.
    ShowIfThere(btnRutTien, amount > 0);
    ShowIfThere(btnDong, amount <= 0);
    if (amount <= 0) EnableChoiceButtons(false);
}

// Imitates a turn by squeezing the card to zero width, changing the sprite while nothing of it can
// be seen, and widening it again, so a flip lasts twice the duration. The name is taken by value
// because it is needed after the waits, when the caller's string may be gone.
engine::Routine Panel_GamblingThanTai::FlipCard(bool open, std::string name, double duration, double delay) {
    if (delay > 0) co_await engine::Wait(delay);
    core::SoundController::PlaySound("latbai");
    if (!sprCard) co_return;
    sprCard->localScale = {1, 1, 1};
    cardScale_ = engine::Tween::Scale(*sprCard, {0, 1, 1}, duration).Bind(*this);
    co_await engine::Wait(duration);
    CardSprite(open ? name : kBack);
    sprCard->localScale = {0, 1, 1};
    cardScale_ = engine::Tween::Scale(*sprCard, {1, 1, 1}, duration).Bind(*this);
}

// Each step stores its value in tweenMoney, so a count that cuts off another goes on from the
// figure on screen: stopped at 700 on the way to 1000, the next one starts at 700.
void Panel_GamblingThanTai::TweenMoneyTo(int64_t target) {
    money_.Kill();
    money_ = engine::Tween::Int64(tweenMoney, target, kMoneySeconds, [this](int64_t v) {
                 tweenMoney = v;
                 Money(lblTien, v);
             }).Bind(*this);
}

void Panel_GamblingThanTai::AddHistory(const std::string& face) {
    if (!ListLichSu || !itemLichSu) return;
    engine::Node* entry = engine::Clone(*itemLichSu, *ListLichSu);
    if (!entry) return;
    entry->SetActive(true);
    if (auto* sprite = entry->GetComponent<ui::Sprite>()) sprite->SetSpriteName(face);
    const size_t n = ListLichSu->ChildCount();
    // Moves the marker to the newest entry: with four entries, the one at index 3 has it on and
    // the others have it off.
    for (size_t i = 0; i < n; ++i)
        if (engine::Node* marker = ListLichSu->Child(i)->Child(0)) marker->SetActive(i + 1 == n);
    if (auto* grid = ListLichSu->GetComponent<ui::Layout>()) grid->Reposition();
}

void Panel_GamblingThanTai::ClickRutTien() {
    Collect(Content, goNhanTien);
}

// Binds first, so that Content and goNhanTien are looked up even if nothing has opened the panel
// before.
void Panel_GamblingThanTai::Close() {
    Bind();
    rung.Kill();
    CloseRound(Content, goNhanTien);
}

}  // namespace slots
