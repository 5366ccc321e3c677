/*
 * Draws a box bonus whose outcome the server decides: a tap sends the box index, and the box opens
 * when the answer arrives. SetupGame starts a fresh round and ReconnectGame rebuilds a running
 * one; both bind, clear the boxes and then show the panel. ResponseOpenBonusMonkeyKing updates the
 * counts at once and hands the drawing, and the closing steps of the last answer, to the coroutine
 * FlyPrize. The sign of a content tells its kind throughout: above zero it is gold, otherwise its
 * negation is a number of extra openings.
 */
#include "slots/features/Panel_BonusMonkeyKing.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/app/Tool.h"
#include "core/format/Saturating.h"
#include "core/format/ToolFormat.h"
#include "core/widgets/SkeletonAnimation.h"
#include "net/send/SendToServer.h"
#include "platform/engine/Audio.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "slots/machine/SlotAnimations.h"

namespace slots {

using core::ToolFormat;

namespace {
// Handed to Fly and also used as FlyPrize's first wait, so a change moves the flight and the
// closing steps together.
constexpr double kBeforeFlight = 1;
constexpr double kBeforeReveal = 1;
constexpr double kAfterReveal = 5;
const engine::Vec3 kAboveBox{0, 0.2f, 0};
const engine::Color kOpenedGrey{0.5f, 0.5f, 0.5f, 1};

// Follows the first child `depth` times and gives null as soon as a step is missing. Depth 2 from
// a box goes through its content object to the label below that.
ui::Label* FirstLabelBelow(engine::Node* node, int depth) {
    for (int i = 0; node && i < depth; ++i) node = node->Child(0);
    return node ? node->GetComponent<ui::Label>() : nullptr;
}
}  // namespace

std::unique_ptr<engine::Component> Panel_BonusMonkeyKing::Clone() const {
    return CloneAs<Panel_BonusMonkeyKing>();
}

// Parts that are not found leave null behind, so the other methods test each one before use. The
// click handlers are added here, and a second run on the same panel would send two requests for
// one tap.
void Panel_BonusMonkeyKing::BindOwn() {
    const engine::Node& self = node();
    ListAni = self.FindDeep("ListAni");
    gothemluot = self.FindDeep("gothemluot");
    aniBGBuoc1 = self.FindDeep("aniBGBuoc1");
    aniBGBuoc3 = self.FindDeep("aniBGBuoc3");
    lblSoLuot = BonusPart<ui::Label>(self, "lblSoLuot");
    lblHeSo = BonusPart<ui::Label>(self, "lblHeSo");
    lblHeSoBuoc2 = BonusPart<ui::Label>(self, "lblHeSoBuoc2");
    moneySound = BonusSound(self, "moneySound");
    specialSound = BonusSound(self, "specialSound");
    // The number in the name is the array index and also what the server gets: a tap on item7
    // sends 7, and Box(7) finds that node again when the answer comes.
    for (size_t i = 0; i < kBoxes; ++i) {
        ListItemBonus[i] = self.FindDeep(fmt::format("item{}", i));
        if (auto* button = BonusPart<ui::Button>(self, fmt::format("item{}", i)))
            button->onClick.Add([this, i] { ClickMoHom(static_cast<int32_t>(i)); });
    }
    if (auto* info = BonusPart<ui::Button>(self, "btnInfo")) info->onClick.Add([this] { OpenInfoAgain(); });
}

// Null means either an index off the board or an item that was not found. The negative test comes
// before the cast, which would turn -1 into a huge index.
engine::Node* Panel_BonusMonkeyKing::Box(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= kBoxes) return nullptr;
    return ListItemBonus[static_cast<size_t>(index)];
}

// Nothing changes on screen here; the box and the turn counter wait for the answer.
void Panel_BonusMonkeyKing::ClickMoHom(int32_t index) {
    // The server answers an opening beyond the allowed number or a repeated tap.
    net::SendToServer::MoHomBonusTayDuKy(index);
}

void Panel_BonusMonkeyKing::OpenInfoAgain() {
    if (aniBGBuoc1) RestartEffect(aniBGBuoc1);
}

// The used openings come first: a new round shows "0/4".
void Panel_BonusMonkeyKing::ShowTurns(int32_t used, int32_t allowed) {
    if (lblSoLuot) lblSoLuot->SetText(fmt::format("{}/{}", used, allowed));
}

void Panel_BonusMonkeyKing::ShowMultiplier() {
    const std::string text = fmt::format("x{}", heSo);
    if (lblHeSo) lblHeSo->SetText(text);
    if (lblHeSoBuoc2) lblHeSoBuoc2->SetText(text);
}

