// Card ids written as a person writes them ("As 5c 4d"), and one arrangement request as the server read it.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/link/Server.h"
#include "table/CardText.h"

namespace boogyi_test {

using Ids = std::vector<int32_t>;

using table_test::Code;
using table_test::Codes;

struct Arrangement {
    int state = -1;
    Ids three, two;
    bool operator==(const Arrangement&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Arrangement& a) {
    os << "{state " << a.state << " [";
    for (int32_t id : a.three) os << id << ' ';
    os << "] [";
    for (int32_t id : a.two) os << id << ' ';
    return os << "]}";
}
inline Arrangement Read(const linklib::ServerRequest& r) {
    return {r.parameters.TryGet<uint8_t>(2).value_or(255), r.parameters.TryGet<Ids>(3).value_or(Ids{}),
            r.parameters.TryGet<Ids>(4).value_or(Ids{})};
}

}  // namespace boogyi_test
