// An engine on a manual clock: Step(seconds) advances time and runs one frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Clock.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Engine.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
  protected:
    // The component types as the program started the test: what a test registers goes with it, so a
    // test program's tests read their scenes the same in one process as each alone.
    engine::ComponentFactory::Makers registeredBefore = engine::ComponentFactory::Snapshot();
    ~EngineFixture() override { engine::ComponentFactory::Restore(std::move(registeredBefore)); }

    engine::ManualTimeSource time;
    std::unique_ptr<engine::Engine> owned = std::make_unique<engine::Engine>(time);
    engine::Engine& engine = *owned;

    // The engine goes first, so that components may still reach the fixture's members while they end.
    void TearDown() override { owned.reset(); }

    void Step(double seconds = 1.0 / 60.0) {
        time.Advance(seconds);
        engine.Frame();
    }
    // Runs frames of `frameSeconds` until `seconds` have passed.
    void Run(double seconds, double frameSeconds = 1.0 / 60.0) {
        const int frames = static_cast<int>(seconds / frameSeconds + 0.5);
        for (int i = 0; i < frames; ++i) Step(frameSeconds);
    }
    engine::Node& Top(const std::string& name) { return engine.SceneRoot().CreateChild(name); }
};

}  // namespace testing_support
