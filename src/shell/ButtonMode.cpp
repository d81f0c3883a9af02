/*
 * Runs the game page's mode button: the ring that follows the deal's progress, the tap that
 * depends on the challenge in play, and the icon's flight after a win. Start picks the sprites for
 * the mode once and empties the ring; UpdateProgress then moves it. The two animations are kept
 * apart by target: the ring's fill belongs to the bar image, the flight to this component.
 * OnDestroy therefore has to kill both.
 */
#include "shell/ButtonMode.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/storage/DateTime.h"
#include "foundation/ui/PopupTemplate.h"
#include "tasks/TaskDailyChallenge.h"

namespace {

// The ordinary cross product; the order of the arguments matters, as swapping them flips the sign.
engine::Vector3 Cross(engine::Vector3 a, engine::Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

void ButtonMode::Awake() { m_instance = this; }

int ButtonMode::ModeIndex() {
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    const auto challenge = task ? task->playingChallenge() : nullptr;
    if (!challenge) return 0;
    // Only the date part of the challenge's day is compared, so its time of day plays no role.
    return challenge->day().Date() == DateTime::Today() ? 2 : 1;
}

void ButtonMode::Start() {
    m_mode = ModeIndex();
    if (engine::Image* icon = m_imageIcon.get()) {
        icon->set_sprite(m_sprIcon[m_mode]);
        icon->SetNativeSize();
    }
    if (engine::Image* bar = m_imageProgressBar.get()) {
        bar->set_sprite(m_sprBar[m_mode]);
        bar->SetNativeSize();
        bar->set_fillAmount(0);
    }
    if (engine::Button* b = m_button.get()) b->onClick.Add(this, &ButtonMode::OnClick);
}

void ButtonMode::OnDestroy() {
    engine::Tweens::KillTarget(this);
    if (engine::Image* bar = m_imageProgressBar.get()) engine::Tweens::KillTarget(bar);
    if (engine::Button* b = m_button.get()) b->onClick.Remove(this, &ButtonMode::OnClick);
}

void ButtonMode::OnClick() {
    if (bDisable) return;
    // Asks for the mode again instead of using m_mode, which stays as Start found it. Modes 1 and
    // 2 both lead to the calendar.
    if (ModeIndex() != 0) {
        if (onOpenDailyChallenge) onOpenDailyChallenge();
    } else if (onOpenStarChestDirection) {
        onOpenStarChestDirection();
    }
}

void ButtonMode::UpdateProgress(float fill) {
    // Stored before the bar is looked at, so progress() gives the new target at once, even while
    // the ring is still moving or when there is no bar.
    m_progress = fill;
    engine::Image* bar = m_imageProgressBar.get();
    if (!bar) return;
    // A run still under way (the ring filling after a collection) gives way to the newer share.
    engine::Tweens::KillTarget(bar);
    // This check follows the kill on purpose: a ring stopped midway must be compared at its actual
    // fill, not at the old target.
    if (bar->fillAmount() == fill) return;
    // The tween's functions hold a Ref and test it at each call, so an image that has gone is
    // skipped.
    engine::Ref<engine::Image> image(bar);
    engine::Tweens::To([image] { return image ? image->fillAmount() : 0.f; },
                       [image](float v) {
                           if (image) image->set_fillAmount(v);
                       },
                       fill, kProgressDuration)
        ->SetTarget(bar);
}

// A quadratic Bezier curve: t = 0 gives start and t = 1 gives end, while center only pulls the
// curve. At t = 0.5 the weights are 0.25, 0.5 and 0.25.
engine::Vector3 ButtonMode::GetBezierPoint(float t, engine::Vector3 start, engine::Vector3 center, engine::Vector3 end) {
    const float u = 1 - t;
    return start * (u * u) + center * (2 * t * u) + end * (t * t);
}

// Gives the control point: the middle of the path, pushed sideways by offset. The double cross
// product is the part of otherDir at right angles to the path, then scaled to length 1. From
// (0,0,0) to (4,0,0) with otherDir (0,1,0) and offset 2, it is (0,16,0), which becomes (0,1,0),
// and the result is (2,2,0).
engine::Vector3 ButtonMode::CalcControlPos(engine::Vector3 startPos, engine::Vector3 endPos, engine::Vector3 otherDir,
                                           float offset) {
    const engine::Vector3 d = endPos - startPos;
    engine::Vector3 n = Cross(d, Cross(otherDir, d));
    const float len = n.magnitude();
    // Parallel to otherDir: no side to arc to, the flight is straight.
    n = len > 1e-5f ? n * (1 / len) : engine::Vector3::zero();
    return (startPos + endPos) * 0.5f + n * offset;
}

void ButtonMode::FinishAnimation(float endScale, engine::Vector3 endPos, std::function<void()> callBack) {
    engine::Image* iconImage = m_imageIcon.get();
    if (!iconImage) {
        if (callBack) callBack();
        return;
    }
    engine::Transform* icon = iconImage->transform();
    const engine::Vector3 s = icon->position();
    // Half the distance as offset makes the arc grow with the flight. The curve is worked out from
    // where the icon stands now, before the sequence moves it.
    const engine::Vector3 c = CalcControlPos(s, endPos, {0, 1, 0}, (endPos - s).magnitude() / 2);
    std::vector<engine::Vector3> points;
    // Samples t from 0.1 to 1.0: the start is left out, and the last point is exactly endPos.
    for (int i = 0; i < 10; ++i) points.push_back(GetBezierPoint(static_cast<float>(i + 1) / 10.f, s, c, endPos));

    engine::Ref<engine::GameObject> iconObject(iconImage->gameObject());
    auto seq = engine::Tweens::NewSequence();
    // Joined tweens run beside the one appended before them. First the icon scales to endScale
    // while shifting by (60, -60), then rests, then turns, flies and scales to 1.8 together. With
    // the delay that is 0.2 + 0.6 + 0.1 + 0.6 = 1.5 s.
    seq->Append(engine::Tweens::Scale(icon, endScale, 0.6f));
    seq->Join(engine::Tweens::LocalMove(icon, engine::Vector3{60, -60, 0}, 0.6f)->SetRelative());
    seq->AppendInterval(0.1f);
    seq->Append(engine::Tweens::Rotate(icon, {0, 0, 90}, 0.6f));
    seq->Join(engine::Tweens::Path(icon, points, 0.6f, engine::PathType::Linear, engine::PathMode::Full3D, 10));
    seq->Join(engine::Tweens::Scale(icon, 1.8f, 0.6f));
    seq->SetDelay(0.2f)->SetId(kTweenId)->SetTarget(this)->SetAutoKill(true)->OnComplete([iconObject, callBack] {
        if (iconObject) iconObject->SetActive(false);
        if (callBack) callBack();
    });
}

// Finds the flight by its id, which all buttons of this class share. The ring's fill carries no id
// and is not touched.
void ButtonMode::ForceKillAnimation() { engine::Tweens::Kill(kTweenId, true); }

ButtonMode* ButtonMode::Build(engine::Transform* parent, engine::Vector2 pos) {
    engine::RectTransform* root = TemplateRect("ButtonMode", parent, {200, 200}, pos);
    auto* hit = root->gameObject()->AddComponent<engine::Image>();
    hit->set_color(engine::Color::clear());
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = hit;
    auto* mode = root->gameObject()->AddComponent<ButtonMode>();
    mode->m_button = button;
    // The order must match ModeIndex, whose result indexes both sprite arrays.
    const char* names[3] = {"normal", "challenge", "today"};
    for (int i = 0; i < 3; ++i) {
        mode->m_sprIcon[i] = engine::Sprite::Load(std::string("art/ui/mode_icon_") + names[i] + ".png");
        mode->m_sprBar[i] = engine::Sprite::Load(std::string("art/ui/mode_bar_") + names[i] + ".png");
    }
    // The ring of progress behind, the icon in front.
    engine::RectTransform* barRect = TemplateRect("ImageProgressBar", root, {180, 180}, {0, 0});
    auto* bar = barRect->gameObject()->AddComponent<engine::Image>();
    bar->set_type(engine::Image::Type::Filled);
    bar->set_fillMethod(engine::Image::FillMethod::Radial360);
    bar->set_fillOrigin(2);
    bar->set_fillClockwise(true);
    bar->set_fillAmount(0);
    bar->raycastTarget = false;
    mode->m_imageProgressBar = bar;
    engine::RectTransform* iconRect = TemplateRect("ImageIcon", root, {120, 120}, {0, 0});
    auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
    icon->raycastTarget = false;
    mode->m_imageIcon = icon;
    return mode;
}
