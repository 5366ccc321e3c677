// Runs a link fuzz entry ("link" or "peer", the first argument) over every file of the given folders, so
// the corpus is checked without libFuzzer.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/LinkFuzz.h"

int main(int argc, char** argv) {
    const bool peer = argc > 1 && std::strcmp(argv[1], "peer") == 0;
    if (argc < 3 || (!peer && std::strcmp(argv[1], "link") != 0)) {
        std::fprintf(stderr, "usage: link_fuzz_replay link|peer FOLDER...\n");
        return 2;
    }
    const auto run = peer ? link_fuzz::RunPeer : link_fuzz::Run;
    int files = 0;
    for (int i = 2; i < argc; ++i) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i], ec)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
            run(bytes.data(), bytes.size());
            ++files;
        }
        if (ec) {
            std::fprintf(stderr, "cannot read %s: %s\n", argv[i], ec.message().c_str());
            return 1;
        }
    }
    std::printf("replayed %d inputs\n", files);
    return files > 0 ? 0 : 1;
}
