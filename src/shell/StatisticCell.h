#pragma once
// A row of the statistics dialog: up to three texts, and the row height every cell made from its
// template has.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "foundation/ui/UITableView.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class StatisticCell : public UITableViewCell {
public:
    using Info = std::optional<std::string>;

    engine::Ref<engine::Text> m_textInfo1, m_textInfo2, m_textInfo3;  // each optional
    float height = 0;

    // Sets each of the texts the cell has; a missing value clears it.
    virtual void SetData(const Info& str1, const Info& str2, const Info& str3);
};
