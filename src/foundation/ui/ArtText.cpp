/*
 * Splits the text into characters, finds each one's sprite in artChars and builds a child image
 * for each match. Start, set_text and set_textColor all lead to SetText, which rebuilds the
 * children from nothing; set_text skips that when the text is unchanged. A change to align, gapX
 * or artChars shows only at the next rebuild.
 */
#include "foundation/ui/ArtText.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// The characters of a UTF-8 text, one code point each.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 0xE4 is 1110 0100, so three bytes. A stray
        // byte counts as one, so i always advances, and substr clips a sequence cut off by the
        // end.
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

void ArtText::Start() { SetText(mText); }

void ArtText::set_text(const std::string& value) {
    if (value != mText) SetText(value);
}

void ArtText::set_textColor(engine::Color32 color) {
    mTextColor = color;
    SetText(mText);
}

engine::GameObject* ArtText::BuildArtChar() {
    engine::GameObject* go = engine::GameObject::Create("artChar");
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Image>()->raycastTarget = false;
    return go;
}

void ArtText::SetText(const std::string& value) {
    mText = value;
    engine::Transform* t = transform();
    for (int i = t->childCount() - 1; i >= 0; --i) engine::Destroy(t->GetChild(i)->gameObject());
    const std::vector<std::string> chars = Characters(mText);
    const float k = align == ArtTextAlign::Center ? 0.5f : align == ArtTextAlign::Left ? 0.f : 1.f;
    for (size_t i = 0; i < chars.size(); ++i) {
        const ArtCharacter* art = nullptr;
        for (const ArtCharacter& a : artChars)
            if (a.character == chars[i]) {
                art = &a;
                break;
            }
        if (!art) continue;  // skipped, but its slot stays
        engine::GameObject* go = BuildArtChar();
        auto* image = go->GetComponent<engine::Image>();
        image->set_sprite(art->sprite);
        image->SetNativeSize();
        image->set_color(mTextColor.ToColor());
        const float w = image->rectTransform()->rect().width;
        const float total = (w + gapX) * static_cast<float>(chars.size()) - gapX;
        const float fi = static_cast<float>(i);
        go->transform()->SetParent(t, false);
        // Three characters 20 wide with gapX 5 make a total of 70; centred, their middles fall at
        // -25, 0 and 25.
        go->transform()->set_localPosition({(fi + 0.5f) * w + gapX * fi - total * k, 0, 0});
    }
}
