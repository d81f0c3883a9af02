/*
 * Keeps the layer names in one shared list, where a name's position is its drawing order. An index
 * holds until Define or ResetForTests replaces the list, since lookups only append.
 */
#include "engine/ui/SortingLayer.h"

#include <algorithm>

#include "engine/core/PlayerLoop.h"
#include "engine/core/VisibleState.h"

namespace engine {

namespace {
std::vector<std::string>& Names() {
    static std::vector<std::string> n{"Default"};
    return n;
}
// The comma expression registers the reset during static initialisation; Names builds its list on
// first call, so it does not depend on initialisation order.
const bool kResetHooked = (PlayerLoop::onResetForTests().Add([] { SortingLayer::ResetForTests(); }), true);
}  // namespace

void SortingLayer::Define(const std::vector<std::string>& namesInOrder) {
    auto& n = Names();
    n = {"Default"};
    // A repeated name keeps its first position, and "Default" stays at 0.
    for (auto& name : namesInOrder)
        if (std::find(n.begin(), n.end(), name) == n.end()) n.push_back(name);
    VisibleState::Changed();
}

int SortingLayer::IndexOf(const std::string& name) {
    auto& n = Names();
    auto it = std::find(n.begin(), n.end(), name.empty() ? std::string("Default") : name);
    if (it != n.end()) return static_cast<int>(it - n.begin());
    n.push_back(name);
    return static_cast<int>(n.size()) - 1;
}

const std::vector<std::string>& SortingLayer::layers() { return Names(); }

void SortingLayer::ResetForTests() {
    Names() = {"Default"};
    VisibleState::Changed();
}

}  // namespace engine
