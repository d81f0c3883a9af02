/*
 * Carries a run of cards between two piles with Pile::Transfer and undoes it by the same call with
 * the two ends swapped. In the log a transfer is seven integers: region type and pile index of the
 * source, the same for the destination, then the length and both positions. ReadJson tests what
 * the numbers and the pile lookup can tell, while RevertChecked compares them with the piles as
 * they stand at the moment of undoing.
 */
#include "cardgame/spider/OperationPileTrans.h"

#include "cardgame/Card.h"
#include "cardgame/DataFormatError.h"
#include "cardgame/Pile.h"
#include "cardgame/spider/SpiderRegion.h"
#include "cardgame/spider/Table.h"

namespace CardGame::Spider {

OperationPileTrans::OperationPileTrans(Pile* from, Pile* to, int length, int fromPosition, int toPosition)
    : m_pileFrom(from), m_pileTo(to), m_moveLength(length), m_fromPosition(fromPosition), m_toPosition(toPosition)
{
}

void OperationPileTrans::Apply()
{
    Pile::Transfer(*m_pileFrom, *m_pileTo, m_moveLength, m_fromPosition, m_toPosition);
}

void OperationPileTrans::Revert()
{
    Pile::Transfer(*m_pileTo, *m_pileFrom, m_moveLength, m_toPosition, m_fromPosition);
}

void OperationPileTrans::RevertChecked()
{
    const int toCount = static_cast<int>(m_pileTo->cards.size());
    const int fromCount = static_cast<int>(m_pileFrom->cards.size());
    // The run must lie within the destination, and its old place may be at most the source's
    // present count, meaning on top. With 5 cards in the destination, a run of 2 fits at position
    // 3 but not at 4.
    if (m_moveLength < 1 || m_toPosition < 0 || m_fromPosition < 0 || m_toPosition + m_moveLength > toCount ||
        m_fromPosition > fromCount) {
        throw DataFormatError("undo log: a transfer does not match the table it is undone on");
    }
    Revert();
}

namespace {

// Gives -1 for a pile whose parent is not a SpiderRegion.
int RegionTypeOf(const Pile* pile)
{
    const auto* region = dynamic_cast<const SpiderRegion*>(pile->parent());
    return region ? static_cast<int>(region->type()) : -1;
}

} // namespace

void OperationPileTrans::WriteJson(std::string& out) const
{
    const int n[7] = {RegionTypeOf(m_pileFrom), m_pileFrom->index(), RegionTypeOf(m_pileTo), m_pileTo->index(),
                      m_moveLength,           m_fromPosition,      m_toPosition};
    out += '[';
    for (int i = 0; i < 7; ++i) {
        if (i)
            out += ',';
        JsonWriter::Int(out, n[i]);
    }
    out += ']';
}

void OperationPileTrans::ReadJson(Table& table, JsonReader& in)
{
    int n[7];
    int count = 0;
    in.BeginArray();
    while (in.NextElement()) {
        // Tested before the store, so an eighth number is never written past the array.
        if (count == 7)
            throw DataFormatError("undo log: a transfer has more than seven numbers");
        n[count++] = in.ReadInt();
    }
    if (count != 7)
        throw DataFormatError("undo log: a transfer has fewer than seven numbers");
    Pile* from = table.GetPile(static_cast<SpiderRegion::Type>(n[0]), n[1]);
    Pile* to = table.GetPile(static_cast<SpiderRegion::Type>(n[2]), n[3]);
    if (from == nullptr || to == nullptr || from == to)
        throw DataFormatError("undo log: a transfer names an unknown pile");
    if (n[4] < 1 || n[5] < 0 || n[6] < 0)
        throw DataFormatError("undo log: a transfer has a bad length or position");
    // Members change only after every check has passed, so a refused text leaves the operation as
    // it was.
    m_pileFrom = from;
    m_pileTo = to;
    m_moveLength = n[4];
    m_fromPosition = n[5];
    m_toPosition = n[6];
}

} // namespace CardGame::Spider
