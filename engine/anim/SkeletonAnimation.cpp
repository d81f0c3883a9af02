/*
 * Plays clips on child objects, with a current entry and a queue per track. SetAnimation and
 * AddAnimation fill a track; Step, run by Update, moves its time, poses the bones, takes the next
 * queued entry at an end and reports the finished names after the walk. Tracks are walked in
 * number order, so a higher one writes last where two move the same bone. CreatePointingFinger
 * builds a hierarchy whose bone names its clip paths must match.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
RectTransform* Bone(const char* name, Transform* parent, Vector2 pos, Vector2 size, Vector2 pivot,
                    const std::shared_ptr<Sprite>& sprite) {
    auto* go = GameObject::Create(name);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetParent(parent, false);
    rt->set_pivot(pivot);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    if (sprite) {
        auto* img = go->AddComponent<Image>();
        img->set_sprite(sprite);
        img->raycastTarget = false;
    }
    return rt;
}
}  // namespace

SkeletonAnimation* SkeletonAnimation::CreatePointingFinger(Transform* parent, const FingerSprites& sprites) {
    auto* root = GameObject::Create("Finger");
    auto* rt = root->AddComponent<RectTransform>();
    rt->SetParent(parent, false);
    rt->set_sizeDelta({0, 0});
    root->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // The ring pulses where the finger touches; the hand hangs below-right of the fingertip.
    RectTransform* ring = Bone("Ring", rt, {0, 0}, {140, 140}, {0.5f, 0.5f}, sprites.ring);
    ring->set_localScale({0.3f, 0.3f, 1});
    if (auto* img = ring->gameObject()->GetComponent<Image>()) img->set_alpha(0);
    RectTransform* hand = Bone("Hand", rt, {30, -30}, {150, 170}, {0.35f, 1.0f}, sprites.hand);
    RectTransform* index = Bone("Index", hand, {0, -10}, {56, 130}, {0.5f, 0.0f}, sprites.index);
    index->SetAnchors({0.35f, 1}, {0.35f, 1});
    index->set_anchoredPosition({0, -20});
    // Keep the finger above the palm.
    index->SetAsFirstSibling();
    auto* skel = root->AddComponent<SkeletonAnimation>();

    // One pass: the hand arrives at 0.35, is pressed down by 0.42, lets go by 0.55 and is back at
    // its outer position by 0.9. The position keys at 0 and 1.2 agree, so the loop has no jump.
    auto tap = std::make_shared<AnimationClip>("finger_an");
    tap->loop = true;
    tap->set_length(1.2f);
    tap->Curve("Hand", ClipProperty::AnchoredX, {{0, 40}, {0.35f, 0}, {0.55f, 0}, {0.9f, 40}, {1.2f, 40}});
    tap->Curve("Hand", ClipProperty::AnchoredY, {{0, -40}, {0.35f, 0}, {0.55f, 0}, {0.9f, -40}, {1.2f, -40}});
    tap->Curve("Hand", ClipProperty::ScaleX, {{0, 1}, {0.35f, 1}, {0.42f, 0.9f}, {0.55f, 1}});
    tap->Curve("Hand", ClipProperty::ScaleY, {{0, 1}, {0.35f, 1}, {0.42f, 0.9f}, {0.55f, 1}});
    tap->Curve("Hand/Index", ClipProperty::EulerX, {{0, 0}, {0.35f, 0}, {0.42f, 25}, {0.55f, 0}});
    tap->Curve("Ring", ClipProperty::ScaleX, {{0, 0.3f}, {0.4f, 0.3f}, {1.0f, 1.2f}});
    tap->Curve("Ring", ClipProperty::ScaleY, {{0, 0.3f}, {0.4f, 0.3f}, {1.0f, 1.2f}});
    tap->Curve("Ring", ClipProperty::ColorA, {{0, 0}, {0.4f, 0}, {0.45f, 0.9f}, {1.0f, 0}});
    // Brings the group back to full alpha after finger_out, which ends at 0.
    tap->Curve("", ClipProperty::GroupAlpha, {{0, 1}});
    skel->DefineAnimation(tap);

    // Starts where a tap pass ends (40, -40), so queuing it behind the looping tap gives no jump.
    auto out = std::make_shared<AnimationClip>("finger_out");
    out->Curve("", ClipProperty::GroupAlpha, {{0, 1}, {0.4f, 0}});
    out->Curve("Hand", ClipProperty::AnchoredX, {{0, 40}, {0.4f, 90}});
    out->Curve("Hand", ClipProperty::AnchoredY, {{0, -40}, {0.4f, -90}});
    // Hides the ring if the tap is cut short while it is visible.
    out->Curve("Ring", ClipProperty::ColorA, {{0, 0}});
    skel->DefineAnimation(out);
    return skel;
}

void SkeletonAnimation::DefineAnimation(ClipPtr clip) {
    // A clip of the same name is replaced; a track already playing the old one holds its own
    // pointer and goes on with it.
    if (clip) m_clips[clip->name()] = std::move(clip);
}

ClipPtr SkeletonAnimation::FindAnimation(const std::string& name) const {
    auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : it->second;
}

void SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    ClipPtr clip = FindAnimation(name);
    if (!clip) {
        Debug::LogWarning("SkeletonAnimation: no animation " + name);
        return;
    }
    // Replaces what plays and drops the queue, with no onComplete for either. An unknown name has
    // returned above and leaves the track as it was.
    Track& t = m_tracks[track];
    t.current = {clip, loop, 0};
    t.time = 0;
    t.queue.clear();
    // Poses at once, without waiting for the next Step.
    clip->SampleAnimation(gameObject(), 0);
}

void SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    ClipPtr clip = FindAnimation(name);
    if (!clip) {
        Debug::LogWarning("SkeletonAnimation: no animation " + name);
        return;
    }
    Track& t = m_tracks[track];
    // On an idle track the first pose is set now and held through the delay, which is written
    // after SetAnimation because that resets it to 0.
    if (!t.current.clip) { SetAnimation(track, name, loop); t.current.delay = delay; return; }
    t.queue.push_back({clip, loop, delay});
}

void SkeletonAnimation::ClearTracks() { m_tracks.clear(); }
void SkeletonAnimation::ClearTrack(int track) { m_tracks.erase(track); }

std::string SkeletonAnimation::currentAnimation(int track) const {
    auto it = m_tracks.find(track);
    return it == m_tracks.end() || !it->second.current.clip ? std::string() : it->second.current.clip->name();
}

void SkeletonAnimation::Update() { Step(Time::deltaTime()); }

void SkeletonAnimation::Step(float dt) {
    dt *= timeScale;
    std::vector<std::string> done;  // reported after the walk: a listener may clear the tracks
    for (auto& [index, t] : m_tracks) {
        if (!t.current.clip) continue;
        const ClipPtr clip = t.current.clip;
        const float len = clip->length();
        t.time += dt;
        const float active = t.time - t.current.delay;
        if (active < 0) continue;
        if (t.current.loop) {
            // Passes are counted before and after the step: with a length of 1.2, a step of 0.2
            // that reaches 1.3 goes from 0 to 1 and reports one end. The check on len avoids
            // dividing by zero.
            const int before = len > 0 ? static_cast<int>((active - dt) / len) : 0;
            const int after = len > 0 ? static_cast<int>(active / len) : 0;
            clip->SampleAnimation(gameObject(), len > 0 ? std::fmod(active, len) : 0);
            for (int k = before; k < after; ++k) done.push_back(clip->name());
            // A queued animation takes over at the end of a pass.
            if (after > before && !t.queue.empty()) {
                t.current = t.queue.front();
                t.queue.erase(t.queue.begin());
                // Time past the end is dropped, and the new entry's delay counts from here.
                t.time = 0;
            }
            continue;
        }
        // Clamped, so a long step still leaves the exact last pose.
        clip->SampleAnimation(gameObject(), std::min(active, len));
        if (active >= len) {
            done.push_back(clip->name());
            if (!t.queue.empty()) {
                t.current = t.queue.front();
                t.queue.erase(t.queue.begin());
                t.time = 0;
            } else {
                // With nothing queued the track goes idle: the last pose stays and
                // currentAnimation returns an empty name.
                t.current = {};
            }
        }
    }
    for (auto& name : done) onComplete.Invoke(name);
}

}  // namespace engine
