// Paints the stand-in art of a sprite that has no image file: card faces and backs, chips, buttons, panels.
#pragma once

#include "platform/render/SpriteArt.h"

struct SDL_Surface;

namespace render {

class FontSet;

// A new RGBA surface of the given pixel size (1 to 2048 a side), owned by the caller; null on failure.
SDL_Surface* PaintSprite(const SpriteArt& art, int width, int height, FontSet& fonts);

}  // namespace render
