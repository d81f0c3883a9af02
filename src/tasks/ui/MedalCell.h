/*
 * Holds the state and widget references of one month cell, which MedalRoomDialog creates once,
 * gives an index and a callback, and then refills for whichever year is shown.
 */
#pragma once
// One month of the medal room: its name, its medals of its days and its grade picture.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MedalCell : public engine::Component {
public:
    using SelectedCallback = std::function<void(MedalCell* cell)>;
    // Grade 0 none, 1 bronze, 2 silver, 3 gold.
    static constexpr std::array<engine::Color, 4> kGradeColours = {
        engine::Color{0.78f, 0.78f, 0.78f, 1}, engine::Color{0.80f, 0.50f, 0.25f, 1},
        engine::Color{0.72f, 0.76f, 0.82f, 1}, engine::Color{0.98f, 0.80f, 0.20f, 1}};

    // Place in the grid, newest month first: the dialog shows month 12 - index, so 0 is December
    // and 11 is January.
    int index = 0;
    SelectedCallback selectedCallback;
    engine::Ref<engine::Text> m_textDate, m_textMedalInfo;
    engine::Ref<engine::Image> m_imageMedal, m_imageSelected;
    engine::Ref<engine::Button> m_buttonMainButton;
    int year = 0, month = 0;

    bool isSelected() const { return m_isSelected; }
    // Changes the flag and the highlight without calling selectedCallback, so the dialog can clear
    // all its cells freely.
    void set_isSelected(bool selected);
    int grade() const { return m_grade; }

    void Awake() override;
    void SetMedalDate(int year, int month, int crownCount);

    static engine::GameObject* BuildTemplate();

private:
    void OnClick();
    bool m_isSelected = false;
    int m_grade = 0;
};
