/*
 * Shows one Lieng seat's cards and hand kind on top of what the poker seat already does. The seat
 * looks up its own parts by name once, and the methods that touch them start with that lookup, so
 * they work before Awake too. Full-size cards go into the seat's card views by index, as a fan for
 * the own seat and as a row measured from vitribaidautien for others, and the kind plate is placed
 * from the same anchor. That anchor must therefore be set before cards or a kind are shown.
 */
#include "games/lieng/LiengPlayer.h"

#include "core/records/Class_LaBai.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "table/CardScript.h"
#include "table/TableParts.h"

namespace lieng {

using table::parts::Show;

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr float kThirdSmallCard = 40;
// The own fan: where each card stands and how far it is turned.
struct FanCard {
    engine::Vec3 at;
    float degrees;
};
constexpr FanCard kFan[] = {{{-115, 9, 0}, 20}, {{-90, 17, 0}, 5}, {{-65, 11, 0}, -14}};
}  // namespace

const poker::PokerSeatStyle& LiengSeatStyle() {
    // Built on the first call and kept for the whole run, so the reference handed to the poker
    // seat stays valid.
    static const poker::PokerSeatStyle style = [] {
        poker::PokerSeatStyle s;
        // Above the own name, left of the fan of full-size cards that rises over the name's right end.
        s.ownBetPanel = {-10, 95, 0};
        s.ownBetPanelPlaying = {-10, 95, 0};
        s.watcherBetPanel = {90, 110, 0};
        s.watcherSeat = {-65, -185, 0};
        s.buyInFactors = &core::ClientConfig::liengConfig;
        s.cardViews = 3;
        // Far enough right that the fan leaves the own name in sight.
        s.ownCardsArea = engine::Vec3{250, 5, 0};
        return s;
    }();
    return style;
}

LiengPlayer::LiengPlayer() : poker::PokerPlayer(LiengSeatStyle()) {}

// The copy constructor passes just the poker part on, so the copy starts with null part pointers
// and liengPartsFound_ false and looks the parts up under its own node, not the source's.
std::unique_ptr<engine::Component> LiengPlayer::Clone() const {
    return std::unique_ptr<engine::Component>(new LiengPlayer(*this));
}

void LiengPlayer::Awake() {
    poker::PokerPlayer::Awake();
    FindLiengParts();
}

void LiengPlayer::FindLiengParts() {
    if (liengPartsFound_) return;
    // Set before the lookups: a part that is missing now stays null and is not searched for again.
    liengPartsFound_ = true;
    Bainho3 = table::parts::Find<ui::Sprite>(node(), "Bainho3");
    lblDiem = table::parts::Find<ui::Label>(node(), "lblDiem");
    nendiem = table::parts::Find<ui::Sprite>(node(), "nendiem");
}

void LiengPlayer::PrepareLayout() {
    FindLiengParts();
    Show(sprBoBai, false);
    if (lblDiem) {
        lblDiem->node().SetActive(false);
        lblDiem->node().localPosition = kKindRest;
        lblDiem->node().depth = 16;
    }
    if (nendiem) nendiem->node().depth = 15;
}

void LiengPlayer::ResetAll() {
    FindLiengParts();
    HideWinMoney();
    Active_PanelBet(false);
    ActiveEffect(false);
    ChangeColorAvatar(false);
    Show(labai, false);
    ListCards.clear();
    if (lblDiem) lblDiem->node().SetActive(false);
    Show(sprBoBai, false);
}

void LiengPlayer::Active3LaBaiNho(bool visible) {
    FindLiengParts();
    Active2BackCards(visible);
    // The sprite name is set on each call, so the third card is a back whatever it showed before.
    if (Bainho3) Bainho3->SetSpriteName("Back");
    ActiveBaiNho3(visible);
}

void LiengPlayer::ActiveBaiNho3(bool visible) {
    FindLiengParts();
    if (!Bainho3) return;
    Bainho3->node().localPosition = {kThirdSmallCard, 0, 0};
    Bainho3->node().SetActive(visible);
}

void LiengPlayer::HienThiBai(const std::vector<int32_t>& cards, int /*flag*/) {
    ClearCards();
    const bool mine = IsMine();
    // Cards beyond the number of card views are dropped without a message.
    for (size_t i = 0; i < cards.size() && i < ListCardItems.size(); ++i) {
        core::Class_LaBai record(GameId, cards[i], static_cast<int>(i));
        ListCards.push_back(record);
        table::CardScript* view = ListCardItems[i];
        engine::Node& n = view->node();
        view->ResetAll();
        n.SetActive(true);
        // Other seats' cards are upright, scaled to 0.8 and 30 apart: with vitribaidautien at x
        // 110 they stand at 110, 140 and 170.
        if (mine && i < std::size(kFan)) {
            n.localPosition = kFan[i].at;
            n.localRotation = kFan[i].degrees;
            n.localScale = engine::Vec3::One();
        } else {
            n.localPosition = {vitribaidautien.x + kOtherCardStep * static_cast<float>(i), vitribaidautien.y,
                               0};
            n.localRotation = 0;
            n.localScale = {kOtherCardScale, kOtherCardScale, 1};
        }
        view->SetCard(record.SpriteName(), true, nullptr, n.WorldPosition());
        // Depths run 10, 11, 12 for three cards, below the plate (15) and the kind label (16).
        view->ThietLapDepth(static_cast<int>(i) + 10);
    }
}

void LiengPlayer::SetKieuBai(int32_t kind) {
    FindLiengParts();
    if (!lblDiem) return;
    if (kind == -1) {
        lblDiem->node().SetActive(false);
        return;
    }
    // Kinds below 10 are plain points: 9 is white on the dark plate, 10 is yellow on the gold one.
    const bool points = kind < kKindAnh;
    lblDiem->SetText(StringKieuBaiLieng(kind));
    lblDiem->SetColor(points ? kWhite : PokerPlayer::kYellow);
    if (nendiem) nendiem->SetSpriteName(points ? "nendiemdenksao" : "nendiemvangksao");
    lblDiem->node().localPosition = IsMine() ? kOwnKind
                                             : engine::Vec3{vitribaidautien.x + kOtherKindOffset.x,
                                                            vitribaidautien.y + kOtherKindOffset.y, 0};
    lblDiem->node().SetActive(true);
}

std::string LiengPlayer::StringKieuBaiLieng(int32_t kind) {
    switch (kind) {
        case 10:
            return ui::Localization::Get("Anh");
        case 11:
            return ui::Localization::Get("Lieng");
        case 12:
            return ui::Localization::Get("Sap");
        default:
            // Any number but 10 to 12 lands here and is put into the points text as it is.
            return ui::Localization::FormatArgs(ui::Localization::Get("Diem"), {std::to_string(kind)});
    }
}

}  // namespace lieng
