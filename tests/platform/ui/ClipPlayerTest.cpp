// Named clips read from template data, played on the manual clock: keyframed position, scale and
// visibility of the node and its children, and events that call operations by name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentFactory.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/UiFixture.h"

namespace {

class ClipPlayerTest : public ui_test::UiFixture {
  protected:
    engine::Node* bowl = nullptr;
    engine::Node* lid = nullptr;
    ui::ClipPlayer* clips = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        UiFixture::SetUp();
        bowl = &Top("XocBat");
        lid = &bowl->CreateChild("lid");
        auto made = engine::ComponentFactory::Make("ClipPlayer");
        ASSERT_NE(made, nullptr);
        made->ReadProperties(nlohmann::json::parse(R"({"clips": {
            "TatBatXocDia": {"length": 1.0,
                "tracks": [{"target": "lid", "position": [[1.0, 0, 200, 0], [0, 0, 0, 0]],
                            "visible": [[0, true], [0.8, false]]},
                           {"scale": [[0, 1, 1, 1], [0.5, 2, 2, 1]]}],
                "events": [[0.5, "Half"], [1.0, "Opened"], [0, "Began"]]},
            "Empty": {"length": 0, "events": [[0, "Began"]]},
            "Broken": {"length": 1, "tracks": [{"target": "lid", "position": [[0, 1], "x"]}]}
        }})"));
        clips = static_cast<ui::ClipPlayer*>(&bowl->AddComponent(std::move(made)));
        for (const char* name : {"Began", "Half", "Opened"})
            clips->SetOperation(name, [this, name] { calls.push_back(name); });
    }
};

TEST_F(ClipPlayerTest, KeysAreSampledOnGameTimeAndEventsRunOnceInTimeOrder) {
    ASSERT_TRUE(clips->Play("TatBatXocDia"));
    EXPECT_EQ(calls, std::vector<std::string>{"Began"});
    EXPECT_TRUE(lid->ActiveSelf());
    Run(0.25, 0.05);
    EXPECT_NEAR(lid->localPosition.y, 50, 0.5);  // keys were given out of order
    EXPECT_NEAR(bowl->localScale.x, 1.5, 0.01);
    Run(0.3, 0.05);
    EXPECT_EQ(calls, (std::vector<std::string>{"Began", "Half"}));
    EXPECT_EQ(bowl->localScale, (engine::Vec3{2, 2, 1}));  // holds after its last key
    Run(0.3, 0.05);
    EXPECT_FALSE(lid->ActiveSelf());
    Run(0.5, 0.05);
    EXPECT_FALSE(clips->IsPlaying());
    EXPECT_EQ(lid->localPosition, (engine::Vec3{0, 200, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"Began", "Half", "Opened"}));
    Run(1, 0.05);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ClipPlayerTest, FinishingStoppingAndReplayingKeepEachEventToItsRun) {
    clips->Play("TatBatXocDia");
    Run(0.2, 0.05);
    clips->Finish();  // the last frame and the events still due, at once
    EXPECT_EQ(lid->localPosition, (engine::Vec3{0, 200, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"Began", "Half", "Opened"}));

    calls.clear();
    clips->Play("TatBatXocDia");
    clips->Stop();
    Run(2, 0.05);
    EXPECT_EQ(calls, std::vector<std::string>{"Began"});
    EXPECT_EQ(lid->localPosition, (engine::Vec3{0, 0, 0}));

    // An operation that plays the clip again starts a run of its own.
    calls.clear();
    int replays = 0;
    clips->SetOperation("Half", [&] {
        calls.push_back("Half");
        if (replays++ == 0) clips->Play("TatBatXocDia");
    });
    clips->Play("TatBatXocDia");
    Run(0.55, 0.05);
    EXPECT_EQ(calls, (std::vector<std::string>{"Began", "Half", "Began"}));  // the new run is at its start
    Run(2, 0.05);
    EXPECT_EQ(calls, (std::vector<std::string>{"Began", "Half", "Began", "Half", "Opened"}));

    calls.clear();
    EXPECT_TRUE(clips->Play("Empty"));
    EXPECT_FALSE(clips->IsPlaying());
    EXPECT_EQ(calls, std::vector<std::string>{"Began"});
    EXPECT_FALSE(clips->Play("Nothing"));
    const engine::Vec3 before = lid->localPosition;
    EXPECT_TRUE(clips->Play("Broken"));  // malformed keys are left out; nothing moves
    Run(1.2, 0.05);
    EXPECT_EQ(lid->localPosition, before);
}

}  // namespace
