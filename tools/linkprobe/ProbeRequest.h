// The probe's command-line request ("KEY=TYPE:VALUE") and its JSON picture of what the server sends back.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/link/Params.h"

namespace linkprobe {

// One "KEY=TYPE:VALUE" item (TYPE u8, i16, i32, i64, bool, f32, f64, str or hex) into `params`.
// False, with the reason, when the key, the type or the value does not parse or fit.
bool AddParam(const std::string& item, linklib::Params& params, std::string& why);

// Integers and floats as numbers, bytes as hex text, arrays and maps as JSON; table keys as text, in key
// order.
nlohmann::ordered_json ToJson(const linklib::Value& value);
nlohmann::ordered_json ToJson(const linklib::Params& params);

}  // namespace linkprobe
