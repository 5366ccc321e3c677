// Puts the two links into the `hall` program: their component types, the command line's endpoint and
// keys, and the node that carries them, made once the shell starts.
#pragma once

#include <string>
#include <vector>

namespace net {

struct LinkOptions {
    std::string master;                  // HOST:PORT; empty keeps the stored endpoints
    std::vector<std::string> trustKeys;  // base64 server signing keys, added to the stored ones
};

// Registers "NetworkConnection" and "ConnectMasterServer" for the scene files.
void RegisterLinkComponents();
// What `hall` calls before its run. False (with a message in `error`) for a malformed endpoint.
bool InstallLinks(const LinkOptions& options, std::string& error);

}  // namespace net
