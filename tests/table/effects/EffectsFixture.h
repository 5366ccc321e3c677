// A manual-clock engine with the helpers the effect tests share: labels and sprites made in place, the
// coloured bitmap text spelled out, and a seeded random source.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/shell/RecordingAudio.h"
#include "platform/engine/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "support/EngineFixture.h"
#include "table/effects/EffectRandom.h"

namespace table_test {

class EffectsFixture : public testing_support::EngineFixture {
  protected:
    shell_test::ScopedAudio audio;

    void SetUp() override { table::EffectRandom::Shared().Seed(7); }

    ui::Label& LabelOn(engine::Node& parent, const std::string& name) {
        return parent.CreateChild(name).AddComponent<ui::Label>();
    }
    // Each character followed by the colour's word, the way the bitmap font spells coloured glyphs.
    static std::string Spelled(std::string_view text, std::string_view colour) {
        std::string out;
        for (char c : text) {
            out += c;
            out += colour;
        }
        return out;
    }
    static bool Near(engine::Vec3 a, engine::Vec3 b, float tolerance = 0.01f) {
        return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
               std::abs(a.z - b.z) <= tolerance;
    }
};

}  // namespace table_test
