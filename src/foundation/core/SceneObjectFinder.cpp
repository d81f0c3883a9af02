/*
 * Walks a slash-separated path one name at a time, each step starting from the object the last
 * step found, and creates missing levels on request. Split cuts the path into names, and
 * FindSceneObject carries the current parent from one name to the next.
 */
#include "foundation/core/SceneObjectFinder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace Tessel {

namespace {
// Keeps empty parts, as a plain split at "/" does.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        auto slash = path.find('/', start);
        // At the last part slash is npos, so the length runs past the end and substr takes the
        // rest. "a/b" gives "a" and "b"; "a/" gives "a" and an empty part.
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}
}  // namespace

engine::GameObject* SceneObjectFinder::FindSceneObject(engine::GameObject* /*root*/, const std::string& path,
                                                       bool build, bool dontDestroy) {
    if (path.empty()) return nullptr;
    engine::GameObject* parent = nullptr;
    for (const std::string& part : Split(path)) {
        engine::GameObject* found = nullptr;
        if (!parent) {
            found = engine::GameObject::Find(part);
        } else if (engine::Transform* t = parent->transform()->Find(part)) {
            found = t->gameObject();
        }
        if (!found && build) {
            found = engine::GameObject::Create(part);
            // A created lower level joins its parent, while a first level that was found keeps its
            // own lifetime even with dontDestroy set.
            if (parent)
                found->transform()->SetParent(parent->transform(), true);
            else if (dontDestroy)
                engine::DontDestroyOnLoad(found);
        }
        if (!found) return nullptr;
        parent = found;
    }
    return parent;
}

}  // namespace Tessel
