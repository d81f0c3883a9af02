/*
 * Turns numbers into what the card table uses: seeds into deals, and stored indexes into themes.
 * Initialisation loads the catalogue before it registers the background provider, which reads a
 * theme from it, and parses the seed lists into rounds that hold a seed but no cards yet. A
 * round's deal is worked out when datas() is first called. Theme setters store indexes unchecked
 * against the catalogue; the getters check them on each read, so a replaced catalogue needs no
 * index clean-up.
 */
#include "cardgame/DataMgr.h"

#include "foundation/adapt/AdaptBg.h"

#include "engine/core/Random.h"

#include "cardgame/ResMgr.h"
#include "engine/core/Debug.h"
#include "engine/storage/TextAsset.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "cardgame/CandidateSort.h"
#include "cardgame/SubtractiveRandom.h"

namespace CardGame {

namespace {

bool IsParseSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsParseSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsParseSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// A 32-bit decimal integer with an optional sign, nothing else; false when it is not one or does not fit.
bool ParseInt32(std::string_view s, int32_t& out)
{
    // from_chars takes a leading '-' but not '+', so the plus is dropped here; a lone "+" then
    // fails as empty.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // Both tests are needed: "2147483648" fails on ec, while "12a" parses as 12 and fails only
    // because p stops before the end.
    return ec == std::errc() && p == end;
}

} // namespace

const std::vector<uint8_t>& DataMgr::BuiltinRound::datas() const
{
    // An empty vector means "not dealt yet", so a randomSeed changed after the first read leaves
    // the kept deal as it was.
    if (m_datas.empty())
        m_datas = DealFromSeed(randomSeed);
    return m_datas;
}

std::vector<uint8_t> DataMgr::DealFromSeed(int32_t seed)
{
    return DealFromSeed(seed, 104);
}

std::vector<uint8_t> DataMgr::DealFromSeed(int32_t seed, int count)
{
    // The upper limit keeps each id within the low 8 bits of a key and within the uint8_t results.
    if (count < 0 || count > kMaxSeededCards)
        throw std::invalid_argument("a seeded deal holds 0 to 256 cards");
    const int n = count;
    // The fractional draw is the integer draw times one constant, so comparing the integers orders the cards
    // exactly as comparing the fractions does.
    SubtractiveRandom random(seed);
    std::array<uint64_t, kMaxSeededCards> drawn;
    // The draw sits above the id, so comparing whole keys orders by draw first. This relies on
    // Next() giving a non-negative 31-bit number.
    for (int id = 0; id < n; ++id)
        drawn[id] = (static_cast<uint64_t>(random.Next()) << 8) | static_cast<uint64_t>(id);
    // The draws are spread evenly: one counting pass on their top six bits leaves the list almost in
    // order, and an insertion pass finishes it.
    std::array<uint16_t, 65> start{};
    // A key has 31 + 8 = 39 bits, so shifting by 33 leaves a bucket of 0 to 63; a draw of 33554432
    // (2^25) lands in bucket 1. Counting one slot higher makes start[b], after the running sum,
    // the number of keys in buckets below b, which is where bucket b begins.
    for (int i = 0; i < n; ++i)
        ++start[(drawn[i] >> 33) + 1];
    for (int b = 1; b <= 64; ++b)
        start[b] = static_cast<uint16_t>(start[b] + start[b - 1]);
    std::array<uint64_t, kMaxSeededCards> keys;
    for (int i = 0; i < n; ++i)
        keys[start[drawn[i] >> 33]++] = drawn[i];
    // Buckets are already in ascending order, so a key moves only within its own bucket.
    for (int i = 1; i < n; ++i) {
        const uint64_t k = keys[i];
        int j = i;
        for (; j > 0 && keys[j - 1] > k; --j)
            keys[j] = keys[j - 1];
        keys[j] = k;
    }

    bool tie = false;
    for (int i = 1; i < n && !tie; ++i)
        tie = (keys[i - 1] >> 8) == (keys[i] >> 8);
    std::vector<uint8_t> deal(n);
    if (!tie) {
        // All draws differ: every correct sort gives this order.
        for (int i = 0; i < n; ++i)
            deal[i] = static_cast<uint8_t>(keys[i] & 0xFF);
        return deal;
    }

    // Equal draws: their order is the candidate sort's, on the list as it was filled.
    struct Draw {
        int32_t number;
        uint8_t id;
    };
    std::vector<Draw> draws(n);
    // Puts the draws back in id order, because the order the candidate sort gives to equal draws
    // can depend on the order it receives; passing the sorted keys could change the deal.
    for (int i = 0; i < n; ++i)
        draws[keys[i] & 0xFF] = {static_cast<int32_t>(keys[i] >> 8), static_cast<uint8_t>(keys[i] & 0xFF)};
    CandidateSort(draws, ListCapacity(n), [](const Draw& a, const Draw& b) {
        return a.number > b.number ? 1 : (a.number < b.number ? -1 : 0);
    });
    for (int i = 0; i < n; ++i)
        deal[i] = draws[i].id;
    return deal;
}

std::vector<DataMgr::BuiltinRound> DataMgr::ParseSeedList(std::string_view text)
{
    std::vector<BuiltinRound> rounds;
    int items = 0;  // non-empty items so far
    std::size_t start = 0;
    // The bound includes text.size() so that the last item, or an empty one after a final comma,
    // still passes through the loop; start then moves past the end and stops it.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        const std::string_view item = text.substr(start, comma - start);
        start = comma + 1;
        if (item.empty())
            continue;
        // The position is taken before parsing, so a damaged item uses up its number: "7,,x,9"
        // gives seed 7 game id 0 and seed 9 game id 2. An item of white space alone is not empty;
        // it counts too, and is logged as damaged.
        const int position = items++;
        int32_t seed = 0;
        if (!ParseInt32(Trim(item), seed)) {
            // One damaged item costs its own deal only, not the whole list.
            engine::Debug::LogWarning("seed list: item " + std::to_string(position) + " is not a 32-bit number: \"" +
                                      std::string(item) + "\"; skipped");
            continue;
        }
        BuiltinRound r;
        r.randomSeed = seed;
        r.steps = 0;
        r.difficulty = Difficulty::Easy;
        r.gameId = position;
        rounds.push_back(std::move(r));
    }
    return rounds;
}

