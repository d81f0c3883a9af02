/*
 * Builds Spider positions from short text tokens and turns them into rounds that can be played.
 * Lay places the named cards and marks them as used; the filling methods then distribute whatever
 * is unmarked, so they come after the explicit piles. MakeRound writes the table as a saved game
 * and loads it through the normal save path. The fixture works on the game manager singleton and
 * clears its round and save around each test.
 */
#include "cardgame/spider/SpiderTestUtil.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "cardgame/DataMgr.h"
#include "engine/storage/PlayerPrefs.h"
#include "shell/GameMgr.h"

namespace SpiderTest {

namespace {

// The index of a character is the numeric card value: A is 0, T is 9, K is 12. Parsing and
// printing both rely on this order matching Card::Value.
constexpr char kRanks[] = "A23456789TJQK";
// The order has to match Card::Suit in the same way, with S as 0 and D as 3.
constexpr char kSuits[] = "SHCD";

int IndexIn(const char* set, char c)
{
    for (int i = 0; set[i]; ++i) {
        if (set[i] == c)
            return i;
    }
    throw std::invalid_argument(std::string("bad card token character ") + c);
}

} // namespace

// Built once and shared. SavedGame uses it both as the stored deal and as the starting table of
// the logged step, so the two agree.
const std::vector<uint8_t>& FixedDeal()
{
    static const std::vector<uint8_t> deal = DataMgr::DealFromSeed(1);
    return deal;
}

// The empty span gives a table with cards but no dealt piles. The flags in m_used are indexed by
// cardID.
Position::Position(GameMode mode)
    : m_mode(mode), m_table(std::make_unique<Table>(std::span<const uint8_t>{}, mode)), m_used(104, false)
{
}

Position& Position::Lay(Pile& pile, const std::string& tokens)
{
    std::istringstream in(tokens);
    std::string t;
    while (in >> t) {
        bool faceUp = true;
        bool touch = true;
        std::size_t i = 0;
        if (t[0] == '#') {
            faceUp = touch = false;
            i = 1;
        } else if (t[0] == '.') {
            touch = false;
            i = 1;
        }
        // After the optional prefix exactly two characters must remain: "#TS" passes, while "10S"
        // has three and throws.
        if (t.size() != i + 2)
            throw std::invalid_argument("bad card token " + t);
        const auto value = static_cast<Card::Value>(IndexIn(kRanks, t[i]));
        const auto suit = static_cast<Card::Suit>(IndexIn(kSuits, t[i + 1]));
        Card* card = nullptr;
        // Equal cards are told apart only by cardID, so a repeated token takes the next unused
        // copy and throws once none is left.
        for (Card& c : m_table->cards) {
            if (!m_used[c.cardID] && c.suit == suit && c.value == value) {
                card = &c;
                break;
            }
        }
        if (!card)
            throw std::invalid_argument("no card left for token " + t);
        m_used[card->cardID] = true;
        card->faceUp = faceUp;
        card->set_CanTouch(touch);
        card->pile = &pile;
        pile.AddCard(card);
    }
    return *this;
}

// Uses at(), so a wrong column number throws instead of writing outside the table.
Position& Position::Column(int k, const std::string& tokens)
{
    return Lay(*m_table->tableau.piles.at(k), tokens);
}

Position& Position::Stock(int k, const std::string& tokens)
{
    return Lay(*m_table->hand.piles.at(k), tokens);
}

Position& Position::Collected(int k, const std::string& tokens)
{
    return Lay(*m_table->collection.piles.at(k), tokens);
}

Position& Position::CollectRest()
{
    for (auto& pile : m_table->collection.piles) {
        // Piles filled earlier, for instance through Collected, are left as they are.
        if (!pile->cards.empty())
            continue;
        // The suit of the first unplaced card, then one card of each rank of that suit, Ace first.
        int suit = -1;
        for (Card& c : m_table->cards) {
            if (!m_used[c.cardID]) {
                suit = ToInt(c.suit);
                break;
            }
        }
        if (suit < 0)
            return *this;
        std::string run;
        for (int v = 0; v < 13; ++v) {
            run += kRanks[v];
            run += kSuits[suit];
            run += ' ';
        }
        // Lay throws if any rank of this suit has run out, so an incomplete run is noticed here.
        Lay(*pile, run);
    }
    // Reached when all the collection piles are filled; a card still unused then means that the
    // position does not add up to complete runs.
    for (bool used : m_used) {
        if (!used)
            throw std::invalid_argument("cards left that do not form complete runs");
    }
    return *this;
}

Position& Position::RestFaceDownInStock()
{
    int k = 0;
    for (Card& c : m_table->cards) {
        if (m_used[c.cardID])
            continue;
        // The leftovers go round the five stock piles in table order, so seven cards would give 2,
        // 2, 1, 1 and 1.
        Pile& stock = *m_table->hand.piles[k++ % 5];
        m_used[c.cardID] = true;
        c.faceUp = false;
        c.set_CanTouch(false);
        c.pile = &stock;
        stock.AddCard(&c);
    }
    return *this;
}

Position& Position::RestFaceDownUnderColumns()
{
    int k = 0;
    for (Card& c : m_table->cards) {
        if (m_used[c.cardID])
            continue;
        Pile& column = *m_table->tableau.piles[k++ % 10];
        m_used[c.cardID] = true;
        c.faceUp = false;
        c.set_CanTouch(false);
        c.pile = &column;
        // Each card goes in at the bottom, below those already there, so the cards laid by token
        // stay on top in their order.
        column.cards.push_front(&c);
    }
    return *this;
}

std::string Position::SavedGame(double timePassed) const
{
    const Table dealt(FixedDeal(), m_mode);
    nlohmann::ordered_json swap = nlohmann::ordered_json::array();
    // The pair holds the table before and after the step; undoing it therefore leads back to the
    // dealt layout.
    swap.push_back({{"4", nlohmann::ordered_json::array({dealt.Serialize(), m_table->Serialize()})}});
    nlohmann::ordered_json step = {{"o", swap}, {"s", 0}, {"t", static_cast<int>(UserSolutionType::Collect)}};
    nlohmann::ordered_json log = nlohmann::ordered_json::array({{{"1", step}}});

    nlohmann::ordered_json j;
    j["m_gameMode"] = static_cast<int>(m_mode);
    j["m_defaultDatas"] = FixedDeal();
    j["m_timePassed"] = timePassed;
    j["m_moves"] = 0;
    j["m_scores"] = 0;
    j["m_status"] = 1;
    j["m_tableSnapshot"] = m_table->Serialize();
    // The log is stored as text inside the JSON, so it is dumped separately first.
    j["m_userStepsSnapshot"] = log.dump();
    j["m_isDirty"] = false;
    j["m_isDie"] = false;
    j["m_userExtraData"] = "";
    return j.dump();
}

std::shared_ptr<Round> Position::MakeRound(bool inPlay, double timePassed) const
{
    auto round = std::make_shared<Round>();
    round->InitDataBySavedObj(*Round::FromJson(SavedGame(timePassed)));
    // The round is built either way; without inPlay the manager keeps its current round and the
    // caller is the only owner.
    if (inPlay)
        GameMgr::S()->m_currentRound = round;
    return round;
}

void RoundFixture::SetUp()
{
    GameMgr::S()->m_currentRound.reset();
    ForgetSave();
}

// Clearing again afterwards keeps the singleton's state from reaching tests that do not use this
// fixture.
void RoundFixture::TearDown()
{
    GameMgr::S()->m_currentRound.reset();
    ForgetSave();
}

bool RoundFixture::Saved()
{
    return GameMgr::S()->HasSave();
}

std::string RoundFixture::SavedText()
{
    return engine::PlayerPrefs::GetString(GameMgr::Key("Save"));
}

void RoundFixture::ForgetSave()
{
    GameMgr::S()->ClearSave();
}

std::shared_ptr<Round> RoundFixture::Deal(int seed, GameMode mode)
{
    auto round = std::make_shared<Round>();
    round->InitByDatas(DataMgr::DealFromSeed(seed), mode);
    // The manager becomes a second owner, and the round that was in play before is released.
    GameMgr::S()->m_currentRound = round;
    return round;
}

// The reverse of Lay: its text can be parsed back. A face-down card gets '#' whatever its touch
// flag says, and an empty pile gives an empty string.
std::string Describe(const Pile& pile)
{
    std::string s;
    for (const Card* c : pile.cards) {
        if (!s.empty())
            s += ' ';
        if (!c->faceUp)
            s += '#';
        else if (!c->CanTouch())
            s += '.';
        s += kRanks[ToInt(c->value)];
        s += kSuits[ToInt(c->suit)];
    }
    return s;
}

// Throws instead of returning null, so a wrong position ends the test at once and callers can use
// the result unchecked.
Card* At(Pile& pile, int position)
{
    Card* c = pile.GetCardAtIndex(position);
    if (!c)
        throw std::out_of_range("no card at that position");
    return c;
}

} // namespace SpiderTest
