/*
 * Judges the three rows in one pass and gathers the result in a RowJudgement, keeping no state
 * between calls. Judge first types each row on its own, then tests middle against back by table
 * strength, then front against middle by type and tie rule; labels, offer and effects come last
 * because they read the types and the foul found before. The caller must hand the returned
 * remember back as the next input's remembered, or effects would play again. SapXepChiGui stands
 * apart and orders a row's ids by its hand type.
 */
#include "games/maubinh/MauBinhRowJudge.h"

#include <algorithm>

#include "games/maubinh/MauBinhRule.h"

namespace maubinh {

namespace {

using core::Class_LaBai;
using core::SoBai;
using table::KieuBaiPoker;
using table::ListLaBai;
using T = table::PokerCardType;
using Dir = core::Tool::Dir;

constexpr size_t kSlots[3] = {3, 5, 5};

// Keeps one bit per Value in a 64-bit mask. The range test must come before the shift, which is
// undefined for a negative count or one of 64 and more. With Value 7 twice, the second card finds
// bit 128 already set and the row is refused; a null card refuses it too.
bool Judgeable(const RowCards& row, size_t slots) {
    if (row.size() != slots) return false;
    uint64_t seen = 0;
    for (const auto& card : row) {
        if (!card || card->Value < 0 || card->Value > 51) return false;
        const uint64_t bit = 1ULL << card->Value;
        if (seen & bit) return false;
        seen |= bit;
    }
    return true;
}

// Dereferences every pointer unchecked, so call it only for a row that Judgeable accepted.
ListLaBai Values(const RowCards& row) {
    ListLaBai out;
    out.reserve(row.size());
    for (const auto& card : row) out.push_back(*card);
    return out;
}

// Reads five cards without a size check, so it is for a judged middle or back row, not the front.
// A smaller number is a stronger row.
int32_t Strength(const ListLaBai& row) {
    std::array<MauBinhCard, 5> cards = {MauBinhCard(row[0].Value, 0), MauBinhCard(row[1].Value, 1),
                                        MauBinhCard(row[2].Value, 2), MauBinhCard(row[3].Value, 3),
                                        MauBinhCard(row[4].Value, 4)};
    return MauBinhRule::Inst().Eval5Hand(cards);
}

bool SameSuit(const ListLaBai& row) {
    return std::all_of(row.begin(), row.end(), [&](const Class_LaBai& c) { return c.Suit == row[0].Suit; });
}

bool Holds(const ListLaBai& cards, SoBai rank) {
    return std::any_of(cards.begin(), cards.end(), [&](const Class_LaBai& c) { return c.Rank == rank; });
}

// Behind a front straight the rows are straights of any kind; behind a front flush, flushes of any kind.
bool StraightKind(T t) {
    return t == T::STRAIGHT || t == T::STRAIGHT_2 || t == T::STRAIGHT_FLUSH || t == T::STRAIGHT_FLUSH_SMALL ||
           t == T::STRAIGHT_FLUSH_BIG;
}
bool FlushKind(T t) {
    return t == T::FLUSH || t == T::STRAIGHT_FLUSH || t == T::STRAIGHT_FLUSH_SMALL ||
           t == T::STRAIGHT_FLUSH_BIG;
}

// ChiAt's middle-against-back rule for two straights or two straight flushes: the five-high one ranks just
// below the ace-high one.
bool ChiAtStraightFoul(const ListLaBai& middle, const ListLaBai& back, int32_t e1, int32_t e2) {
    // True means a foul. An ace in a straight sits either with a king (ace-high) or with a two
    // (five-high), which is how the cases are told apart. Middle A-2-3-4-5 against back 10-J-Q-K-A
    // is in order; swapped, it is a foul. With an ace in both rows and the same end, strength
    // decides.
    const bool midAce = Holds(middle, SoBai::ACE), backAce = Holds(back, SoBai::ACE);
    const bool midKing = Holds(middle, SoBai::KING), backKing = Holds(back, SoBai::KING);
    if (midAce && backAce) {
        if (backKing && !midKing) return false;
        if ((backKing && midKing) || (Holds(back, SoBai::TWO) && Holds(middle, SoBai::TWO))) return e1 < e2;
        return !backKing && midKing;
    }
    if (backAce) return false;
    // The back has no ace here, so even a five-high middle outranks it: A-2-3-4-5 in front of
    // 9-10-J-Q-K is a foul, though by plain strength it would be in order.
    if (midAce) return true;
    return e1 < e2;
}

// Compares shared pointers, not card values, so an equal card in a new object counts as not
// remembered. Order does not matter.
bool Remembers(const RowCards& remembered, const RowCards& row) {
    return std::all_of(row.begin(), row.end(), [&](const std::shared_ptr<Class_LaBai>& card) {
        return std::find(remembered.begin(), remembered.end(), card) != remembered.end();
    });
}

// Takes out, for each card given, the first card of the same Value.
ListLaBai Without(ListLaBai cards, const ListLaBai& taken) {
    for (const auto& t : taken) {
        auto it = std::find_if(cards.begin(), cards.end(),
                               [&](const Class_LaBai& c) { return c.Value == t.Value; });
        if (it != cards.end()) cards.erase(it);
    }
    return cards;
}

// Takes the cards by value, so sorting them leaves the caller's list in its own order.
void Append(std::vector<int32_t>& ids, ListLaBai cards, Dir dir) {
    KieuBaiPoker::SapXepMangBai(cards, dir);
    for (const auto& c : cards) ids.push_back(c.Value);
}

}  // namespace

std::string MauBinhRowJudge::StringPokerCardType(T type) {
    switch (type) {
        case T::HIGH_CARD:
            return "TXT_POKER_HIGH_CARD";
        case T::ONE_PAIR:
            return "TXT_POKER_ONE_PAIR";
        case T::TWO_PAIR:
            return "TXT_POKER_TWO_PAIR";
        case T::THREE_OF_KIND:
            return "TXT_POKER_THREE_OF_KIND";
        case T::STRAIGHT:
            return "TXT_POKER_STRAIGHT";
        case T::FLUSH:
            return "TXT_POKER_FLUSH";
        case T::FULL_HOUSE:
            return "TXT_POKER_FULL_HOUSE";
        case T::FOUR_OF_KIND:
            return "TXT_POKER_FOUR_OF_KIND";
        case T::FOUR_OF_KIND_A:
            return "TuQuyAt";
        case T::STRAIGHT_FLUSH:
            return "TXT_POKER_STRAIGHT_FLUSH";
        case T::STRAIGHT_FLUSH_SMALL:
            return "ThungPhaSanhNho";
        case T::STRAIGHT_FLUSH_BIG:
            return "ThungPhaSanhLon";
        default:
            return {};
    }
}

std::string MauBinhRowJudge::StringKindOfInstantWin(KieuToiTrangMauBinh kind) {
    static constexpr const char* kNames[] = {
        "BaSanh", "BaThung", "LucPheBon", "NamDoi1Sam",     "BonSam",   "DongMau1", "DongMau2",
        "BaiTo",  "BaiNho",  "BaTuQuy",   "BaSanhDongChat", "TranhAnh", "SanhRong", "RongCuon"};
    const auto k = static_cast<int32_t>(kind);
    // The test guards the index below: kind 2 reads entry 0 and kind 15 reads entry 13. The names
    // must stay in the order of the enum's numbers.
    if (k < 2 || k > 15) return {};
    return kNames[k - 2];
}

// The first card of each combination decides if the ranks differ. Otherwise both whole rows are
// sorted by Value and compared place by place over the front's length: levels 12, 8, 8 against 11,
// 8, 8 settle at the first place for the middle. Equal throughout gives true, so a full tie is no
// foul.
bool MauBinhRowJudge::SoSanhCungKieu(const ListLaBai& comboMiddle, const ListLaBai& comboFront,
                                     const ListLaBai& middle, const ListLaBai& front) {
    // The ace counts 13, above the king's 12.
    auto level = [](const Class_LaBai& c) { return c.Rank == SoBai::ACE ? 13 : static_cast<int>(c.Rank); };
    // Without a combination there is nothing to compare, and true claims no foul.
    if (comboMiddle.empty() || comboFront.empty()) return true;
    if (level(comboMiddle[0]) != level(comboFront[0])) return level(comboMiddle[0]) > level(comboFront[0]);
    ListLaBai m = middle, f = front;
    auto byValue = [](const Class_LaBai& c) { return c.Value; };
    core::Tool::Sort(m, byValue, Dir::DECENDING);
    core::Tool::Sort(f, byValue, Dir::DECENDING);
    for (size_t i = 0; i < f.size() && i < m.size(); ++i) {
        if (level(m[i]) < level(f[i])) return false;
        if (level(m[i]) > level(f[i])) return true;
    }
    return true;
}

std::vector<int32_t> MauBinhRowJudge::SapXepChiGui(const ListLaBai& cards) {
    std::vector<int32_t> ids;
    ids.reserve(cards.size());
    // Three consecutive front cards are caught before typing, so that they go out ascending like
    // the longer straights.
    if (cards.size() == 3 && KieuBaiPoker::CheckSanh3La(cards)) {
        Append(ids, cards, Dir::ASCENDING);
        return ids;
    }
    const T type = KieuBaiPoker::BestCard(cards).Type;
    if (StraightKind(type)) {
        Append(ids, cards, Dir::ASCENDING);
    } else if (type == T::FLUSH) {
        Append(ids, cards, Dir::DECENDING);
    } else if (type == T::FULL_HOUSE) {
        // Asking for the three of a kind rather than the full house separates the three from the
        // pair, so the three lead and the pair follows.
        const ListLaBai three =
            KieuBaiPoker::ListClassLaBaiByType(T::THREE_OF_KIND, cards).value_or(ListLaBai{});
        for (const auto& c : three) ids.push_back(c.Value);
        Append(ids, Without(cards, three), Dir::DECENDING);
    } else {
        // If no combination is listed, Without removes nothing and the second Append writes the
        // whole row, so no id is lost.
        const ListLaBai combo = KieuBaiPoker::ListClassLaBaiByType(type, cards).value_or(ListLaBai{});
        Append(ids, combo, Dir::DECENDING);
        Append(ids, Without(cards, combo), Dir::DECENDING);
    }
    return ids;
}

RowJudgement MauBinhRowJudge::Judge(const RowJudgeInput& in) {
    RowJudgement out;
    std::array<ListLaBai, 3> rows, combos;
    for (int i = 0; i < 3; ++i) {
        RowView& view = out.rows[i];
        view.judged = Judgeable(in.rows[i], kSlots[i]);
        // Stored before an unjudged row is skipped, so the memory follows the latest cards even
        // when nothing was judged. The rows and combos of a skipped row stay empty and are read
        // only behind its judged flag.
        out.remember[i] = in.rows[i];
        if (!view.judged) continue;
        rows[i] = Values(in.rows[i]);
        table::PokerValue value = KieuBaiPoker::BestCard(rows[i]);
        view.type = value.Type;
        view.textKey = StringPokerCardType(view.type);
        // The combination: the cards of the type lead BestCards in the order ListClassLaBaiByType gives them,
        // but for a full house, which that lists in row order (and which no tie rule reads).
        if (view.type == T::FULL_HOUSE) {
            combos[i] = KieuBaiPoker::ListClassLaBaiByType(view.type, rows[i]).value_or(ListLaBai{});
        } else {
            // The min keeps resize from growing a shorter list with default cards.
            value.BestCards.resize(std::min(value.BestCards.size(), KieuBaiPoker::CardsOfType(view.type)));
            combos[i] = std::move(value.BestCards);
        }
        // A card shows its border when its face is that of a card of the combination; faces are equal
        // exactly when rank and suit are (a judged row holds only cards of the deck), so no names are built.
        for (int s = 0; s < static_cast<int>(rows[i].size()); ++s) {
            const Class_LaBai& card = rows[i][s];
            if (std::any_of(combos[i].begin(), combos[i].end(),
                            [&](const Class_LaBai& c) { return c.Rank == card.Rank && c.Suit == card.Suit; }))
                view.borderedSlots.push_back(s);
        }
    }
    RowView &front = out.rows[0], &middle = out.rows[1], &back = out.rows[2];
    // Toggles and marks are indexed front, middle, back, and true means in order. A foul at the
    // back leaves only the front on; a foul at the middle leaves only the back on.
    auto foul = [&](int blamed, std::array<bool, 3> toggles, std::array<bool, 3> marks) {
        out.lung = true;
        out.blamedRow = blamed;
        for (int i = 0; i < 3; ++i) {
            out.rows[i].toggle = toggles[i];
            out.rows[i].markOk = marks[i];
        }
        out.rows[blamed].tinted = true;
        out.vibrate = in.vibrationOn;
    };

    // Middle against back, by strength; equal strength is in order.
    if (middle.judged && back.judged) {
        // With 1 the strongest, a middle of 1600 before a back of 1609 gives e1 < e2, a foul. Both
        // rows are judged, so neither strength is the 0 of an invalid hand.
        const int32_t e1 = Strength(rows[1]), e2 = Strength(rows[2]);
        const bool bothStraights = e1 >= 1600 && e1 <= 1609 && e2 >= 1600 && e2 <= 1609;
        const bool bothStraightFlushes = e1 <= 10 && e2 <= 10;
        const bool bad = in.variant == MauBinhVariant::ChiAt && (bothStraights || bothStraightFlushes)
                             ? ChiAtStraightFoul(combos[1], combos[2], e1, e2)
                             : e1 < e2;
        if (bad) foul(2, {true, false, false}, {true, false, false});
    }
    // Front against middle, only when the back did not already find a foul: by type, then the tie rule.
    if (!out.lung && front.judged && middle.judged) {
        // Relies on the hand types being numbered from weak to strong, as do the effect tests
        // below.
        const bool bad =
            middle.type < front.type ||
            (middle.type == front.type && !SoSanhCungKieu(combos[1], combos[0], rows[1], rows[0]));
        if (bad) foul(1, {false, false, true}, {false, false, true});
    }

    // Front labels and the instant-win offer read one test each: three consecutive ranks in front with
    // straights of any kind behind, one suit in front with flushes of any kind behind.
    bool labelled = false;
    bool threeStraights = false, threeFlushes = false;
    if (front.judged && middle.judged && back.judged) {
        threeStraights =
            KieuBaiPoker::CheckSanh3La(rows[0]) && StraightKind(middle.type) && StraightKind(back.type);
        threeFlushes = SameSuit(rows[0]) && FlushKind(middle.type) && FlushKind(back.type);
        if (threeStraights) front.textKey = "TXT_POKER_STRAIGHT";
        // Both tests hold when a suited run stands before two straight flushes; the flush label is
        // written second and wins. Labels are set even on a foul.
        if (threeFlushes) front.textKey = "TXT_POKER_FLUSH";
        labelled = threeStraights || threeFlushes;
        if (labelled) front.borderedSlots = {0, 1, 2};
    }
    if (in.variant == MauBinhVariant::ChiAt && in.boardSet) {
        out.offer.call = true;
        // A server kind from LucPheBon up is offered even on a foul. Lower kinds are not taken
        // from the server: the row tests above decide them and need an arrangement without a foul.
        if (static_cast<int32_t>(in.kieuToiTrang) >= static_cast<int32_t>(KieuToiTrangMauBinh::LucPheBon)) {
            out.offer = {true, true, StringKindOfInstantWin(in.kieuToiTrang), in.kieuToiTrang};
        } else if (threeFlushes && !out.lung) {
            out.offer = {true, true, "BaThung", KieuToiTrangMauBinh::BaThung};
        } else {
            // This branch also serves when there is nothing to offer: key and kind still say
            // BaSanh and only show is false, so show must be read first.
            out.offer = {true, threeStraights && !out.lung, "BaSanh", KieuToiTrangMauBinh::BaSanh};
        }
    }

    // Effects of strong rows that hold a card object their effect did not remember.
    if (!out.lung) {
        // Passing the same card objects back as remembered makes this false, so an unchanged
        // strong row plays once.
        back.playEffect = back.judged && back.type >= T::STRAIGHT && !Remembers(in.remembered[2], in.rows[2]);
        middle.playEffect =
            middle.judged && middle.type >= T::STRAIGHT && !Remembers(in.remembered[1], in.rows[1]);
        front.playEffect = front.judged && (labelled || front.type >= T::THREE_OF_KIND) &&
                           !Remembers(in.remembered[0], in.rows[0]);
    }
    return out;
}

}  // namespace maubinh
