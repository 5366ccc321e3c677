// linkhostile: a link server that misbehaves in one way (flood, replay, drip, cut, nils, garbage,
// badtypes, oversize, silent) for one client.
// Prints its port and its public signing key, one a line, then serves the client until it leaves.
#include <cstdio>
#include <string>

#include "HostileServer.h"

int main(int argc, char** argv) {
    const auto mode = argc == 2 ? linkhostile::ParseMode(argv[1]) : std::nullopt;
    if (!mode) {
        std::fprintf(stderr,
                     "usage: linkhostile flood|replay|drip|cut|nils|garbage|badtypes|oversize|silent\n");
        return 2;
    }
    linkhostile::HostileServer server(*mode);
    std::printf("%u\n%s\n", server.Port(), server.PublicKeyBase64().c_str());
    std::fflush(stdout);
    server.Join();
    return 0;
}
