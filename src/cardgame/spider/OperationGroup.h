#pragma once
#include "cardgame/spider/SpiderOperation.h"

namespace CardGame::Spider {

// Operations applied in order and reverted last first; the unit the move finder builds.
class OperationGroup : public SpiderOperation {
public:
    OperationGroup() = default;
    explicit OperationGroup(std::vector<std::shared_ptr<Operation>> operations);

    std::vector<std::shared_ptr<Operation>>& operations() { return m_operations; }
    const std::vector<std::shared_ptr<Operation>>& operations() const { return m_operations; }

    void Apply() override;
    void Revert() override;
    void RevertChecked() override;
    OperationType type() const override { return OperationType::Group; }
    void WriteJson(std::string& out) const override;
    void ReadJson(Table& table, JsonReader& in) override;

private:
    std::vector<std::shared_ptr<Operation>> m_operations;
};

} // namespace CardGame::Spider
