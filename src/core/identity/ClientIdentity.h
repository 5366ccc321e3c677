// The client id and version that every login, registration and device report sends; the server keys on them.
#pragma once

namespace core {

struct ClientIdentity {
    static constexpr const char* CPID = "MolraAndroid3";
    static constexpr const char* Version = "1.2";
};

}  // namespace core