void DataMgr::OnSingletonInit()
{
    m_defines = CardGameDefines::Load();
    defaultResources = DefaultResources::FromArt();
    LoadSeedLists();
    // The theme is looked up inside the lambda, so each call gives the background of the table
    // theme in use at that moment.
    AdaptBg::set_backgroundProvider([] {
        const TableTheme* theme = DataMgr::S().GetUsingTableTheme();
        return theme ? theme->tableBg.bgResource() : UITemplate();
    });
}

namespace {
// The pointer leads into the catalogue's own vector, so it must not be kept across
// set_cardGameDefines.
template <class T>
const T* At(const std::vector<T>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

void DataMgr::SetUsingCardFaceThemeIndex(int cardIndex, int themeIndex)
{
    if (cardIndex >= 0 && cardIndex < 52) m_cardFaceThemeIndexes[static_cast<size_t>(cardIndex)] = themeIndex;
}

const CardFaceTheme* DataMgr::GetUsingCardFaceTheme(int cardIndex) const
{
    if (cardIndex < 0 || cardIndex >= 52) return nullptr;
    return At(m_defines.cardFaces, m_cardFaceThemeIndexes[static_cast<size_t>(cardIndex)]);
}

const CardBackTheme* DataMgr::GetUsingCardBackTheme() const { return At(m_defines.cardBacks, m_cardBackThemeIndex); }
const TableTheme* DataMgr::GetUsingTableTheme() const { return At(m_defines.tableThemes, m_tableThemeIndex); }
const EffectTheme* DataMgr::GetUsingEffectTheme() const { return At(m_defines.effectThemes, m_effectThemeIndex); }

// A specified index inside the catalogue wins over the list. It starts at 0, so with a non-empty
// catalogue the list is consulted only after the index is set outside the range, for example to
// -1.
const AnimationTheme* DataMgr::GetUsingAnimationTheme() const
{
    const auto& themes = m_defines.winAnimationThemes;
    if (m_specifiedAnimationIndex >= 0 && m_specifiedAnimationIndex < static_cast<int>(themes.size()))
        return &themes[static_cast<size_t>(m_specifiedAnimationIndex)];
    if (!m_animationThemeIndexes || m_animationThemeIndexes->empty()) return At(themes, 0);
    const auto& list = *m_animationThemeIndexes;
    // Range must exclude its upper bound for this to stay inside the list. The drawn entry is
    // itself a theme index, and At gives null if the catalogue has no such theme.
    return At(themes, list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))]);
}

