// Reading the server's parallel arrays: the first array of an answer sets the count, and a companion that
// came shorter gives a fallback for the rest instead of an index past its end.
#pragma once

#include <cstddef>
#include <type_traits>

namespace core {

// Entry i of `values`, or `fallback` when the array is shorter.
template <class Range>
typename Range::value_type ValueAt(const Range& values, size_t i,
                                   std::type_identity_t<typename Range::value_type> fallback = {}) {
    return i < values.size() ? values[i] : fallback;
}

}  // namespace core
