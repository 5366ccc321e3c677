// The moving effects' base: the cached transform is the component's own node, copies included, and a
// template copy is typed or reported.
#include <gtest/gtest.h>

#include "core/widgets/CachedComponentBase.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

// Two small components, one built on the cached base and one not, are put on template nodes that
// are then copied through CloneAs. The template's transform is cached before the first copy is
// made, since only then could the copy carry a wrong node along. The second test covers a missing
// component and a caller that belongs to no engine.
struct Effect : core::CachedComponentBase {
    std::unique_ptr<engine::Component> Clone() const override {
        // The copy constructor is protected, out of reach of make_unique, so the object is made
        // with new and handed to its owner at once.
        return std::unique_ptr<Effect>(new Effect(*this));
    }
    Effect() = default;

  protected:
    Effect(const Effect&) = default;
};

struct Other : engine::Component {
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Other>(); }
};

class CachedComponentBaseTest : public testing_support::EngineFixture {};

TEST_F(CachedComponentBaseTest, ACopyMovesItsOwnNodeNotTheTemplates) {
    auto& templ = Top("ChipTemplate");
    templ.localPosition = {5, 6, 0};
    auto& original = templ.AddComponent<Effect>();
    ASSERT_EQ(&original.Transform(), &templ);  // the template's transform is now cached

    auto& thrower = Top("Thrower").AddComponent<Effect>();
    Effect* copy = thrower.CloneAs<Effect>(templ);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &original);
    EXPECT_EQ(&copy->Transform(), &copy->node());
    EXPECT_EQ(copy->node().Parent(), &engine.SceneRoot()) << "copies go to the top of the scene";
    EXPECT_EQ(copy->node().localPosition, (engine::Vec3{5, 6, 0}));

    copy->Transform().localPosition = {100, 0, 0};
    EXPECT_EQ(templ.localPosition, (engine::Vec3{5, 6, 0})) << "moving the copy leaves the template";
    EXPECT_EQ(&original.Transform(), &templ);
}

TEST_F(CachedComponentBaseTest, ACopyWithoutTheWantedComponentIsReportedAndNothingIsMadeOutsideAnEngine) {
    auto& templ = Top("Template");
    templ.AddComponent<Other>();
    auto& thrower = Top("Thrower").AddComponent<Effect>();
    // Counted once template and thrower are in the scene, so later differences are copies alone.
    const size_t before = engine.SceneRoot().ChildCount();
    testing_support::LogCapture log;
    EXPECT_EQ(thrower.CloneAs<Effect>(templ), nullptr);
    EXPECT_TRUE(log.Has({"Template", "no component of the wanted type"}));
    EXPECT_EQ(engine.SceneRoot().ChildCount(), before + 1) << "the copy itself was made";
    EXPECT_NE(thrower.CloneAs<Other>(templ), nullptr);

    // Lives on the stack and sits on no node, so it has no engine to copy into: the result is null
    // and the count stays at the two copies made by the thrower.
    Effect detached;
    EXPECT_EQ(detached.CloneAs<Effect>(templ), nullptr);
    EXPECT_EQ(engine.SceneRoot().ChildCount(), before + 2);
}

}  // namespace
