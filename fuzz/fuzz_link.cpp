// libFuzzer entry for the link's decoder.
#include "fuzz/LinkFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return link_fuzz::Run(data, size);
}
