#pragma once
// A developer scene that hosts the Klondike table, which no scene of the game opens: it deals a round
// (random or seeded, draw one or draw three), binds it, shows it and plays the host's part, and takes
// keys for the tools and the settings. The `klondike_harness` program opens it in a window; the window
// test drives it there.
//
// Keys: U undo, H hint, M magic, S shuffle, N new deal, D draw mode (and a new deal), O orientation
// (portrait, landscape, auto), L hand, C card size, A speed, 1..5 the next card face, card back, table,
// effect and win theme, W developer win.
#include <functional>
#include <memory>
#include <string>

#include "cardgame/CardTheme.h"
#include "cardgame/solitaire/GameMode.h"
#include "cardgame/solitaire/Round.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "foundation/core/Args.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace CardGame::Solitaire {
class SolitaireTableCanvas;
}

struct KlondikeHarnessOptions {
    int seed = -1;  // below 0: a random deal
    CardGame::Solitaire::GameMode mode = CardGame::Solitaire::GameMode::Draw1Card;
};

class KlondikeHarness : public engine::Component {
public:
    static constexpr const char* kSceneName = "klondike harness";
    static inline KlondikeHarnessOptions options;

    static void Register();
    // The harness of the scene loaded, or null.
    static KlondikeHarness* Find();

    // A new round by the options (a seeded one takes the next seed each time after the first).
    void NewDeal();
    void ToggleDrawMode();
    // Portrait, landscape, then auto (the window's own aspect).
    void NextOrientation();
    void ToggleHand();
    void ToggleCardSize();
    void NextSpeed();
    void NextTheme(CardGame::Theme::Type type);
    // One key's action; false for a key the harness does not take.
    bool HandleKey(engine::KeyCode key);
    std::string StatusLine() const;

    CardGame::Solitaire::SolitaireTableCanvas* table() const { return m_table.get(); }
    CardGame::Solitaire::Round* round() const { return m_round.get(); }
    engine::ScreenOrientation orientation() const { return m_orientation; }
    int magicEffects() const { return m_magicEffects; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void BuildScene();
    bool PlayEffect(const std::string& tag, std::function<void()> done, const Tessel::Args& info);
    void StopEffect(const std::string& tag);
    void OnMove();

    engine::Ref<CardGame::Solitaire::SolitaireTableCanvas> m_table;
    engine::Ref<engine::Text> m_status;
    engine::Ref<engine::Image> m_effect;
    std::unique_ptr<CardGame::Solitaire::Round> m_round;
    // A round replaced while its views still flew: kept until the next deal.
    std::unique_ptr<CardGame::Solitaire::Round> m_previous;
    int m_nextSeed = -1;
    int m_dealtSeed = -1;
    engine::ScreenOrientation m_orientation = engine::ScreenOrientation::AutoRotation;
    int m_themeIndex[5] = {0, 0, 0, 0, 0};
    int m_magicEffects = 0;
};
