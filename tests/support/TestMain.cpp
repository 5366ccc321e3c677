// The main of every test program. A program holds the tests of several groups (one per hall_test call);
// `--hall_sources=tests/a|ATest.cpp,BTest.cpp` keeps the listing and the run to the tests defined
// in those files, so each group's ctest entries are its own tests only. CMake's test discovery passes the
// listing nothing of its own but a filter, so `--gtest_filter=hall_sources=...` says the same there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kSourcesFlag = "--hall_sources=";
constexpr std::string_view kSourcesFilter = "--gtest_filter=hall_sources=";

std::vector<std::string> splitList(std::string_view list, char separator) {
    std::vector<std::string> items;
    while (!list.empty()) {
        const auto comma = list.find(separator);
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
        if (file.size() > source.size() && file.ends_with(source) &&
            file[file.size() - source.size() - 1] == '/') {
            return true;
        }
    }
    return false;
}

// The group's files from the source root: `tests/a|/root/tests/a/ATest.cpp,BTest.cpp` names them as its
// target holds them, absolute or relative to the group's folder (the part before '|').
std::vector<std::string> groupFiles(std::string_view value) {
    const auto bar = value.find('|');
    const std::string folder(bar == std::string_view::npos ? std::string_view{} : value.substr(0, bar));
    const std::string root = std::string(HALL_SOURCE_DIR) + "/";
    std::vector<std::string> files;
    for (auto& file : splitList(bar == std::string_view::npos ? value : value.substr(bar + 1), ',')) {
        if (file.starts_with(root)) {
            files.push_back(file.substr(root.size()));
        } else if (!file.starts_with("/")) {
            files.push_back(folder.empty() ? file : folder + "/" + file);
        }
    }
    return files;
}

// Removes the flag (and the filter that stands for it) from argv and returns its files.
std::vector<std::string> takeSources(int& argc, char** argv) {
    std::vector<std::string> sources;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto flag = arg.starts_with(kSourcesFlag)     ? kSourcesFlag.size()
                          : arg.starts_with(kSourcesFilter) ? kSourcesFilter.size()
                                                            : 0;
        if (flag > 0) {
            auto more = groupFiles(arg.substr(flag));
            sources.insert(sources.end(), more.begin(), more.end());
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return sources;
}

// gtest's own pattern rule: '*' any run of characters, '?' one character.
bool globMatches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) {
        return name.empty();
    }
    if (pattern.front() == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (globMatches(pattern.substr(1), name.substr(skip))) {
                return true;
            }
        }
        return false;
    }
    return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
           globMatches(pattern.substr(1), name.substr(1));
}

bool anyMatches(std::string_view patterns, std::string_view name) {
    for (const auto& pattern : splitList(patterns, ':')) {
        if (globMatches(pattern, name)) {
            return true;
        }
    }
    return false;
}

// "POSITIVE:PATTERNS-NEGATIVE:PATTERNS", an empty positive part meaning every test.
bool filterMatches(std::string_view filter, std::string_view name) {
    const auto dash = filter.find('-');
    const auto positive = filter.substr(0, dash);
    const auto negative = dash == std::string_view::npos ? std::string_view{} : filter.substr(dash + 1);
    return (positive.empty() || anyMatches(positive, name)) && !anyMatches(negative, name);
}

// Replaces the filter gtest was given with the names of the group's tests that it matches, so the run
// and the listing (and gtest's note of its filter) hold the group's tests only.
void keepToGroup(const std::vector<std::string>& sources) {
    const std::string given = GTEST_FLAG_GET(filter);
    std::string kept;
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const auto& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& info = *suite.GetTestInfo(t);
            const std::string name = std::string(info.test_suite_name()) + "." + info.name();
            if (definedIn(info.file(), sources) && filterMatches(given, name)) {
                kept.append(kept.empty() ? "" : ":").append(name);
            }
        }
    }
    GTEST_FLAG_SET(filter, kept.empty() ? "-*" : kept);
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
