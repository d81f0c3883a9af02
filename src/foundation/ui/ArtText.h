#pragma once
// A text drawn with one sprite per character, laid out left to right as if every character were
// as wide as the one being placed, then aligned on the object's position.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

enum class ArtTextAlign { Center = 0, Left = 1, Right = 2 };

struct ArtCharacter {
    std::shared_ptr<engine::Sprite> sprite;
    std::string character;  // one character
};

class ArtText : public engine::Component {
public:
    std::string mText;
    engine::Color32 mTextColor{255, 255, 255, 255};
    ArtTextAlign align = ArtTextAlign::Center;
    float gapX = 0;
    std::vector<ArtCharacter> artChars;

    const std::string& text() const { return mText; }
    void set_text(const std::string& value);
    engine::Color32 textColor() const { return mTextColor; }
    void set_textColor(engine::Color32 color);

    void SetText(const std::string& value);

    // The template of one character: a sprite image of native size.
    static engine::GameObject* BuildArtChar();

    void Start() override;
};
