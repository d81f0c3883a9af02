#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/CardGameDefines.h"
#include "cardgame/DefaultResources.h"
#include "cardgame/Difficulty.h"
#include "cardgame/Setting.h"
#include "cardgame/SpiderGameMode.h"
#include "foundation/core/TSingleton.h"

namespace CardGame {

// The card table's store: the theme catalogue and the themes in use, the display settings and default
// table resources, and the built-in Spider deals (seeds turned into deals by the seeded generator).
class DataMgr : public Tessel::TSingleton<DataMgr> {
public:
    void OnSingletonInit() override;

    // One built-in deal. Its 104-byte deal is computed from the seed on first read and kept.
    class BuiltinRound {
    public:
        const std::vector<uint8_t>& datas() const;

        Spider::GameMode sGameMode = Spider::GameMode::OneSuit;
        Difficulty difficulty = Difficulty::Easy;
        int steps = 0;
        int randomSeed = 0;
        std::string gameFile;
        int gameId = 0;

    private:
        mutable std::vector<uint8_t> m_datas;
    };

    // The deal of a seed: one draw per card id 0..103, ids sorted by their draws with the candidate sort.
    static std::vector<uint8_t> DealFromSeed(int32_t seed);
    // The same order over card ids 0..count-1 (the Klondike table deals 52); 0 to 256 cards.
    static constexpr int kMaxSeededCards = 256;
    static std::vector<uint8_t> DealFromSeed(int32_t seed, int count);

    // A seed list text: items separated by ","; empty items are skipped, every other item is a decimal
    // integer (white space around it allowed). An item that is not one is logged and skipped; the game ids
    // are the positions among the non-empty items, so the deals after it keep theirs.
    static std::vector<BuiltinRound> ParseSeedList(std::string_view text);

    // The lists for a suit mode and Easy or Standard; an empty list for anything else.
    const std::vector<BuiltinRound>& GetBuiltinSpiderRounds(Difficulty difficulty, Spider::GameMode mode) const;
    const std::vector<BuiltinRound>& GetSpiderNewPlayerRounds() const { return m_SpiderNewPlayerRounds; }
    // The daily challenge: the seed is the unpadded decimal digits of year, month and day, concatenated.
    BuiltinRound GetSpiderChallangeRound(int year, int month, int day) const;

    // Loads every seed list from its bundle; a missing or damaged list is left empty.
    void LoadSeedLists();

    // Themes in use (the theme store writes them). Getters assume indexes inside the catalogue; an
    // index outside it, or an empty catalogue, gives null rather than reading past the array.
    void SetUsingCardFaceThemeIndex(int cardIndex, int themeIndex);
    void SetUsingCardBackThemeIndex(int themeIndex) { m_cardBackThemeIndex = themeIndex; }
    void SetUsingTableThemeIndex(int themeIndex) { m_tableThemeIndex = themeIndex; }
    void SetUsingEffectThemeIndex(int themeIndex) { m_effectThemeIndex = themeIndex; }
    void SetUsingAnimationThemeIndexes(std::optional<std::vector<int>> indexes) { m_animationThemeIndexes = std::move(indexes); }
    void SetSpecifiedAnimationIndex(int index) { m_specifiedAnimationIndex = index; }
    const CardFaceTheme* GetUsingCardFaceTheme(int cardIndex) const;
    const CardBackTheme* GetUsingCardBackTheme() const;
    const TableTheme* GetUsingTableTheme() const;
    const EffectTheme* GetUsingEffectTheme() const;
    const AnimationTheme* GetUsingAnimationTheme() const;
    int GetIndexOfThemeItemId(Theme::Type type, const std::string& id) const;

    const CardGameDefines& cardGameDefines() const { return m_defines; }
    // Tests and the scene replace the catalogue.
    void set_cardGameDefines(CardGameDefines defines) { m_defines = std::move(defines); }
    Setting& settings() { return m_settings; }

    DefaultResources defaultResources;

    // [suit mode][difficulty]; filled by the seed-list loader.
    std::array<std::array<std::vector<BuiltinRound>, 2>, 4> m_SpiderRounds;
    std::vector<BuiltinRound> m_SpiderNewPlayerRounds;

private:
    CardGameDefines m_defines;
    std::array<int, 52> m_cardFaceThemeIndexes{};
    int m_cardBackThemeIndex = 0;
    int m_tableThemeIndex = 0;
    int m_effectThemeIndex = 0;
    std::optional<std::vector<int>> m_animationThemeIndexes;
    int m_specifiedAnimationIndex = 0;
    Setting m_settings;
};

} // namespace CardGame
