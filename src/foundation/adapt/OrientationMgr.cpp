/*
 * Derives the orientation from the screen size; a square screen counts as landscape.
 */
#include "foundation/adapt/OrientationMgr.h"

#include "engine/render/Screen.h"

void OrientationMgr::CheckOrientation(bool forceUpdate) {
    const bool portrait = engine::Screen::width() < engine::Screen::height();
    if (portrait == m_isPortrait && !forceUpdate) return;
    // Stored before announcing, so listeners that ask isPortrait() get the new value.
    m_isPortrait = portrait;
    onOrientationChanged(m_isPortrait);
}
