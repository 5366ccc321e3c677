// libFuzzer entry for the client peer's state machine.
#include "fuzz/LinkFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return link_fuzz::RunPeer(data, size);
}
