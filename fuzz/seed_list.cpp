// A seed list: the reader gives the seeds it accepts, or refuses with DataFormatError; the seeds it
// gives, written back as a list, read as the same seeds.
#include "FuzzSupport.h"
#include "cardgame/DataFormatError.h"
#include "cardgame/DataMgr.h"

using CardGame::DataFormatError;
using CardGame::DataMgr;

namespace {

std::vector<int> Seeds(const std::vector<DataMgr::BuiltinRound>& rounds)
{
    std::vector<int> seeds;
    for (const auto& r : rounds)
        seeds.push_back(r.randomSeed);
    return seeds;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<DataMgr::BuiltinRound> rounds;
    try {
        rounds = DataMgr::ParseSeedList(fuzz::Text(data, size));
    } catch (const DataFormatError&) {
        return 0;
    }
    std::string written;
    for (size_t i = 0; i < rounds.size(); ++i) {
        // An item that is not a number is skipped but keeps its place, so ids rise with the list.
        fuzz::Require(rounds[i].gameId >= static_cast<int>(i) && (i == 0 || rounds[i].gameId > rounds[i - 1].gameId),
                      "game ids do not follow the list positions");
        if (i)
            written += ',';
        written += std::to_string(rounds[i].randomSeed);
    }
    fuzz::Require(Seeds(DataMgr::ParseSeedList(written)) == Seeds(rounds),
                  "accepted seeds do not read back the same: " + written);
    if (!rounds.empty())
        fuzz::Require(rounds.front().datas().size() == 104, "a seed gives no deal");
    return 0;
}
