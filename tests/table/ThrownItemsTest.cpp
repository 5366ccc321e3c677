// Thrown social items as the players at the table see them: the server's throw between two seats, the
// flying item's look, flight, hit and end, and the cannon shot's aim, shell and end, on the manual clock.
#include <gtest/gtest.h>

#include <cmath>

#include "core/app/SoundController.h"
#include "core/setup/SetupComponents.h"
#include "core/shell/RecordingAudio.h"
#include "core/widgets/SkeletonAnimation.h"
#include "platform/engine/Node.h"
#include "platform/link/PeerListener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"
#include "table/social/ClassDCGL.h"
#include "table/social/DCGLBan.h"
#include "table/social/NemDaoCu.h"
#include "table/social/SocialComponents.h"

namespace {

using engine::Vec3;
using linklib::Params;

// One frame at 60 frames per second. The times checked below lie about three frames from the event
// they bracket, so rounding to a frame does not matter.
constexpr double kFrame = 1.0 / 60.0;

// Tests throw either directly between two points with NemDaoCuGiaoLuu or through a server message
// with VeDaoCuGiaoLuu and Lookup. They then move the clock with RunTo and inspect the item's node
// under `layer` and the clips recorded by `audio`.
class ThrownItemsTest : public testing_support::EngineFixture {
  protected:
    shell_test::ScopedAudio audio;
    engine::Node* layer = nullptr;
    // Points at nodes owned by the scene, keyed by player id. Lookup reads it at call time.
    std::map<int32_t, engine::Node*> seats;
    double elapsed = 0;

