#pragma once
// A skeletal animation: bones are child objects, animations are clips over them played on
// tracks (track 0 first), one at a time per track, looping or once, with queued follow-ups.
// CreatePointingFinger builds the tutorial's pointing hand with its two animations,
// "finger_an" (a tap, for looping) and "finger_out" (the hand leaving).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/render/Sprite.h"

namespace engine {

class Transform;

class SkeletonAnimation : public Component {
public:
    struct FingerSprites {
        std::shared_ptr<Sprite> hand, index, ring;
    };
    // The tip of the index finger sits at the object's position.
    static SkeletonAnimation* CreatePointingFinger(Transform* parent, const FingerSprites& sprites);

    void DefineAnimation(ClipPtr clip);
    bool HasAnimation(const std::string& name) const { return m_clips.count(name) != 0; }
    ClipPtr FindAnimation(const std::string& name) const;

    void SetAnimation(int track, const std::string& name, bool loop);
    // Plays after what the track plays now ends (after `delay` more seconds).
    void AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void ClearTracks();
    void ClearTrack(int track);
    // Name playing on a track, empty when none.
    std::string currentAnimation(int track = 0) const;

    float timeScale = 1;
    // An animation reached its end (once per pass when looping).
    Delegate<void(const std::string&)> onComplete;

    void Update() override;
    void Step(float dt);

private:
    struct Entry {
        ClipPtr clip;
        bool loop = false;
        float delay = 0;
    };
    struct Track {
        Entry current;
        float time = 0;
        std::vector<Entry> queue;
    };
    std::map<std::string, ClipPtr> m_clips;
    std::map<int, Track> m_tracks;
};

}  // namespace engine
