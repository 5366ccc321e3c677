// A fresh folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/net/FileBytes.h"

namespace testing_support {

// The suite, the test and the process id go into the name, so tests run in parallel by separate
// processes don't share a folder. Call it while a test runs: current_test_info() is null
// otherwise.
inline std::filesystem::path FreshTestDir(const std::string& tag) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        "hall-" + tag + "-" + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests have slashes in their names
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A file that can't be read gives the same "" as an empty one.
inline std::string ReadBytes(const std::filesystem::path& file) {
    return net::ReadFileBytes(file).value_or("");
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The unnamed stream closes at the end of this statement, so a read straight afterwards finds
    // the bytes.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace testing_support