    void SetUp() override {
        // The components are registered before any throw builds its nodes.
        ui::RegisterWidgets();
        core::RegisterSetupComponents();
        table::RegisterSocialComponents();
        // The flag is global: it is on here so that the clips get recorded, and TearDown switches
        // it off again for later tests.
        core::SoundController::SetEnableFlag(true);
        layer = &Top("Poker_Board");
        // The layer is off the origin on purpose, so a mix-up of local and world positions shows
        // as a shift of (20, -10).
        layer->localPosition = {20, -10, 0};
        // The seats sit in a group of their own, so their places are not the layer's local positions.
        engine::Node& group = layer->CreateChild("Seats");
        group.localPosition = {100, 50, 0};
        // An empty seat carries the id -1 and is found by it.
        for (auto [uid, x, y] :
             {std::tuple{10, -500.f, -250.f}, {11, 300.f, 100.f}, {12, 0.f, 200.f}, {-1, 500.f, 0.f}}) {
            engine::Node& seat = group.CreateChild("Seat" + std::to_string(uid));
            seat.localPosition = {x, y, 0};
            seats[uid] = &seat;
        }
    }
    void TearDown() override {
        core::SoundController::SetEnableFlag(false);
        EngineFixture::TearDown();
    }
    // An id without a seat gives null, which is how the tests present a player who is not at the
    // table. The function captures the fixture and must not outlive it.
    table::SeatOf Lookup() {
        return [this](int32_t uid) -> const engine::Node* {
            auto it = seats.find(uid);
            return it == seats.end() ? nullptr : it->second;
        };
    }
    static linklib::EventData Throw(Params p) {
        p.Set(0, int32_t{34});
        return linklib::EventData{200, std::move(p)};
    }
    // Runs frames until `seconds` have passed since the fixture's start.
    void RunTo(double seconds) {
        // `seconds` is an absolute time, so a target already passed runs nothing. The half frame
        // absorbs rounding in the sum: for 0.75 the loop stops after 45 frames, even if they add
        // up to a hair less.
        while (elapsed + kFrame / 2 < seconds) {
            Step(kFrame);
            elapsed += kFrame;
        }
    }
    size_t Alive(const std::string& name) const {
        size_t n = 0;
        // Counts direct children of the layer and skips those already marked for destruction,
        // which may still be in the list.
        for (const auto& child : layer->Children()) n += child->Name() == name && !child->PendingDestroy();
        return n;
    }
    // Expects an item with a "spriteBay" child. A cannon shot is built differently and has to be
    // inspected through its own children.
    static const std::string& Icon(engine::Node& item) {
        return item.Find("spriteBay")->GetComponent<ui::Sprite>()->SpriteName();
    }
    static core::SkeletonAnimation& Hit(engine::Node& item) {
        return *item.Find("ani")->GetComponent<core::SkeletonAnimation>();
    }
};

// The depth is not compared.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

TEST_F(ThrownItemsTest, EachItemFliesItsIconAndPlaysItsHitAnimationAndSound) {
    struct Case {
        int32_t item;
        const char* icon;
        const char* hit;
        const char* clip;
    };
    // Bua and Bia have no look of their own: the template's icon and animation ("icon-bua", "bua").
    const Case cases[] = {
        {0, "icon-bom", "bom", "Dep"},       {1, "icon-bua", "bua", "Bua"},
        {2, "icon-thuoc", "beer", "CaChua"}, {3, "icon-bua", "bua", "Bia"},
        {4, "icon-bua", "dep", "Boom"},      {5, "icon-kiss", "kiss", "Kiss"},
        {6, "icon-hoa", "hoa", "Hoa"},       {7, "icon-nuoc", "dam boc", "Cho"},
        {11, "icon-na", "ten lua", "Banh"},  {14, "icon-tay", "hand", "Like"},
        {17, "icon-bua", "bua", "BatTay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Clips heard in earlier cases are dropped, so the exact list compared below belongs to
        // this throw alone.
        audio.audio->voices.clear();
        engine::Node* item = table::NemDaoCuGiaoLuu(*layer, c.item, {-100, 0, 0}, {200, 40, 0});
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Name(), "ClassDCGL");
        EXPECT_EQ(Icon(*item), c.icon);
        EXPECT_TRUE(item->Find("spriteBay")->ActiveSelf());
        EXPECT_FALSE(item->Find("ani")->ActiveSelf());
        EXPECT_TRUE(audio.audio->Clips().empty()) << "the sound waits for the hit";
        // The flight takes 0.7 seconds, so this is shortly after the hit. The time is relative
        // because `elapsed` keeps growing over the cases.
        RunTo(elapsed + 0.75);
        ExpectNear(item->localPosition, {200, 40, 0});
        EXPECT_FALSE(item->Find("spriteBay")->ActiveSelf());
        ASSERT_TRUE(item->Find("ani")->ActiveSelf());
        EXPECT_EQ(Hit(*item).AnimationName(), c.hit);
        EXPECT_FALSE(Hit(*item).Loop());
        EXPECT_EQ(audio.audio->Clips(), std::vector<std::string>{c.clip});
        // This brings the item to 2.85 seconds after its throw, past its end at 2.7, so nothing is
        // left over when the next case starts.
        RunTo(elapsed + 2.1);
    }
    EXPECT_EQ(Alive("ClassDCGL"), 0u);
}

TEST_F(ThrownItemsTest, TheLetterFliesAsItsIconAndKeepsItAtTheHitWithOnlyTheSound) {
    engine::Node* letter = table::NemDaoCuGiaoLuu(*layer, 13, {0, 0, 0}, {300, -100, 0});
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(Icon(*letter), "iconHopThu_LaThu");
    // Half of the 0.7 second flight. With easing out the share covered is 1 - (1 - 0.5)^2 = 0.75,
    // so x is 300 * 0.75 = 225 and y is -75.
    RunTo(0.35);
    ExpectNear(letter->localPosition, {225, -75, 0});  // the tweens' easing out: 3/4 of the way at half time
    RunTo(0.75);
    ExpectNear(letter->localPosition, {300, -100, 0});
    // Unlike the other items, the letter does not swap its icon for an animation at the hit.
    EXPECT_TRUE(letter->Find("spriteBay")->ActiveSelf());
    EXPECT_FALSE(letter->Find("ani")->ActiveSelf());
    EXPECT_FALSE(Hit(*letter).IsPlaying());
    EXPECT_EQ(audio.audio->Clips(), std::vector<std::string>{"ThuKB"});
}

TEST_F(ThrownItemsTest, TwoThrowsAreTwoObjectsEachGone2point7SecondsAfterItsThrow) {
    engine::Node* first = table::NemDaoCuGiaoLuu(*layer, 5, {0, 0, 0}, {100, 0, 0});
    // The second throw starts 0.3 seconds later, so its hit is due at 1.0 and its end at 3.0,
    // against 0.7 and 2.7 for the first.
    RunTo(0.3);
    engine::Node* second = table::NemDaoCuGiaoLuu(*layer, 6, {0, 0, 0}, {-100, 0, 0});
    ASSERT_NE(first, second);
    EXPECT_EQ(Alive("ClassDCGL"), 2u);
    EXPECT_EQ(Icon(*first), "icon-kiss");
    EXPECT_EQ(Icon(*second), "icon-hoa");
    // The first item has just landed, while the second has flown for 0.42 seconds.
    RunTo(0.72);
    EXPECT_TRUE(first->Find("ani")->ActiveSelf());
    EXPECT_FALSE(second->Find("ani")->ActiveSelf()) << "the second is still flying";
    // The checks at 2.65 and 2.75 bracket the end of the first item, those at 2.95 and 3.05 the
    // end of the second. This shows that each keeps its own timer.
    RunTo(2.65);
    EXPECT_EQ(Alive("ClassDCGL"), 2u);
    RunTo(2.75);
    EXPECT_EQ(Alive("ClassDCGL"), 1u);
    RunTo(2.95);
    EXPECT_EQ(Alive("ClassDCGL"), 1u);
    RunTo(3.05);
    EXPECT_EQ(Alive("ClassDCGL"), 0u);
}

TEST_F(ThrownItemsTest, TheCannonAimsAtTheTargetAndItsShellLandsAt1point3SecondsInTheExplosion) {
    engine::Node* shot = table::NemDaoCuGiaoLuu(*layer, 8, {-100, -100, 0}, {100, 100, 0});
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Name(), "DCGLBan");
    EXPECT_EQ(Alive("ClassDCGL"), 0u);
    EXPECT_EQ(audio.audio->Clips(), std::vector<std::string>{"TenLua"}) << "the shot sounds at once";
    ExpectNear(shot->localPosition, {-100, -100, 0});
    // Up along (200, 200): a quarter turn clockwise of the half-right angle.
    EXPECT_NEAR(shot->WorldRotation(), -45, 0.01);
    // Both are children of the cannon and inherit its turn of -45 degrees, so the explosion needs
    // a counter-turn to stand upright in the world.
    engine::Node* blast = shot->Find("hieuungno");
    engine::Node* shell = shot->Find("Dan");
    EXPECT_NEAR(blast->WorldRotation(), 0, 0.01) << "the explosion stands upright";
    // The target's point 30 above, carried by the explosion's own turn and scale (1): no translation.
    ExpectNear(blast->WorldPosition(), {100, 130, 0});
    EXPECT_FALSE(blast->ActiveSelf());
    EXPECT_FALSE(shell->ActiveSelf());
    // A local position, measured in the turned frame of the cannon, so the shell starts at the
    // same spot of the barrel whatever the aim.
    ExpectNear(shell->localPosition, {14, 81, 0});

