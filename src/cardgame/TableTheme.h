#pragma once
#include <string>

#include "cardgame/CardTheme.h"
#include "foundation/ui/UITemplate.h"

namespace CardGame {

class TableTheme : public Theme {
public:
    // A background set: the defaults when abName is empty, else the bundle of that name.
    class TableBg {
    public:
        std::string abName;

        // By the orientation in force: "Portrait" or "Lanscape" (bundle), else the default templates.
        // Empty when the bundle or its asset is missing.
        UITemplate bgResource() const;
        SpritePtr areaBgResource() const;
        SpritePtr areaIconFoundationResource() const;
        SpritePtr areaIconHandResource() const;
    };

    SpritePtr thumbnail;
    TableBg tableBg;
};

}  // namespace CardGame
