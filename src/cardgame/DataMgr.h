#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/Difficulty.h"
#include "cardgame/spider/GameMode.h"
#include "foundation/core/TSingleton.h"

namespace CardGame {

// The card table's store. For now it holds the built-in Spider deals: seeds by suit mode and difficulty, the
// new-player seeds and the day's challenge seed, each turned into a deal by the seeded generator.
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

    // A seed list text: items separated by ","; empty items are skipped, every other item is a decimal
    // integer (white space around it allowed). Raises DataFormatError on any other item.
    static std::vector<BuiltinRound> ParseSeedList(std::string_view text);

    // The lists for a suit mode and Easy or Standard; an empty list for anything else.
    const std::vector<BuiltinRound>& GetBuiltinSpiderRounds(Difficulty difficulty, Spider::GameMode mode) const;
    const std::vector<BuiltinRound>& GetSpiderNewPlayerRounds() const { return m_SpiderNewPlayerRounds; }
    // The daily challenge: the seed is the unpadded decimal digits of year, month and day, concatenated.
    BuiltinRound GetSpiderChallangeRound(int year, int month, int day) const;

    // Loads every seed list from its bundle; a missing or damaged list is left empty.
    void LoadSeedLists();

    // [suit mode][difficulty]; filled by the seed-list loader.
    std::array<std::array<std::vector<BuiltinRound>, 2>, 4> m_SpiderRounds;
    std::vector<BuiltinRound> m_SpiderNewPlayerRounds;
};

} // namespace CardGame
