#pragma once
// Named sorting layers in drawing order: canvases on a later layer draw above earlier ones.
// "Default" is always first; the game declares its own order with Define at start-up. A name
// never declared is added at the end when first used.
#include <string>
#include <vector>

namespace engine {

class SortingLayer {
public:
    static void Define(const std::vector<std::string>& namesInOrder);
    static int IndexOf(const std::string& name);
    static const std::vector<std::string>& layers();
    static void ResetForTests();
};

}  // namespace engine
