#pragma once
// Lays the children out in a row or column, m_offset apart, from the centre, when asked.
#include "engine/core/Component.h"

class AutomaticLayout : public engine::Component {
public:
    enum class LayoutType { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    float m_offset = 50;
    LayoutType m_type = LayoutType::Right;

    void SetLayout();
};
