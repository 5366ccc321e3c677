/*
 * Runs one round of a pick-a-card reward, from the deal to the credit. Awake binds the scene nodes
 * and SetRuong lays the cards out; a click stores the card's index, takes a ticket and sends the
 * request, and MoThuongNgay turns the answer into the reveal. Two routines carry the rest:
 * RevealOthers ends by showing the claim button, and ClaimRoutine plays the flight, credits the
 * prize and closes. `revealed_` admits one answer, and `credited_` lets several paths call
 * CreditWon while the prize is added once.
 */
#include "services/rewards/Popup_MoThuongNgay.h"

#include <algorithm>
#include <random>
#include <string>

#include "core/app/SoundController.h"
#include "core/app/Tool.h"
#include "core/widgets/SkeletonAnimation.h"
#include "core/widgets/ToolTranform.h"
#include "net/send/SendToServer.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "services/rewards/PhanThuongHomQua.h"

namespace rewards {

namespace {
constexpr const char* kUp = "la bai up (loop)";
constexpr const char* kLat = "lat bai";
// Zero width at full height: a picture grown from here to One widens sideways, like a card being
// turned.
const engine::Vec3 kFlat{0, 1, 0};

void Show(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
// Passes a missing component on as a null node, which Show and Grow ignore.
template <class T>
engine::Node* NodeOf(T* component) {
    return component ? &component->node() : nullptr;
}
void Play(core::SkeletonAnimation* animation, const char* name, bool loop, float timeScale = 1) {
    if (!animation) return;
    animation->timeScale = timeScale;
    animation->Play(name, loop);
}
// The face-down cards breathe out of step with each other.
float RandomTimeScale() {
    // Seeded on the first call and then kept, so the cards of one deal draw successive values from
    // one sequence.
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.2f, 1.f)(random);
}
// Sets the scale to `from` and grows it to `to` once the delay is over.
void Grow(engine::Node* node, engine::Vec3 from, engine::Vec3 to, float seconds, float delay = 0) {
    if (node) core::ToolTranform::ScaleObject(*node, from, to, seconds, delay);
}
}  // namespace

void Popup_MoThuongNgay::Register() {
    engine::ComponentFactory::Register<Popup_MoThuongNgay>("Popup_MoThuongNgay");
}

void Popup_MoThuongNgay::Awake() {
    const engine::Node& self = node();
    // Each lookup is pushed whether or not it found its child, so index i names the same card in
    // all four lists.
    for (int i = 0; i < kSoThe; ++i) {
        const std::string card = "GoContent/the" + std::to_string(i);
        goItems.push_back(engine::RequireChild<core::SkeletonAnimation>(self, card, "SkeletonAnimation"));
        listSprKTrung.push_back(engine::RequireChild<ui::Sprite>(self, card + "/sprKTrung", "Sprite"));
        ListLblKTrung.push_back(
            engine::RequireChild<ui::Label>(self, card + "/sprKTrung/lblKTrung", "Label"));
        auto* button = engine::RequireChild<ui::Button>(self, card, "Button");
        if (button) button->onClick.Add([this, i] { ClickMoThe(i); });
        cards_.push_back(button);
    }
    goItemsTrung =
        engine::RequireChild<core::SkeletonAnimation>(self, "GoContent/goItemsTrung", "SkeletonAnimation");
    sprVatPham = engine::RequireChild<ui::Sprite>(self, "GoContent/sprVatPham", "Sprite");
    lblItemsName = engine::RequireChild<ui::Label>(self, "GoContent/sprVatPham/lblItemsName", "Label");
    panelVatPhamKTrung = engine::RequireNode(self, "GoContent/panelVatPhamKTrung");
    GoContent = engine::RequireNode(self, "GoContent");
    lblHuongDan = engine::RequireNode(self, "lblHuongDan");
    sprThuongNgay = engine::RequireNode(self, "sprThuongNgay");
    btnClaim = engine::RequireNode(self, "btnClaim");
    if (auto* claim = engine::RequireChild<ui::Button>(self, "btnClaim", "Button"))
        claim->onClick.Add([this] { ClickClaim(); });
    if (auto* close = engine::RequireChild<ui::Button>(self, "btnClose", "Button"))
        close->onClick.Add([this] { Close(); });
}

void Popup_MoThuongNgay::SetRuong(int id) {
    idRuong = id;
    Show(panelVatPhamKTrung, false);
    Show(NodeOf(goItemsTrung), false);
    if (engine::Node* won = NodeOf(sprVatPham)) {
        won->localScale = kFlat;
        won->SetActive(false);
    }
    for (auto* card : goItems) Play(card, kUp, true, RandomTimeScale());
    for (auto* picture : listSprKTrung) {
        if (engine::Node* n = NodeOf(picture)) {
            n->localScale = kFlat;
            n->SetActive(false);
        }
    }
    // Stays hidden until RevealOthers has finished, so a claim cannot start before the other cards
    // are turned.
    Show(btnClaim, false);
    Show(lblHuongDan, true);
    Show(GoContent, true);
}

// The index is stored before the request goes out because MoThuongNgay uses it to find the picked
// card. Locking afterwards keeps a second pick from overwriting it while the answer is on its way.
void Popup_MoThuongNgay::ClickMoThe(int card) {
    idmo = card;
    ticket_ = core::NextMoHomTicket();
    net::SendToServer::MoRuongThuong(idRuong);
    LockCards();
}

void Popup_MoThuongNgay::LockCards() {
    TouchCards(false);
}

void Popup_MoThuongNgay::UnlockCards() {
    if (!revealed_) TouchCards(true);
}

// `cards_` keeps its nine entries when the reveal shortens the other lists, so its indexes remain
// table positions.
void Popup_MoThuongNgay::TouchCards(bool on) {
    for (auto* card : cards_)
        if (card) card->SetColliderEnabled(on);
}

void Popup_MoThuongNgay::MoThuongNgay(const core::Response& response) {
    // Cleared whatever the answer holds: this popup has stopped waiting, and a new pick takes a
    // new ticket.
    ticket_ = 0;
    const linklib::Params& p = response.parameters;
    // An answer that cannot be read opens nothing: the cards take a pick again, which asks again.
    const bool readable = p.TryGet<bool>(2).has_value();
    // When DuocMo says no, only an answer whose key 2 is missing or not a bool gives the cards
    // back; after a readable one they stay locked.
    if (!DuocMo(p, "daily reward", "bankhongduocmothuong")) {
        if (!readable) UnlockCards();
        return;
    }
    const auto kinds = p.TryGet<linklib::Bytes>(3);
    const auto amounts = p.TryGet<std::vector<int64_t>>(4);
    const auto otherKinds = p.TryGet<linklib::Bytes>(5);
    const auto otherAmounts = p.TryGet<std::vector<int64_t>>(6);
    // Keys 3 and 4 need at least one entry, since element 0 of each is the won prize. Keys 5 and 6
    // may be empty: RevealOthers then turns nothing and goes on to the claim button.
    if (!kinds || !amounts || kinds->empty() || amounts->empty() || !otherKinds || !otherAmounts) {
        engine::log::Warn("daily reward: keys 3 to 6 are not two byte and two integer arrays; dropped");
        UnlockCards();
        return;
    }
    // Bounds the indexing and the three erases below. Before the reveal the lists hold nine cards,
    // so 0 to 8 pass; after it they are one shorter, and a further answer is dropped.
    if (revealed_ || idmo < 0 || idmo >= static_cast<int>(goItems.size())) {
        engine::log::Warn("daily reward: an answer for no picked card ({}); dropped", idmo);
        return;
    }
    // From here UnlockCards does nothing and CreditWon is allowed to add the prize.
    revealed_ = true;
    Show(lblHuongDan, false);
    Show(panelVatPhamKTrung, true);
    Show(NodeOf(goItemsTrung), true);
    Show(NodeOf(sprVatPham), true);
    if (engine::Node* picked = NodeOf(goItems[idmo])) {
        // The flipping card and the prize picture take the picked card's world position, so they
        // appear in its place as it is hidden.
        const engine::Vec3 at = picked->WorldPosition();
        if (engine::Node* n = NodeOf(goItemsTrung)) n->SetWorldPosition(at);
        if (engine::Node* n = NodeOf(sprVatPham)) n->SetWorldPosition(at);
        picked->SetActive(false);
    }
    Play(goItemsTrung, kLat, false);
    ShowWonPrize((*kinds)[0], (*amounts)[0]);
    core::SoundController::PlaySound("NhacMoThe");
    // The picture waits 0.4 s at zero width while the flip plays, then widens over the next 0.4 s.
    Grow(NodeOf(sprVatPham), kFlat, engine::Vec3::One(), 0.4f, 0.4f);
    // With card 3 picked, cards 4 to 8 move down to 3 to 7, so the answer's other prize 3 lands on
    // table card 4. This follows the last use of `goItems[idmo]` and precedes RevealOthers, which
    // counts the cards left.
    goItems.erase(goItems.begin() + idmo);
    listSprKTrung.erase(listSprKTrung.begin() + idmo);
    ListLblKTrung.erase(ListLblKTrung.begin() + idmo);
    StartRoutine(RevealOthers(*otherKinds, *otherAmounts));
    core::Tool::LogEvent("DailyBonus_2");
}

void Popup_MoThuongNgay::ShowWonPrize(uint8_t kind, int64_t amount) {
    PhanThuongTrung = kind;
    GiaTriTrung = amount;
    HienPhanThuong(sprVatPham, lblItemsName, kind, amount);
}

void Popup_MoThuongNgay::ShowOtherPrize(size_t card, uint8_t kind, int64_t amount) {
    if (card >= listSprKTrung.size()) return;
    HienPhanThuong(listSprKTrung[card], ListLblKTrung[card], kind, amount);
}

// The arrays are taken by value: the routine goes on after MoThuongNgay has returned and its
// decoded answer is gone.
engine::Routine Popup_MoThuongNgay::RevealOthers(std::vector<uint8_t> kinds, std::vector<int64_t> amounts) {
    co_await engine::Wait(0.5);
    // The shortest list decides: 8 kinds, 7 amounts and 8 cards turn 7 cards. The eighth stays
    // face down, but the claim button still appears and ClaimRoutine shrinks that card with the
    // rest.
    const size_t n = std::min({kinds.size(), amounts.size(), goItems.size()});
    if (kinds.size() != n || amounts.size() != n)
        engine::log::Warn("daily reward: {} other kinds and {} amounts for {} cards; {} shown", kinds.size(),
                          amounts.size(), goItems.size(), n);
    // With eight cards the last one turns at 0.5 + 7 × 0.3 = 2.6 s, and the button follows at 2.9
    // s.
    for (size_t i = 0; i < n; ++i) {
        core::SoundController::PlaySound("NhacMoThe");
        Show(NodeOf(listSprKTrung[i]), true);
        Play(goItems[i], kLat, false);
        ShowOtherPrize(i, kinds[i], amounts[i]);
        Grow(NodeOf(listSprKTrung[i]), kFlat, engine::Vec3::One(), 0.4f, 0.4f);
        co_await engine::Wait(0.3);
    }
    Show(btnClaim, true);
}

void Popup_MoThuongNgay::ClickClaim() {
    core::Tool::LogEvent("DailyBonus_3");
    Show(lblHuongDan, false);
    // Hiding the button keeps a second click from starting another ClaimRoutine.
    Show(btnClaim, false);
    StartRoutine(ClaimRoutine());
}

engine::Routine Popup_MoThuongNgay::ClaimRoutine() {
    const engine::Vec3 zero{0, 0, 0};
    // The cards shrink one at a time, so eight of them take 2 s before the won prize moves.
    for (size_t i = 0; i < goItems.size(); ++i) {
        core::SoundController::PlaySound("latbai");
        for (engine::Node* n : {NodeOf(listSprKTrung[i]), NodeOf(goItems[i])})
            if (n) Grow(n, n->localScale, zero, 0.25f);
        co_await engine::Wait(0.25);
    }
    core::SoundController::PlaySound("NhacMoThe");
    engine::Node* won = NodeOf(sprVatPham);
    engine::Node* flip = NodeOf(goItemsTrung);
    if (won) {
        core::ToolTranform::TweenObjectPosSecene(*won, won->WorldPosition(), zero, 1);
        Grow(won, won->localScale, {1.5f, 1.5f, 1}, 1);
    }
    if (flip) {
        Grow(flip, flip->localScale, {200, 200, 200}, 1);
        core::ToolTranform::TweenObjectPosSecene(*flip, flip->WorldPosition(), zero, 1);
    }
    co_await engine::Wait(1.5);
    core::SoundController::PlaySound("NhacNhanThuong");
    const auto kind = static_cast<PhanThuongHomQua>(PhanThuongTrung);
    if (kind == PhanThuongHomQua::Xu || kind == PhanThuongHomQua::LuotQuayVQMM) {
        // The claim button is hidden by now, but its node still gives the place to fly to.
        const engine::Vec3 button = btnClaim ? btnClaim->WorldPosition() : zero;
        if (won) {
            // The tween's callback holds a Ref and tests it, so it does not depend on the popup
            // still being there when the flight ends.
            auto arrive = [self = engine::Ref<Popup_MoThuongNgay>(this), kind] {
                if (auto* popup = self.Get()) {
                    if (kind == PhanThuongHomQua::Xu)
                        popup->AddWonGold();
                    else
                        popup->AddWonWheelTurns();
                }
            };
            core::ToolTranform::TweenObjectPosSecene(*won, won->WorldPosition(), button, 1, arrive);
            // Gold shrinks away to nothing on arrival, while wheel turns remain visible at 0.3 of
            // full size until the popup closes.
            const float end = kind == PhanThuongHomQua::Xu ? 0.f : 0.3f;
            Grow(won, won->localScale, {end, end, end}, 1);
        }
        if (flip) {
            Grow(flip, flip->localScale, zero, 1);
            core::ToolTranform::TweenObjectPosSecene(*flip, flip->WorldPosition(), button, 1);
        }
    } else {
        CreditWon();
    }
    co_await engine::Wait(1);
    // The flight and the wait end together: the prize must be in before the popup goes.
    CreditWon();
    Show(won, false);
    Close();
}

void Popup_MoThuongNgay::AddWonGold() {
    CreditWon();
}

void Popup_MoThuongNgay::AddWonWheelTurns() {
    CreditWon();
}

// Reached from the flight's arrival, the end of ClaimRoutine and OnDisable; the first call after a
// reveal adds the prize and the later ones return. Before a reveal there is no prize to add.
void Popup_MoThuongNgay::CreditWon() {
    if (credited_ || !revealed_) return;
    credited_ = true;
    CongPhanThuong(PhanThuongTrung, GiaTriTrung);
}

// Only deactivates the node; the last credit and the destruction are left to OnDisable.
void Popup_MoThuongNgay::Close() {
    node().SetActive(false);
}

void Popup_MoThuongNgay::OnDisable() {
    // A prize the server has granted is the player's even when the popup is closed before its claim.
    CreditWon();
    node().Destroy();
}

}  // namespace rewards