    // The checks at 0.45 and 0.55 bracket the moment of firing at 0.5 seconds.
    RunTo(0.45);
    EXPECT_FALSE(shell->ActiveSelf());
    EXPECT_TRUE(shot->GetComponent<ui::Sprite>()->Enabled());
    RunTo(0.55);
    EXPECT_TRUE(shell->ActiveSelf());
    // The sprite is disabled instead of the node, because hiding the node would also hide the
    // shell and the explosion under it.
    EXPECT_FALSE(shot->GetComponent<ui::Sprite>()->Enabled()) << "the cannon's sprite stops at the shot";
    // 1.25 and 1.35 bracket the landing at 1.3 seconds, where the shell and the explosion change
    // places.
    RunTo(1.25);
    EXPECT_TRUE(shell->ActiveSelf());
    EXPECT_FALSE(blast->ActiveSelf());
    RunTo(1.35);
    EXPECT_FALSE(shell->ActiveSelf());
    EXPECT_TRUE(blast->ActiveSelf());
    EXPECT_TRUE(blast->GetComponent<ui::SpriteAnimation>()->IsPlaying());
    // The shell ends on the same world point that was checked for the explosion above.
    ExpectNear(shell->WorldPosition(), {100, 130, 0});
    // 2.45 and 2.55 bracket the end of the whole shot at 2.5 seconds.
    RunTo(2.45);
    EXPECT_EQ(Alive("DCGLBan"), 1u);
    RunTo(2.55);
    EXPECT_EQ(Alive("DCGLBan"), 0u);
}

