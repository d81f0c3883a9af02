// The table snapshot: a refused text leaves the table as it was; an accepted one puts every card in one
// pile and writes back to a text that reads as the same table.
#include "FuzzSupport.h"
#include "cardgame/DataFormatError.h"
#include "cardgame/DataMgr.h"
#include "cardgame/spider/Table.h"

using namespace CardGame;
using namespace CardGame::Spider;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<uint8_t> deal = DataMgr::DealFromSeed(1);
    Table table(deal, GameMode::TwoSuit);
    const std::string before = table.Serialize();
    const std::string text(fuzz::Text(data, size));
    try {
        table.Deserialize(text);
    } catch (const DataFormatError&) {
        fuzz::Require(table.Serialize() == before, "a refused snapshot changed the table");
        fuzz::RequireCardsInPlace(table);
        return 0;
    }
    fuzz::RequireCardsInPlace(table);
    const std::string written = table.Serialize();
    Table again(std::span<const uint8_t>{}, GameMode::TwoSuit);
    again.Deserialize(written);
    fuzz::Require(again.SameLayout(table) && again.Serialize() == written,
                  "an accepted snapshot does not read back the same: " + written);
    return 0;
}
