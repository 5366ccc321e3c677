// The main of every test program. A program holds the tests of several groups (one per hall_test call);
// `--hall_sources=tests/a/ATest.cpp,tests/a/BTest.cpp` keeps the listing and the run to the tests defined
// in those files, so each group's ctest entries are its own tests only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kSourcesFlag = "--hall_sources=";

std::vector<std::string> splitList(std::string_view list) {
    std::vector<std::string> items;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const auto item = list.substr(0, comma);
        if (!item.empty()) {
            items.emplace_back(item);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    return items;
}

// The compiler sees a source under its absolute path or, through ccache's base folder, a relative one
// ("../../tests/a/ATest.cpp"); the group names it from the source root ("tests/a/ATest.cpp").
bool definedIn(std::string_view file, const std::vector<std::string>& sources) {
    for (const auto& source : sources) {
        if (file == source) {
            return true;
        }
        if (file.size() > source.size() && file.ends_with(source) && file[file.size() - source.size() - 1] == '/') {
            return true;
        }
    }
    return false;
}

// Removes the flag from argv (gtest would warn about it) and returns its files.
std::vector<std::string> takeSources(int& argc, char** argv) {
    std::vector<std::string> sources;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(kSourcesFlag)) {
            auto more = splitList(arg.substr(kSourcesFlag.size()));
            sources.insert(sources.end(), more.begin(), more.end());
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return sources;
}

// Narrows the filter gtest was given to the group's tests: the others join its negative patterns.
void keepToGroup(const std::vector<std::string>& sources) {
    std::string mine;
    std::string others;
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const auto& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& info = *suite.GetTestInfo(t);
            auto& list = definedIn(info.file(), sources) ? mine : others;
            list.append(list.empty() ? "" : ":").append(info.test_suite_name()).append(".").append(info.name());
        }
    }
    std::string filter = GTEST_FLAG_GET(filter);
    if (filter == "*") {
        filter = mine.empty() ? "-*" : mine;
    } else if (!others.empty()) {
        filter.append(filter.find('-') == std::string::npos ? "-" : ":").append(others);
    }
    GTEST_FLAG_SET(filter, filter);
}

}  // namespace

int main(int argc, char** argv) {
    const auto sources = takeSources(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    if (!sources.empty()) {
        keepToGroup(sources);
    }
    return RUN_ALL_TESTS();
}
