// The sprite art table the client ships, read from the asset folder the tests run against
// ($HALL_ASSET_DIR, which ctest sets, else the source tree's).
#pragma once

#include <cstdlib>
#include <filesystem>

#include "platform/render/ArtTable.h"

namespace testing_support {

inline std::filesystem::path AssetFolder() {
    const char* env = std::getenv("HALL_ASSET_DIR");
    return env ? std::filesystem::path(env) : std::filesystem::path(HALL_SOURCE_DIR) / "assets";
}

inline std::filesystem::path ShippedArtFile() {
    return AssetFolder() / "art" / "sprites.json";
}

inline render::ArtTable ShippedArtTable() {
    return render::ArtTable::LoadFile(ShippedArtFile());
}

}  // namespace testing_support
