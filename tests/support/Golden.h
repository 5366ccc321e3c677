// Compares a drawn picture with a committed one; HALL_UPDATE_GOLDEN=1 rewrites the committed picture.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/Screen.h"

namespace testing_support {

// Mean absolute difference per channel, 0..255.
inline double MeanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
    return sum / static_cast<double>(a.size());
}

// Fails when the picture differs from `golden` by a mean of 1 or more; the picture drawn is then left in
// the test's temporary folder under the golden's name.
inline void ExpectMatchesGolden(const std::vector<uint8_t>& pixels, int width, int height,
                                const std::string& golden) {
    if (const char* update = std::getenv("HALL_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        ASSERT_TRUE(render::SaveRgbaPng(golden, pixels, width, height));
        GTEST_SKIP() << "golden picture rewritten: " << golden;
    }
    std::vector<uint8_t> expected;
    int gw = 0, gh = 0;
    ASSERT_TRUE(render::LoadRgbaPng(golden, expected, gw, gh))
        << "missing " << golden << " (HALL_UPDATE_GOLDEN=1 makes it)";
    ASSERT_EQ(gw, width);
    ASSERT_EQ(gh, height);
    const double diff = MeanDifference(pixels, expected);
    const std::string name = golden.substr(golden.find_last_of('/') + 1);
    if (diff >= 1.0) render::SaveRgbaPng(::testing::TempDir() + "actual-" + name, pixels, width, height);
    EXPECT_LT(diff, 1.0) << "drawn differently from " << golden << "; the picture drawn is "
                         << ::testing::TempDir() << "actual-" << name;
}

}  // namespace testing_support