// The first match wins when ids repeat; an id that is not found gives -1, which the theme getters
// turn into null.
int DataMgr::GetIndexOfThemeItemId(Theme::Type type, const std::string& id) const
{
    auto find = [&](const auto& list) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].id == id) return static_cast<int>(i);
        return -1;
    };
    switch (type) {
        case Theme::Type::CardFace: return find(m_defines.cardFaces);
        case Theme::Type::CardBack: return find(m_defines.cardBacks);
        case Theme::Type::TableBg: return find(m_defines.tableThemes);
        case Theme::Type::TableEffect: return find(m_defines.effectThemes);
        case Theme::Type::WinAnimation: return find(m_defines.winAnimationThemes);
    }
    return -1;
}

namespace {
// A list that is missing stays empty (the game manager then deals at random); a damaged item is skipped.
std::vector<DataMgr::BuiltinRound> LoadSeedList(const std::string& bundle, const std::string& asset)
{
    auto text = ResMgr::S().LoadAsset<engine::TextAsset>(bundle, asset);
    if (!text)
        return {};
    return DataMgr::ParseSeedList(text->text());
}
} // namespace

void DataMgr::LoadSeedLists()
{
    // The order of both arrays is the index order that GetBuiltinSpiderRounds uses when it casts
    // its enums, so they must change together: [1][1] holds "Standard" from "datas/spider/2suits".
    static const char* const kModes[] = {"1suit", "2suits", "3suits", "4suits"};
    static const char* const kLists[] = {"Easy", "Standard"};
    for (int m = 0; m < 4; ++m)
        for (int d = 0; d < 2; ++d)
            m_SpiderRounds[m][d] = LoadSeedList(std::string("datas/spider/") + kModes[m], kLists[d]);
    m_SpiderNewPlayerRounds = LoadSeedList("datas/spider/newplayer", "Easy");
}

const std::vector<DataMgr::BuiltinRound>& DataMgr::GetBuiltinSpiderRounds(Difficulty difficulty,
                                                                          Spider::GameMode mode) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<BuiltinRound> kNone;
    const int m = static_cast<int>(mode);
    const int d = static_cast<int>(difficulty);
    if (m < 0 || m > 3 || d < 0 || d > 1)
        return kNone;
    return m_SpiderRounds[m][d];
}

// For 2024, 3, 15 the seed is 2024315. Only the seed is set; the other fields keep their defaults.
// Digits beyond 32 bits, or a minus sign from a negative month or day, raise out_of_range.
DataMgr::BuiltinRound DataMgr::GetSpiderChallangeRound(int year, int month, int day) const
{
    const std::string digits = std::to_string(year) + std::to_string(month) + std::to_string(day);
    int32_t seed = 0;
    if (!ParseInt32(digits, seed))
        throw std::out_of_range("challenge date gives no 32-bit seed: " + digits);
    BuiltinRound r;
    r.randomSeed = seed;
    return r;
}

} // namespace CardGame
