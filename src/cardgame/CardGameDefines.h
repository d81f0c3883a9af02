#pragma once
// The theme catalogue of the card table. Its data is the text asset "CardGameDefines" of the bundle
// "cardgame" (a JSON of theme ids and the generated pictures they use); Load turns it into records.
#include <string>
#include <vector>

#include "cardgame/AnimationTheme.h"
#include "cardgame/CardBackTheme.h"
#include "cardgame/CardFaceTheme.h"
#include "cardgame/EffectTheme.h"
#include "cardgame/TableTheme.h"

namespace CardGame {

class CardGameDefines {
public:
    std::vector<CardFaceTheme> cardFaces;
    std::vector<CardBackTheme> cardBacks;
    std::vector<TableTheme> tableThemes;
    std::vector<EffectTheme> effectThemes;
    std::vector<AnimationTheme> winAnimationThemes;

    // The catalogue resource; an empty catalogue (logged) when it is missing or unreadable.
    static CardGameDefines Load();
    // The catalogue from its JSON text; raises DataFormatError on a malformed text.
    static CardGameDefines FromJson(const std::string& text);
};

}  // namespace CardGame
