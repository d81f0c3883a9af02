#pragma once
// The challenge's pictures (art/challenge/<name>.png, drawn at build time). Without the picture the
// image keeps its flat colour, so a template still reads where the art is missing.
#include <string>

namespace engine {
class Image;
}

void SetChallengeSprite(engine::Image* image, const std::string& name);
