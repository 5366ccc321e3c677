// Reading widget properties from a scene entry: a missing property keeps the current value, a wrong one is
// logged.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/engine/Math.h"

namespace ui::props {

void Read(const nlohmann::json& j, const char* name, bool& out);
void Read(const nlohmann::json& j, const char* name, int& out);
void Read(const nlohmann::json& j, const char* name, float& out);
void Read(const nlohmann::json& j, const char* name, std::string& out);
void Read(const nlohmann::json& j, const char* name, engine::Color& out);
void Read(const nlohmann::json& j, const char* name, engine::Vec2& out);
void Read(const nlohmann::json& j, const char* name, engine::Vec3& out);

// An enumeration by its lower-camel name.
int ReadName(const nlohmann::json& j, const char* name, std::initializer_list<const char*> names,
             int current);
template <class E>
void ReadEnum(const nlohmann::json& j, const char* name, std::initializer_list<const char*> names, E& out) {
    out = static_cast<E>(ReadName(j, name, names, static_cast<int>(out)));
}

}  // namespace ui::props
