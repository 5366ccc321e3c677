// The chat's emoticons as a player sees them: each pick of the panel shows its own picture, and the animation
// a sent code plays at the seat starts on that same picture.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/render/ArtTable.h"
#include "support/ShippedArt.h"
#include "table/chat/Emoticons.h"
#include "table/chat/ItemEmo.h"

namespace {

TEST(EmoticonArt, EachPickShowsItsOwnPictureAndItsAnimationStartsOnIt) {
    const render::ArtTable table = testing_support::ShippedArtTable();
    ASSERT_FALSE(table.Empty());
    std::map<std::string, int> pickOfIcon;
    for (size_t i = 0; i < table::kMatCuoiVIP.size(); ++i) {
        const int pick = static_cast<int>(i) + 1;  // the panel's pick i + 1 sends ":VIP<i + 1>:"
        const std::string pickName = table::ItemEmo::TenIcon(pick);
        const std::string firstFrame = std::string(table::kMatCuoiVIP[i].prefix) + "0";
        const render::ArtRule* shown = table.Find(pickName);
        const render::ArtRule* played = table.Find(firstFrame);
        ASSERT_TRUE(shown) << pickName;
        ASSERT_TRUE(played) << firstFrame << " (" << table::kMatCuoiVIP[i].code << ") has no art";
        ASSERT_FALSE(shown->icon.empty()) << pickName;
        EXPECT_EQ(shown->icon, played->icon) << pickName << " is not what " << firstFrame << " plays";
        const auto [at, fresh] = pickOfIcon.emplace(shown->icon, pick);
        EXPECT_TRUE(fresh) << pickName << " looks like emo" << at->second << " (" << shown->icon << ")";
    }
}

}  // namespace
