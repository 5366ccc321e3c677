// Parameter values written in JSON with their wire type, as scenario files give them:
//   {"i32": 7}  {"i64": 5000000000}  {"str": "hi"}  {"bool": true}  {"u8[]": [1, 2]}  {"bin": "AAEC"}
// Types: nil, bool, u8, i16, i32, i64, f32, f64, str, bin (base64), the arrays u8[] i16[] i32[] i64[] f32[]
// f64[] bool[] str[], "array" (a list of typed values) and "map" (an object of typed values).
// A few names stand for the player the message goes to: "$uid", "$table", "$game" where a number is
// wanted, "$name" where a text is.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/link/Params.h"

namespace devserver {

struct PlayerVars {
    int32_t uid = 0;
    std::string name;
    int32_t table = 0;
    uint8_t game = 0;
};

// A typed value that does not parse or fit its type; what() names the JSON path.
struct TypedValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

linklib::Value TypedToValue(const nlohmann::json& typed, const PlayerVars& vars, const std::string& path);
// {"1": {"i32": 5}, ...}: keys are decimal 0-255.
linklib::Params TypedToParams(const nlohmann::json& keys, const PlayerVars& vars, const std::string& path);

}  // namespace devserver
