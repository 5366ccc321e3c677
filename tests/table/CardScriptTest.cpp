// A card on a table on a manual clock: what it shows, when a turn plays its sound and changes its face,
// how moves and scale tweens give way to one another, and raising a chosen card.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/app/SoundController.h"
#include "core/shell/RecordingAudio.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"
#include "table/CardScript.h"
#include "table/TableComponents.h"

namespace table {
namespace {

// Turns a length in world units into the canvas units that node positions use here; the height of
// a raised card is checked with it.
constexpr float kWorld = engine::kCanvasUnitsPerWorldUnit;

// Builds one closed-up setup per test: a row, a card node under it and a recorder for sounds. Time
// moves only through Step and Run, so each test decides exactly which moment of a turn or tween it
// looks at.
class CardScriptTest : public testing_support::EngineFixture {
  protected:
    // A member of the fixture, so each test has its own recorder and the clip counts start from
    // that test alone.
    shell_test::ScopedAudio audio;
    engine::Node* row = nullptr;
    engine::Node* cardNode = nullptr;
    engine::Node* border = nullptr;
    ui::Sprite* sprite = nullptr;
    CardScript* card = nullptr;

    void SetUp() override {
        // The flag is static. It has to be on for a turn's sound to reach the recorder, and
        // TearDown puts it off again for the tests that follow.
        core::SoundController::SetEnableFlag(true);
        row = &Top("row");
        // The row stands off the origin so that a card's local and world positions differ, and a
        // mix-up of the two shows in the checks.
        row->localPosition = {100, -50, 0};
        Make(true);
    }
    void TearDown() override {
        core::SoundController::SetEnableFlag(false);
        EngineFixture::TearDown();
    }
    // Sprite, button and border are on the node before CardScript is added and the first step
    // runs, because nobody hands them to the card: it finds them from its own node. Every pointer
    // of the fixture is set anew, so a test may destroy the card and call this again; without a
    // border, the border pointer is null.
    void Make(bool withBorder) {
        cardNode = &row->CreateChild("card");
        sprite = &cardNode->AddComponent<ui::Sprite>();
        cardNode->AddComponent<ui::Button>();
        border = withBorder ? &cardNode->CreateChild("vienbai") : nullptr;
        card = &cardNode->AddComponent<CardScript>();
        Step();
    }
    size_t Sounds() const { return audio.audio->Clips().size(); }
};

TEST_F(CardScriptTest, SetCardShowsTheFaceOnlyWhenOpenedAndResetAllKeepsIt) {
    if (border) border->SetActive(true);
    // The card starts grey with its border on, so SetCard has to undo both.
    sprite->SetColor(CardScript::kGrey);
    card->SetCard("1_bich", false, nullptr, {0, 0, 0});
    EXPECT_EQ(sprite->SpriteName(), "Back");
    // While the back is showing, the face waits in BackgroundSpriteName until the card is turned.
    EXPECT_EQ(card->BackgroundSpriteName, "1_bich");
    EXPECT_FALSE(border->ActiveSelf());
    EXPECT_EQ(sprite->GetColor(), CardScript::kWhite);

    card->SetCard("k_co", true, nullptr, {0, 0, 0});
    EXPECT_EQ(sprite->SpriteName(), "k_co");
    // Scale, tilt and place are all disturbed to give ResetAll something to undo. It restores the
    // local transform only; the face and the Opened flag stay.
    cardNode->localScale = {2, 2, 1};
    cardNode->localRotation = 30;
    cardNode->localPosition = {5, 6, 0};
    card->ResetAll();
    EXPECT_EQ(sprite->SpriteName(), "k_co");
    EXPECT_TRUE(card->Opened);
    EXPECT_EQ(cardNode->localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(cardNode->localScale, engine::Vec3::One());
    EXPECT_EQ(cardNode->localRotation, 0);
}

TEST_F(CardScriptTest, OpenCardSoundsAtTheDelayTurnsHalfWayAndEndsAfterTwoDurations) {
    card->SetCard("q_ro", false, nullptr, {0, 0, 0});
    // With duration 0.2 and delay 0.5 the sound comes at 0.5 s, the card narrows until 0.7 s,
    // changes its face there, and widens until 0.9 s. The checks sit 0.02 s either side of each
    // moment.
    card->OpenCard(0.2f, 0.5f);
    Run(0.48);
    EXPECT_EQ(Sounds(), 0u);
    Run(0.04);  // 0.52 s
    ASSERT_EQ(audio.audio->Clips(), std::vector<std::string>{"latbai"});
    Run(0.16);  // 0.68 s: narrowing, still the back
    EXPECT_EQ(sprite->SpriteName(), "Back");
    EXPECT_LT(cardNode->localScale.x, 0.2f);
    Run(0.04);  // 0.72 s
    EXPECT_EQ(sprite->SpriteName(), "q_ro");
    Run(0.16);  // 0.88 s: still widening
    EXPECT_LT(cardNode->localScale.x, 1.0f);
    Run(0.04);  // 0.92 s
    EXPECT_EQ(cardNode->localScale, engine::Vec3::One());
    EXPECT_FALSE(card->IsRunning(card->hieuungmobai));
}

TEST_F(CardScriptTest, OpenCardOnAnOpenedCardDoesNothing) {
    card->SetCard("q_ro", true, nullptr, {0, 0, 0});
    card->OpenCard(0.2f, 0);
    Run(1.0);
    EXPECT_EQ(Sounds(), 0u);
    card->SetCard("9_co", false, nullptr, {0, 0, 0});
    // OpenCard goes by this flag and not by the sprite, so the back stays showing although the
    // card counts as open.
    card->Opened = true;  // a caller marks it already shown
    card->OpenCard(0.2f, 0);
    Run(1.0);
    EXPECT_EQ(Sounds(), 0u);
    EXPECT_EQ(sprite->SpriteName(), "Back");
}

TEST_F(CardScriptTest, ASecondMoveFinishesTheFirstAndRunsItsCallbackBeforeStarting) {
    std::vector<std::string> calls;
    card->DichuyenLaBai(
        {0, 0, 0}, {100, 0, 0}, 1.0f, [&] { calls.push_back("first"); }, false, 0);
    Run(0.2);
    card->DichuyenLaBai(
        {0, 0, 0}, {0, 200, 0}, 1.0f, [&] { calls.push_back("second"); }, false, 0);
    // Checked with no step in between: the first move's callback runs inside the second call
    // itself. A callback may therefore fire long before its move's duration is over, here after
    // 0.2 s of 1.0.
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_EQ(cardNode->localPosition, (engine::Vec3{0, 0, 0})) << "the second starts from its own start";
    Run(1.1);
    // The first callback is listed once, so a move that was cut short does not report its end
    // again later.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(cardNode->localPosition, (engine::Vec3{0, 200, 0}));
}

TEST_F(CardScriptTest, AMoveDoesNotCompleteARunningScaleTween) {
    card->SetCard("q_ro", false, nullptr, {0, 0, 0});
    card->PhongTo(1.0f, {2, 2, 1}, 0);
    Run(0.5);
    card->DichuyenLaBai({0, 0, 0}, {10, 0, 0}, 0.2f, nullptr, false, 0);
    Step();
    // Half of the enlargement from 1 to 2 has run. The bounds 1.3 and 1.9 rule out both a tween
    // finished early, at 2, and one put back to 1.
    EXPECT_LT(cardNode->localScale.x, 1.9f) << "the enlargement goes on at its own pace";
    EXPECT_GT(cardNode->localScale.x, 1.3f);
    card->onZoomOut(0.5f, {1, 1, 1});
    EXPECT_EQ(card->currentScale, (engine::Vec3{2, 2, 1})) << "a zoom out leaves the turn's scale alone";
    // By now the enlargement's own 1.0 s has passed as well, so a scale of exactly 1 shows that
    // the zoom out ended it.
    Run(0.6);
    EXPECT_EQ(cardNode->localScale, engine::Vec3::One());
}

TEST_F(CardScriptTest, ANewScaleTweenFinishesAWaitingOneSoTheLastRequestWins) {
    card->PhongTo(0.5f, {2, 2, 1}, 1.0f);  // still in its delay
    card->onZoomOut(0.2f, {3, 3, 1});
    // Left alone, the waiting tween would start at 1.0 s and end at 1.5 s with scale 2. Running to
    // 2.0 s would expose it.
    Run(2.0);
    EXPECT_EQ(cardNode->localScale, (engine::Vec3{3, 3, 1}));
}

TEST_F(CardScriptTest, ChosenTwiceStaysOneRaiseAboveItsRowAndUnchosenReturnsExactly) {
    const engine::Vec3 rest = cardNode->WorldPosition();
    card->SetCard("2_bich", true, nullptr, rest);
    // The z of 7 differs from the resting place, so the checks for 0 show that choosing and
    // unchoosing set z too.
    cardNode->SetWorldPosition({rest.x, rest.y, 7});
    card->ChonBai(true);
    Run(0.3);
    // The raise is measured from the resting place, not from where the card is now: a second one
    // stays at 0.06 world units instead of reaching 0.12.
    card->ChonBai(true);
    Run(0.3);
    EXPECT_NEAR(cardNode->WorldPosition().y, rest.y + 0.06f * kWorld, 1e-3);
    EXPECT_EQ(cardNode->WorldPosition().z, 0);
    card->ChonBai(false);
    Run(0.3);
    EXPECT_EQ(cardNode->WorldPosition().y, rest.y);
    EXPECT_EQ(cardNode->WorldPosition().z, 0);
}

TEST_F(CardScriptTest, MoveThreeHidesTheCardOnArrivalAndSetCardShowsItAgain) {
    card->onMoveCard3({0, 0, 0}, {50, 0, 0}, 0.3f, false);
    Run(0.2);
    EXPECT_TRUE(cardNode->ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(cardNode->ActiveSelf());
    EXPECT_EQ(cardNode->localPosition, (engine::Vec3{50, 0, 0}));
    // After such a move the node is inactive, so a card that is to be used again has to go through
    // SetCard first.
    card->SetCard("", false, nullptr, {0, 0, 0});
    EXPECT_TRUE(cardNode->ActiveSelf());
}

TEST_F(CardScriptTest, SortPlacesTheCardAtItsTargetFromTheNextStep) {
    cardNode->localPosition = {9, 9, 0};
    card->onSortCard({30, 0, 0});
    Step();
    EXPECT_EQ(cardNode->localPosition, (engine::Vec3{30, 0, 0}));
}

TEST_F(CardScriptTest, BorderAndColourFollowTheHighlight) {
    card->ActiveVienBai(true);
    EXPECT_TRUE(border->ActiveSelf());
    EXPECT_EQ(sprite->GetColor(), CardScript::kWhite);
    card->ActiveVienBai(false);
    EXPECT_FALSE(border->ActiveSelf());
    EXPECT_EQ(sprite->GetColor(), CardScript::kGrey);
    // ActiveVienBai(false) greys the card as well as hiding the border; ColorWhite(true) brings
    // back the colour and leaves the border hidden.
    card->ColorWhite(true);
    EXPECT_FALSE(border->ActiveSelf());
    EXPECT_EQ(sprite->GetColor(), CardScript::kWhite);
    card->ThietLapDepth(12);
    EXPECT_EQ(cardNode->depth, 12);
}

TEST_F(CardScriptTest, ACardWithoutABorderSurvivesEveryOperation) {
    cardNode->Destroy();
    Step();
    Make(false);
    card->SetCard("5_co", true, nullptr, {0, 0, 0});
    card->ResetAll();
    card->ActiveVienBai(true);
    card->ActiveVienBai(false);
    EXPECT_EQ(sprite->SpriteName(), "5_co");
    EXPECT_EQ(sprite->GetColor(), CardScript::kGrey);
}

TEST_F(CardScriptTest, ATapCallsTheCardsCallbackAndATapWithoutOneDoesNothing) {
    int taps = 0;
    card->SetCard("5_co", true, [&] { ++taps; }, {0, 0, 0});
    cardNode->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(taps, 1);
    // Passing no callback clears the earlier one, so a card dealt again does not call its previous
    // user.
    card->SetCard("5_co", true, nullptr, {0, 0, 0});
    cardNode->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(taps, 1);
}

TEST_F(CardScriptTest, ACardTemplateFindsItsSpriteAndBorderByPath) {
    // Both sets of types are registered before the template is built, or the builder would count
    // them as unknown.
    ui::RegisterWidgets();
    RegisterTableComponents();
    auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
        "name": "Card",
        "components": [{"type": "CardScript", "Background": "face", "vienbai": "glow"}, {"type": "Button"}],
        "children": [{"name": "face", "components": [{"type": "Sprite"}]}, {"name": "glow"}]})"));
    auto builder = engine::TreeBuilder::ForTemplate(document, "Card.json");
    // The tree is built in portions, and Take has to wait until Step reports the end.
    while (!builder.Step(16)) {
    }
    ASSERT_FALSE(builder.Failed()) << builder.Error();
    EXPECT_EQ(builder.UnknownTypes(), 0);
    // The count is global, so it is compared with its value from before, and read only after the
    // made card has had its first step.
    const int missingBefore = engine::MissingReferenceCount();
    engine::Node& made = engine.SceneRoot().AddChild(builder.Take());
    Step();
    EXPECT_EQ(engine::MissingReferenceCount(), missingBefore);
    auto* c = made.GetComponent<CardScript>();
    ASSERT_NE(c, nullptr);
    c->SetCard("j_ro", true, nullptr, {0, 0, 0});
    // Here the sprite sits on a child, unlike in Make, so the face arrives only if the path "face"
    // was resolved.
    EXPECT_EQ(made.Find("face")->GetComponent<ui::Sprite>()->SpriteName(), "j_ro");
    c->ActiveVienBai(true);
    EXPECT_TRUE(made.Find("glow")->ActiveSelf());
}

}  // namespace
}  // namespace table
