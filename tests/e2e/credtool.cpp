// credtool DIR set NAME VALUE | credtool DIR get NAME: a secret of the client's sealed credential store in
// the data folder DIR, for the end-to-end runners that leave a record there before a run (a pending
// purchase) and check it after. `get` prints the secret and exits 1 when it is not stored; 2 on misuse or a
// store that cannot be opened.
#include <cstdio>
#include <string>

#include "platform/services/CredentialStore.h"

int main(int argc, char** argv) {
    const std::string verb = argc > 2 ? argv[2] : "";
    if (!((verb == "set" && argc == 5) || (verb == "get" && argc == 4))) {
        std::fprintf(stderr, "usage: credtool DIR set NAME VALUE | credtool DIR get NAME\n");
        return 2;
    }
    services::SealedCredentialStore store(argv[1]);
    if (store.Status() != services::CredentialStatus::Ok) {
        std::fprintf(stderr, "credtool: %s\n", store.StatusMessage().c_str());
        return 2;
    }
    if (verb == "set") return store.Set(argv[3], argv[4]) ? 0 : 2;
    const auto secret = store.Get(argv[3]);
    if (!secret) return 1;
    std::printf("%s\n", secret->c_str());
    return 0;
}
