// Which links open the client on a game: both parts present, the kind 1, the game 1 to 48.
#include <gtest/gtest.h>

#include "lobby/login/PanelLogin.h"

namespace {

struct LinkCase {
    const char* link;
    int game;  // 0: refused
};

TEST(DynamicLinkTest, OnlyAWholeLinkToAKnownGameIsTaken) {
    const LinkCase cases[] = {
        {"https://hall.example/open/1/12", 12},
        {"1/1", 1},
        {"1/48", 48},
        {"https://hall.example/open/1/49", 0},
        {"https://hall.example/open/1/0", 0},
        {"https://hall.example/open/1/-3", 0},
        {"https://hall.example/open/2/12", 0},
        {"https://hall.example/open/1/", 0},
        {"https://hall.example/open//12", 0},
        {"12", 0},
        {"", 0},
        {"https://hall.example/open/1/12x", 0},
        {"https://hall.example/open/1/99999999999", 0},
    };
    for (const auto& c : cases) {
        const auto game = lobby::PanelLogin::GameOfDynamicLink(c.link);
        if (c.game == 0) {
            EXPECT_FALSE(game.has_value()) << c.link;
        } else {
            ASSERT_TRUE(game.has_value()) << c.link;
            EXPECT_EQ(static_cast<int>(*game), c.game) << c.link;
        }
    }
}

}  // namespace
