// The in-table settings panel from its template: the slide in and out with the mask behind it, what the
// toggles show while it is open, and the settings it sends.
#include <gtest/gtest.h>

#include "lobby/LobbyFixture.h"
#include "lobby/tablelist/Popup_ThietLapBanChoi.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

namespace {

using namespace lobby_test;

// Drives the panel through its buttons and follows the flag dong, which is true while it is
// closed. A tap flips the flag at once; the panel then slides between x 325 and x 0, and the mask
// appears only when the opening slide has ended. While open, the panel copies its toggles into the
// card count and the lock sprite on each checked frame, and confirming sends both toggles as
// request 102 and closes it.
class Popup_ThietLapBanChoiTest : public LobbyFixture {
  protected:
    lobby::Popup_ThietLapBanChoi& Made() {
        engine::Node* made = engine::Resources::Instantiate("Popup_ThietLapBanChoi", Top("Board"));
        EXPECT_NE(made, nullptr);
        auto* panel = made ? made->GetComponent<lobby::Popup_ThietLapBanChoi>() : nullptr;
        EXPECT_NE(panel, nullptr);
        Step();
        return *panel;
    }
    static void Click(lobby::Popup_ThietLapBanChoi& panel, const char* button) {
        panel.node().Find(button)->GetComponent<ui::Button>()->onClick.Invoke();
    }
    static bool MaskShows(const lobby::Popup_ThietLapBanChoi& panel) { return panel.mask->ActiveSelf(); }
    static engine::Vec3 At(const lobby::Popup_ThietLapBanChoi& panel) { return panel.node().localPosition; }
};

TEST_F(Popup_ThietLapBanChoiTest, SlidesInAndOutWithTheMaskOnlyBehindTheOpenPanel) {
    auto& panel = Made();
    EXPECT_TRUE(panel.dong);
    EXPECT_FALSE(MaskShows(panel));
    const engine::Vec3 open{0, -75, 0}, closed{325, -75, 0};

    Click(panel, "btnMoDong");
    EXPECT_FALSE(panel.dong) << "open from the tap on";
    // The flag has changed, but no frame has run, so the panel still stands at its closed place.
    EXPECT_EQ(At(panel), closed);
    Run(0.25);
    EXPECT_GT(At(panel).x, 0);
    EXPECT_LT(At(panel).x, 325);
    EXPECT_FALSE(MaskShows(panel)) << "the mask waits for the end of the slide";
    Run(0.3);
    EXPECT_EQ(At(panel), open);
    EXPECT_TRUE(MaskShows(panel));

    Click(panel, "btnMoDong");
    EXPECT_TRUE(panel.dong);
    // Closing hides the mask at the tap, unlike opening, where it comes last.
    EXPECT_FALSE(MaskShows(panel));
    Run(0.6);
    EXPECT_EQ(At(panel), closed);

    // Closed again half-way in: the cut-short slide neither shows the mask nor pulls the panel back in.
    Click(panel, "btnMoDong");
    Run(0.2);
    Click(panel, "btnMoDong");
    // Long enough for both slides to have ended, so a leftover end of the opening one would have
    // shown itself by now.
    Run(1.0);
    EXPECT_EQ(At(panel), closed);
    EXPECT_FALSE(MaskShows(panel));
}

TEST_F(Popup_ThietLapBanChoiTest, TheOpenPanelFollowsItsTogglesAndConfirmingSendsThem) {
    auto& panel = Made();
    Click(panel, "btnMoDong");
    struct Case {
        bool hide, lock;
        bool countShows;
        const char* lockSprite;
    };
    // Each row changes one toggle from the row before, so a wrong result points to that toggle.
    // Hiding governs only the count, locking only the sprite.
    const Case cases[] = {{false, false, true, "khoaban"},
                          {true, false, false, "khoaban"},
                          {true, true, false, "khoabandong"},
                          {false, true, true, "khoabandong"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hide << c.lock);
        panel.togAnSoBai->Set(c.hide);
        panel.togKhoaBan->Set(c.lock);
        // The panel takes over the toggles during a frame, so the checks need one after the
        // settings change.
        Step();
        EXPECT_EQ(panel.goSoBai->ActiveSelf(), c.countShows);
        EXPECT_EQ(panel.sprKhoaBan->SpriteName(), c.lockSprite);
    }
    Run(0.6);
    // hide off, lock on: as the last case left them.
    Click(panel, "btnXacNhan");
    const auto sent = Sent(102);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.TryGet<bool>(1), false);
    EXPECT_EQ(sent[0].parameters.TryGet<bool>(2), true);
    EXPECT_TRUE(panel.dong) << "confirming closes the panel";
    EXPECT_FALSE(MaskShows(panel));

    // Closed, the panel leaves what it shows alone.
    panel.togKhoaBan->Set(false);
    Step();
    // The lock is off now, but the sprite stays as it was, because dong is true and the frame
    // changes nothing.
    EXPECT_EQ(panel.sprKhoaBan->SpriteName(), "khoabandong");
}

TEST_F(Popup_ThietLapBanChoiTest, ATableWithoutACardCountSendsItHidden) {
    auto& panel = Made();
    // Done before opening, so that the frames of the open panel run without the toggle and the
    // count they otherwise use.
    panel.RemoveCardCount();
    Click(panel, "btnMoDong");
    Step();
    EXPECT_EQ(panel.node().Find("togAnSoBai"), nullptr);
    EXPECT_EQ(panel.node().Find("goSoBai"), nullptr);
    Run(0.6);
    Click(panel, "btnXacNhan");
    const auto sent = Sent(102);
    ASSERT_EQ(sent.size(), 1u);
    // With no toggle to read, key 1 goes out as true; the lock was not touched and goes out as
    // false.
    EXPECT_EQ(sent[0].parameters.TryGet<bool>(1), true);
    EXPECT_EQ(sent[0].parameters.TryGet<bool>(2), false);
}

}  // namespace
