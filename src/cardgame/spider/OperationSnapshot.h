#pragma once
#include <string>

#include "cardgame/spider/SpiderOperation.h"

namespace CardGame::Spider {

// Replaces the whole table by a snapshot text. Only the log reader creates one.
class OperationSnapshot : public SpiderOperation {
public:
    OperationSnapshot() = default;

    void Apply() override;
    void Revert() override;
    OperationType type() const override { return OperationType::Snapshot; }
    void WriteJson(std::string& out) const override;
    void ReadJson(Table& table, JsonReader& in) override;

private:
    std::string m_oldSnapshot;
    std::string m_newSnapshot;
    Table* m_table = nullptr;
};

} // namespace CardGame::Spider
