/*
 * Builds table positions from short card tokens and turns piles and steps back into similar text
 * that tests can compare. A token becomes a card index, the index fetches the table's own card,
 * and the card's face, pile pointer and place in the pile are set together. The building methods
 * share one table and one record of placed cards, and return the position so that calls chain. For
 * a round, lay all 52 cards first and then call StartRound.
 */
#include "cardgame/solitaire/SolitaireTestUtil.h"

#include <sstream>
#include <stdexcept>

#include "cardgame/solitaire/OperationGroup.h"
#include "cardgame/solitaire/OperationPileTrans.h"

namespace SolitaireTest {

namespace {

// The order of these letters is the card numbering, index = suit * 13 + rank. Index applies it one
// way; Cards and RestToStock undo it with % 13 and / 13, so both strings must match the table's
// order.
const std::string kRanks = "A23456789TJQK";
const std::string kSuits = "SHCD";

// Searches depth first in list order, so a transfer inside an early group wins over a plain one
// later in the list.
const OperationPileTrans* FirstTransfer(const std::vector<std::shared_ptr<Operation>>& ops)
{
    for (const auto& op : ops) {
        if (auto* t = dynamic_cast<const OperationPileTrans*>(op.get()))
            return t;
        if (auto* g = dynamic_cast<const OperationGroup*>(op.get())) {
            if (auto* t = FirstTransfer(g->operations()))
                return t;
        }
    }
    return nullptr;
}

} // namespace

Position::Position() : m_table(std::make_unique<Table>()), m_placed(52, false) {}

int Position::Index(const std::string& token)
{
    const std::string t = token[0] == '#' ? token.substr(1) : token;
    // "7C" gives rank 6 and suit 2, so 2 * 13 + 6 = 32. For a token shorter than two characters
    // at() throws std::out_of_range before the check below is reached.
    const auto r = kRanks.find(t.at(0));
    const auto s = kSuits.find(t.at(1));
    if (t.size() != 2 || r == std::string::npos || s == std::string::npos)
        throw std::invalid_argument("bad card token " + token);
    return static_cast<int>(s * 13 + r);
}

Position& Position::Lay(Pile& pile, const std::string& tokens, bool front)
{
    std::istringstream in(tokens);
    std::string token;
    while (in >> token) {
        const int k = Index(token);
        // Tokens before a refused one stay laid, so a position that threw is only partly built.
        if (m_placed[k])
            throw std::invalid_argument("card placed twice: " + token);
        m_placed[k] = true;
        Card* c = m_table->GetCard(k);
        c->faceUp = token[0] != '#';
        c->pile = &pile;
        // With front set, each card goes beneath the one before it and the last token ends at the
        // bottom.
        if (front)
            pile.cards.push_front(c);
        else
            pile.AddCard(c);
    }
    return *this;
}

Position& Position::Tableau(int k, const std::string& tokens)
{
    return Lay(*m_table->tableau.piles.at(k), tokens);
}

Position& Position::Foundation(int k, const std::string& tokens)
{
    return Lay(*m_table->foundation.piles.at(k), tokens);
}

Position& Position::Waste(const std::string& tokens)
{
    return Lay(*m_table->waste.pile, tokens);
}

Position& Position::Stock(const std::string& tokens)
{
    return Lay(*m_table->hand.pile, tokens);
}

Position& Position::FullFoundations()
{
    for (int s = 0; s < 4; ++s) {
        std::string tokens;
        for (char r : kRanks)
            tokens += std::string(1, r) + kSuits[s] + " ";
        Foundation(s, tokens);
    }
    return *this;
}

Position& Position::RestToStock()
{
    std::string tokens;
    // Counts down because Lay pushes each card under the last: the lowest free index goes in last
    // and ends at the very bottom, beneath whatever Stock laid earlier.
    for (int k = 51; k >= 0; --k) {
        if (!m_placed[k])
            tokens += std::string("#") + kRanks[k % 13] + kSuits[k / 13] + " ";
    }
    return Lay(*m_table->hand.pile, tokens, true);
}

std::unique_ptr<Round> StartRound(Position& pos, GameMode mode)
{
    // The order of this deal does not matter to the result, since the snapshot replaces its layout
    // below.
    std::vector<uint8_t> deal(52);
    for (int k = 0; k < 52; ++k)
        deal[k] = static_cast<uint8_t>(k);
    auto round = std::make_unique<Round>();
    round->InitByDatas(deal, mode);
    round->table()->Deserialize(pos.table().Serialize());
    round->RefreshStatus();
    return round;
}

Card* C(Round& round, const std::string& token)
{
    return round.table()->GetCard(Position::Index(token));
}

std::string UpTo(char suit, char upTo)
{
    std::string tokens;
    // A letter that is no rank never stops the loop, so the whole suit comes back.
    for (char r : kRanks) {
        tokens += std::string(tokens.empty() ? "" : " ") + r + suit;
        if (r == upTo)
            break;
    }
    return tokens;
}

std::string Name(const Pile* pile)
{
    const SolitaireRegion* region = SolitaireRegion::Of(pile);
    if (!region)
        return "?";
    switch (region->type()) {
    case SolitaireRegion::Type::Tableau:
        return "T" + std::to_string(pile->index());
    case SolitaireRegion::Type::Foundation:
        return "F" + std::to_string(pile->index());
    case SolitaireRegion::Type::Waste:
        return "W";
    case SolitaireRegion::Type::Hand:
        return "S";
    case SolitaireRegion::Type::Shuffle:
        return "X";
    case SolitaireRegion::Type::Animation:
        return "A";
    default:
        return "?";
    }
}

std::string Target(const Step& step)
{
    const OperationPileTrans* t = FirstTransfer(step.operations);
    return t ? Name(t->to()) : "-";
}

std::string Cards(const Pile& pile)
{
    std::string s;
    for (const Card* c : pile.cards) {
        if (!s.empty())
            s += ' ';
        if (!c->faceUp)
            s += '#';
        s += kRanks[c->index() % 13];
        s += kSuits[c->index() / 13];
    }
    return s;
}

// Looks one level into a group, unlike FirstTransfer: transfers in nested groups are not counted,
// and other operations beside the single transfer are ignored.
OperationPileTrans* OnlyTransfer(const Step& step)
{
    if (step.operations.size() != 1) return nullptr;
    if (auto* t = dynamic_cast<OperationPileTrans*>(step.operations.front().get())) return t;
    OperationPileTrans* only = nullptr;
    if (auto* g = dynamic_cast<OperationGroup*>(step.operations.front().get()))
        for (auto& op : g->operations())
            if (auto* t = dynamic_cast<OperationPileTrans*>(op.get())) {
                if (only) return nullptr;
                only = t;
            }
    return only;
}

} // namespace SolitaireTest
