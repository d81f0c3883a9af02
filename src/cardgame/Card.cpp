/*
 * Maps a card index 0 to 51 to its suit and rank and back, index = suit * 13 + rank, and answers
 * neighbour questions from tables. Init fills the tables once; constructors and lookups both go
 * through it, so no start-up call is needed.
 */
#include "cardgame/Card.h"

namespace CardGame {

bool Card::Rules::s_built = false;
std::array<int, 52> Card::Rules::s_preSameSuitCardIndexDictionary{};
std::array<int, 52> Card::Rules::s_nextSameSuitCardIndexDictionary{};
std::array<std::array<int, 2>, 52> Card::Rules::s_sameValueDifferentColorCardIndexDictionary{};

void Card::Rules::Init()
{
    if (s_built)
        return;
    for (int i = 0; i < 52; ++i) {
        const int s = i / 13;
        const int v = i % 13;
        s_preSameSuitCardIndexDictionary[i] = (v == 0) ? kNone : i - 1;
        s_nextSameSuitCardIndexDictionary[i] = (v == 12) ? kNone : i + 1;
        // Colours alternate by suit number, so one and three suits on are the other colour: 17
        // (Heart, V5) gives 30 and 4.
        s_sameValueDifferentColorCardIndexDictionary[i] = {((s + 1) % 4) * 13 + v, ((s + 3) % 4) * 13 + v};
    }
    s_built = true;
}

int Card::Rules::GetPreSameSuitCardIndex(int index)
{
    Init();
    return (index >= 0 && index < 52) ? s_preSameSuitCardIndexDictionary[index] : kNone;
}

int Card::Rules::GetNextSameSuitCardIndex(int index)
{
    Init();
    return (index >= 0 && index < 52) ? s_nextSameSuitCardIndexDictionary[index] : kNone;
}

const std::array<int, 2>* Card::Rules::GetSameValueDifferentColorCardIndex(int index)
{
    Init();
    return (index >= 0 && index < 52) ? &s_sameValueDifferentColorCardIndexDictionary[index] : nullptr;
}

const std::array<int, 2>* Card::Rules::GetPreDifferentColorCardIndex(int index)
{
    // An Ace yields kNone here, which the second lookup turns into nullptr; 17 goes to 16 and then
    // to 29 and 3.
    return GetSameValueDifferentColorCardIndex(GetPreSameSuitCardIndex(index));
}

// The index must lie in 0 to 51, as it is not checked here.
Card::Card(int index)
    : Unit(index), suit(static_cast<Suit>(index / 13)), value(static_cast<Value>(index % 13))
{
    Rules::Init();
}

Card::Card(Suit suit, Value value) : Unit(ToInt(suit) * 13 + ToInt(value)), suit(suit), value(value)
{
    Rules::Init();
}

Card::Card(Suit suit, Value value, int cardID) : Card(suit, value)
{
    this->cardID = cardID;
}

std::string Card::description2() const
{
    // X stands for ten, keeping one letter per rank; card 17 becomes C_2_5.
    static constexpr char kRanks[] = "A23456789XJQK";
    std::string s = "C_";
    s += static_cast<char>('1' + ToInt(suit));
    s += '_';
    s += kRanks[ToInt(value)];
    return s;
}

} // namespace CardGame
