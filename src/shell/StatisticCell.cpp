/*
 * Writes a row's values into its texts; missing ones are emptied because a reused cell still shows
 * its former row.
 */
#include "shell/StatisticCell.h"

#include "engine/ui/Text.h"

void StatisticCell::SetData(const Info& str1, const Info& str2, const Info& str3) {
    if (engine::Text* t = m_textInfo1.get()) t->set_text(str1.value_or(""));
    if (engine::Text* t = m_textInfo2.get()) t->set_text(str2.value_or(""));
    if (engine::Text* t = m_textInfo3.get()) t->set_text(str3.value_or(""));
}