// Undoes what Open did to the boxes: white again, content hidden. An old amount may remain in the
// hidden label until Open writes a new one.
void Panel_BonusMonkeyKing::ResetItem() {
    for (engine::Node* box : ListItemBonus) {
        if (!box) continue;
        if (auto* sprite = box->GetComponent<ui::Sprite>()) sprite->SetColor(engine::Color{1, 1, 1, 1});
        ShowIfThere(box->Child(0), false);
    }
}

void Panel_BonusMonkeyKing::SetupGame(int32_t multiplier) {
    Bind();
    NewRound();
    heSo = multiplier;
    ShowMultiplier();
    ShowIfThere(goNhanTien, false);
    ShowIfThere(buoc1, true);
    ShowIfThere(BtnBatDau, true);
    ShowIfThere(BtnQuayLaiGame, false);
    ShowIfThere(mask, true);
    ShowIfThere(buoc2, false);
    ShowIfThere(buoc3, false);
    // The running total, the counted figure and the label go back to zero together, so that they
    // agree before the first prize lands.
    tweenMoney = 0;
    sogoldmo = 0;
    if (lblTienThang) lblTienThang->SetText("0");
    soluotmo = kFirstOpenings;
    luothientai = 0;
    ketthucgame = false;
    ShowTurns(luothientai, soluotmo);
    ShowIfThere(gothemluot, false);
    // Flights of this panel end with AfterFlight::Hide, so finished flyers can still hang below
    // ListAni and are cleared before the new round.
    if (ListAni) core::Tool::DestroyAllChild(*ListAni);
    ResetItem();
    ShowPanel();
    if (aniBGBuoc1) RestartEffect(aniBGBuoc1);
}

// Draws an opened box without touching totals or turns, which lets the live answer, the closing
// reveal and the reconnect share it. Gold is written inside the box itself; extra openings use the
// one gothemluot effect.
void Panel_BonusMonkeyKing::Open(engine::Node& box, int64_t content) {
    if (auto* sprite = box.GetComponent<ui::Sprite>()) sprite->SetColor(kOpenedGrey);
    if (content > 0) {
        ShowIfThere(box.Child(0), true);
        if (ui::Label* label = FirstLabelBelow(&box, 2)) label->SetText(ToolFormat::Format_Money(content));
        return;
    }
    // One effect for the extra openings: a later such box moves it.
    if (!gothemluot) return;
    gothemluot->SetWorldPosition(box.WorldPosition() + kAboveBox);
    RestartEffect(gothemluot);
    // A content of -2 reads "+2" with its unit. The negation saturates because the lowest 64-bit
    // value has no positive counterpart.
    if (ui::Label* label = FirstLabelBelow(gothemluot, 2))
        label->SetText(fmt::format("+{} {}", core::SaturatingNeg(content),
                                   ToolFormat::CountUnit("luot", core::SaturatingNeg(content))));
}

// A refused answer returns before the gold or the turns change.
void Panel_BonusMonkeyKing::ResponseOpenBonusMonkeyKing(const RoundAnswer& answer) {
    Bind();
    const linklib::Params& p = answer.parameters;
    ketthucgame = p.GetBool(5);
    if (!Accepted(p.GetBool(1))) return;
    const int32_t index = p.GetInt(2);
    const int64_t content = p.GetLong(3);
    // These keys are read for the closing answer alone. For the others FlyPrize returns before it
    // would use the win amount passed to it.
    if (ketthucgame) {
        sogoldthang = p.GetLong(4);
        tongsogoldthang = p.GetLong(8);
        dsidconlai = p.GetArray<int32_t>(6);
        dsgoldconlai = p.GetArray<int64_t>(7);
        kieuWin = static_cast<core::KieuWin>(p.GetByte(9));
        ReadCollectAmount(p, 10);
    }
    const bool onBoard = Box(index) != nullptr;
    if (!onBoard) Warn(fmt::format("answer for box {}, which is not on the board; nothing opens", index));
    // The total grows before the flight starts, so the landing callback finds it up to date.
    if (onBoard && content > 0) sogoldmo = core::SaturatingAdd(sogoldmo, content);
    // An answer for a box off the board still counts as a used opening, and FlyPrize still runs,
    // so such an answer can end the round.
    luothientai += 1;
    ShowTurns(luothientai, soluotmo);
    hieuungmo = StartRoutine(FlyPrize(index, content, ketthucgame, sogoldthang));
}

