// What the login requests and the device report say about this machine.
#pragma once

#include <string>

namespace net {

struct DeviceInfo {
    std::string model;                 // the hardware, as "x86_64"
    std::string name;                  // the machine's host name
    std::string operatingSystem;       // as "Linux 6.1.0"
    static const DeviceInfo& Local();  // read once
};

}  // namespace net
