#pragma once
// Resolves a slash-separated path of scene objects, optionally building the missing levels.
#include <string>

namespace engine {
class GameObject;
}

namespace Tessel {

class SceneObjectFinder {
public:
    // The first name is looked up among the active scene objects, each further one among the
    // children of the one before. With `build`, a missing level is created under that name; a
    // created first level is kept across scene loads when `dontDestroy` is set. Null when the path
    // is empty or (not building) a level is missing. `root` is unused; callers pass null.
    static engine::GameObject* FindSceneObject(engine::GameObject* root, const std::string& path, bool build,
                                               bool dontDestroy);
};

}  // namespace Tessel