// Opens the box and launches its prize, then, for the closing answer, waits, reveals the closed
// boxes and shows the summary. The flights work through callbacks and do not hold up the
// coroutine.
engine::Routine Panel_BonusMonkeyKing::FlyPrize(int32_t index, int64_t content, bool ended,
                                                int64_t goldBeforeMultiplier) {
    if (engine::Node* box = Box(index)) {
        Open(*box, content);
        if (content <= 0) {
            // Open has to run first: it writes the "+n" label on gothemluot, from which this flyer
            // is made.
            engine::Node* flyer = MakeFlyer(gothemluot, ListAni, box->WorldPosition() + kAboveBox);
            // More openings than a 32-bit count holds are as many as it holds.
            const auto more = static_cast<int32_t>(
                std::min<int64_t>(core::SaturatingNeg(content), std::numeric_limits<int32_t>::max()));
            // The start callback holds the flyer through engine::Ref, since clearing ListAni for a
            // new round can destroy the node before the callback runs.
            Fly(
                flyer, lblSoLuot ? lblSoLuot->node().WorldPosition() : engine::Vec3{}, kBeforeFlight,
                AfterFlight::Hide,
                [this, flyer = engine::Ref<engine::Node>(flyer)] {
                    PlayIfThere(specialSound);
                    RestartEffect(flyer.Get());
                },
                [this, more] {
                    // The allowance rises here and not with the answer. With four openings and a
                    // first box of -2, the counter shows "1/4" and then "1/6".
                    soluotmo = core::SaturatingAdd(soluotmo, more);
                    ShowTurns(luothientai, soluotmo);
                });
        } else {
            engine::Node* flyer = MakeFlyer(tienDiChuyen, ListAni, box->WorldPosition());
            if (auto* label = flyer ? flyer->GetComponent<ui::Label>() : nullptr)
                label->SetText(ToolFormat::Format_Money(content));
            // sogoldmo is read when the callback runs. If boxes of 100 and 50 are answered before
            // the first lands, the first count already goes to 150.
            Fly(
                flyer, lblTienThang ? lblTienThang->node().WorldPosition() : engine::Vec3{}, kBeforeFlight,
                AfterFlight::Hide, [this] { PlayIfThere(moneySound); }, [this] { TweenMoneyTo(sogoldmo); });
        }
    }
    co_await engine::Wait(kBeforeFlight);
    if (!ended) co_return;
    // With closed boxes to show, the summary comes after waits of 1, 1 and 5; with an empty list
    // the reveal and its wait drop out, leaving 1 and 5.
    if (!dsidconlai.empty()) {
        co_await engine::Wait(kBeforeReveal);
        WalkIds("closed boxes", dsidconlai.size(), {dsgoldconlai.size()}, [this](size_t i) {
            if (engine::Node* closed = Box(dsidconlai[i]))
                Open(*closed, dsgoldconlai[i]);
            else
                Warn(fmt::format("closed box {} is not on the board", dsidconlai[i]));
        });
    }
    co_await engine::Wait(kAfterReveal);
    // The extra openings' effect lies outside the box screen: left shown, it would stand over the summary.
    ShowIfThere(gothemluot, false);
    ShowSummary(goldBeforeMultiplier);
    ShowIfThere(buoc1, false);
    if (aniBGBuoc3) RestartEffect(aniBGBuoc3);
}

// Goes straight to the box screen, without the opening screen that SetupGame shows. Gold,
// multiplier and both turn counts are taken from the answer as they stand.
void Panel_BonusMonkeyKing::ReconnectGame(const RoundAnswer& answer) {
    Bind();
    NewRound();
    const linklib::Params& p = answer.parameters;
    const auto opened = p.GetArray<int32_t>(2);
    const auto contents = p.GetArray<int64_t>(3);
    sogoldmo = p.GetLong(4);
    heSo = p.GetInt(5);
    soluotmo = p.GetInt(6);
    luothientai = p.GetInt(7);
    ketthucgame = false;
    ShowMultiplier();
    ShowTurns(luothientai, soluotmo);
    ShowIfThere(goNhanTien, false);
    ShowIfThere(buoc1, false);
    ShowIfThere(mask, true);
    ShowIfThere(buoc2, true);
    ShowIfThere(buoc3, false);
    if (ListAni) core::Tool::DestroyAllChild(*ListAni);
    // Must come before the opened boxes are drawn below, or it would close them again.
    ResetItem();
    ShowPanel();
    // Open only draws, so replaying these boxes adds nothing to the total or the turns received
    // above.
    WalkIds("opened boxes", opened.size(), {contents.size()}, [&](size_t i) {
        if (engine::Node* box = Box(opened[i]))
            Open(*box, contents[i]);
        else
            Warn(fmt::format("opened box {} is not on the board", opened[i]));
    });
    // The counted figure starts at the total, so the label shows it at once and does not run up
    // from zero.
    tweenMoney = sogoldmo;
    if (lblTienThang) lblTienThang->SetText(ToolFormat::Format_Money(sogoldmo));
}

}  // namespace slots
