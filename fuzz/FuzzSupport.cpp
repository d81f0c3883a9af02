#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/Pile.h"
#include "cardgame/spider/Table.h"
#include "engine/core/Debug.h"

namespace fuzz {

namespace {
std::string s_folder;
void RemoveFolder()
{
    std::error_code ec;
    if (!s_folder.empty())
        std::filesystem::remove_all(s_folder, ec);
}
} // namespace

void Setup()
{
    if (!s_folder.empty())
        return;
    // In memory where the machine offers it: the store's saves then cost no disk flush.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::string folder = (base / "spider-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        Fail("no temporary data folder");
    s_folder = folder;
    std::atexit(RemoveFolder);
    setenv("SPIDER_DATA_DIR", folder.c_str(), 1);
    engine::Debug::echo = false;
}

void Fail(const std::string& what)
{
    std::fprintf(stderr, "contract broken: %s\n", what.c_str());
    std::fflush(stderr);
    RemoveFolder();  // abort runs no exit handlers
    std::abort();
}

} // namespace fuzz

namespace fuzz {

void RequireCardsInPlace(const CardGame::Spider::Table& table)
{
    std::vector<const CardGame::Pile*> piles;
    for (CardGame::Pile* pile : table.SnapshotPiles())
        piles.push_back(pile);
    piles.push_back(table.animationArea.pile.get());
    piles.push_back(table.dealCardsArea.pile.get());
    std::vector<int> seen(table.cards.size(), 0);
    for (const CardGame::Pile* pile : piles) {
        for (const CardGame::Card* card : pile->cards) {
            Require(card >= table.cards.data() && card < table.cards.data() + table.cards.size(),
                    "a pile holds a card of no table");
            ++seen[static_cast<size_t>(card - table.cards.data())];
            Require(card->pile == pile, "card " + std::to_string(card->cardID) + " names another pile than its own");
        }
    }
    for (size_t i = 0; i < seen.size(); ++i)
        Require(seen[i] == 1, "card " + std::to_string(i) + " lies in " + std::to_string(seen[i]) + " piles");
}

} // namespace fuzz
