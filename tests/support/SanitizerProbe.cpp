// Reads one element past a vector on purpose: the sanitizer build's report of it must name this file
// and line, or a fault found by the sanitizer tests would be hard to place.
#include <cstdio>
#include <vector>

namespace {

int ReadPast(const std::vector<int>& values, int past) {
    return values.data()[values.size() + static_cast<size_t>(past)];
}

}  // namespace

int main(int argc, char**) {
    std::vector<int> values(3, 1);
    std::printf("%d\n", ReadPast(values, argc - 1));
    return 0;
}