TEST_F(ThrownItemsTest, TheServersThrowTravelsFromTheThrowersSeatToTheTargetsSeat) {
    engine::Node* item = table::VeDaoCuGiaoLuu(
        *layer, Throw(Params{{1, int32_t{10}}, {2, int32_t{11}}, {3, int32_t{5}}}), Lookup());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Alive("ClassDCGL"), 1u);
    // Seat 10 at (-500, -250) and seat 11 at (300, 100) in a group at (100, 50) of the layer.
    ExpectNear(item->localPosition, {-400, -200, 0});
    // Both sides come to (-380, -210) in the world: the seat from -500 + 100 + 20 and -250 + 50 -
    // 10, the item from its local (-400, -200) plus the layer's offset.
    ExpectNear(item->WorldPosition(), seats[10]->WorldPosition());
    RunTo(0.75);
    ExpectNear(item->WorldPosition(), seats[11]->WorldPosition());

    // The same message with item 8 takes the cannon path. The cannon stands at the thrower's seat
    // and stays there, while its shell does the travelling.
    engine::Node* cannon = table::VeDaoCuGiaoLuu(
        *layer, Throw(Params{{1, int32_t{12}}, {2, int32_t{10}}, {3, int32_t{8}}}), Lookup());
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->Name(), "DCGLBan");
    ExpectNear(cannon->WorldPosition(), seats[12]->WorldPosition());
}

TEST_F(ThrownItemsTest, AThrowWithoutTwoSeatsOrWithABrokenMessageDrawsNothing) {
    struct Case {
        const char* what;
        Params keys;
    };
    // Key 1 is the thrower, key 2 the target and key 3 the item. The id -1 does have a seat in the
    // map, so the first case proves that the id itself is refused, not that its lookup failed. The
    // last value, 2^40, does not fit in 32 bits.
    const Case cases[] = {
        {"no target", Params{{1, int32_t{10}}, {2, int32_t{-1}}, {3, int32_t{5}}}},
        {"thrower without a seat", Params{{1, int32_t{99}}, {2, int32_t{11}}, {3, int32_t{5}}}},
        {"target without a seat", Params{{1, int32_t{10}}, {2, int32_t{98}}, {3, int32_t{8}}}},
        {"no item", Params{{1, int32_t{10}}, {2, int32_t{11}}}},
        {"thrower as text", Params{{1, std::string("10")}, {2, int32_t{11}}, {3, int32_t{5}}}},
        {"item too wide", Params{{1, int32_t{10}}, {2, int32_t{11}}, {3, int64_t{1} << 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(table::VeDaoCuGiaoLuu(*layer, Throw(c.keys), Lookup()), nullptr);
    }
    // One frame passes before counting, so an object that turned up late would be noticed as well.
    Step();
    EXPECT_EQ(Alive("ClassDCGL") + Alive("DCGLBan"), 0u);
    EXPECT_TRUE(audio.audio->Clips().empty());
}

TEST_F(ThrownItemsTest, AnItemThisClientDoesNotKnowFliesWithTheTemplatesLookInSilence) {
    engine::Node* item = table::NemDaoCuGiaoLuu(*layer, 40, {0, 0, 0}, {10, 0, 0});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Icon(*item), "icon-bua");
    // Past the hit, when a known item would have played its clip, so the empty list is real
    // silence and not a sound still to come.
    RunTo(0.75);
    EXPECT_EQ(Hit(*item).AnimationName(), "bua");
    EXPECT_TRUE(audio.audio->Clips().empty());
}

}  // namespace
