/*
 * Runs a speech bubble as a chain of animation events and callbacks. ShowText fills in the opened
 * dialog and calls Present, which leaves the typing to wait until the frame has appeared. The
 * animator's clips end in events that TextDialogFrame passes on to the handlers bound in Awake,
 * and these start the typing, load the next text or close the dialog. The main button is switched
 * off during these phases, so taps count only while text is typing or complete. BuildTemplate puts
 * together the objects and the animator that all this depends on.
 */
#include "foundation/ui/TextDialog.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/services/BasicSound.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UITextTypeWriter.h"
#include "foundation/ui/UIMgr.h"

TextDialogFrame::TextDialogFrame() {
    // These names must match the event strings in BubbleController's clips, or the dialog would
    // never start typing or close.
    RegisterMethod("FrameEventAppearFinished", [this](const std::string&) { FrameEventAppearFinished(); });
    RegisterMethod("FrameEventDisappearFinished", [this](const std::string&) { FrameEventDisappearFinished(); });
    RegisterMethod("FrameEventCollapseFinished", [this](const std::string&) { FrameEventCollapseFinished(); });
}

void TextDialogFrame::FrameEventAppearFinished() {
    // Calling an empty std::function throws, so an unbound relay is skipped.
    if (frameEventAppearFinished) frameEventAppearFinished();
}
void TextDialogFrame::FrameEventDisappearFinished() {
    if (frameEventDisappearFinished) frameEventDisappearFinished();
}
void TextDialogFrame::FrameEventCollapseFinished() {
    if (frameEventCollapseFinished) frameEventCollapseFinished();
}

// Looked up on the text's own object at each call; null when there is no text or no typewriter,
// which callers check.
UITextTypeWriter* TextDialog::writer() const { return m_text ? m_text->GetComponent<UITextTypeWriter>() : nullptr; }

void TextDialog::Awake() {
    if (engine::Button* b = m_mainPanelButton.get()) {
        b->onClick.Add(this, &TextDialog::OnClickMainPanel);
        // Stays off until OnAppearFinished, so a tap cannot land while the frame grows in.
        b->set_interactable(false);
    }
    if (UITextTypeWriter* w = writer()) w->textDoneCallback = [this] { OnTextDone(); };
    if (TextDialogFrame* frame = m_textDialogFrame.get()) {
        frame->frameEventAppearFinished = [this] { OnAppearFinished(); };
        frame->frameEventDisappearFinished = [this] { OnDisappearFinished(); };
        frame->frameEventCollapseFinished = [this] { OnCollapseFinished(); };
    }
}

void TextDialog::Start() {
    engine::RectTransform* container = m_rtContainer.get();
    TextDialogFrame* frame = m_textDialogFrame.get();
    if (!container || !frame) return;
    const float h = container->rect().height;
    engine::Transform* t = frame->transform();
    engine::Vector3 p = t->localPosition();
    // Measured from the container's middle: with a height of 1080, Top gives 540 - 140 = 400 and
    // Bottom gives -400. The position is read here only, so changing it later does not move the
    // frame.
    p.y = position == Position::Top ? h / 2 - kEdgeOffset : kEdgeOffset - h / 2;
    t->set_localPosition(p);
}

void TextDialog::ShowText(const std::string& text, Action next, Action textDone, Action close, Position aPosition,
                          bool aMaskAll, bool aShowArrow) {
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::TextDialog);
    TextDialog* dialog = go ? go->GetComponent<TextDialog>() : nullptr;
    if (!dialog) return;
    // Every field is overwritten before Present, which reads maskAll and, for a first text,
    // content. An open dialog that is reused therefore drops the previous caller's callbacks.
    dialog->content = text;
    dialog->nextCallback = std::move(next);
    dialog->textDoneCallback = std::move(textDone);
    dialog->closeCallback = std::move(close);
    dialog->position = aPosition;
    dialog->maskAll = aMaskAll;
    dialog->showArrow = aShowArrow;
    dialog->Present();
}

void TextDialog::Present() {
    if (auto* mask = GetComponent<engine::Image>()) mask->set_enabled(maskAll);
    SetButtonInteractable(false);
    UITextTypeWriter* w = writer();
    // The first text needs no trigger, because Appear is the animator's default state and its end
    // event starts the typing.
    if (m_isFirst) {
        if (m_text) m_text->set_text("");
        if (w) w->Reset(content);
        m_isFirst = false;
    } else {
        // Stops the old typing so that it cannot report completion during the switch. The new
        // content is handed over only in OnCollapseFinished, once the frame is folded flat, and
        // Appear then follows and starts it.
        if (w) w->CancelPlay();
        if (m_animator) m_animator->SetTrigger("Switch");
    }
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    StopArrow();
}

void TextDialog::StopArrow() {
    // The blink loops without end, so it has to be killed by its id. That can happen at any point
    // of a fade, hence the alpha is set to 0 afterwards.
    engine::Tweens::Kill(kNextArrowAnimationId, false);
    if (engine::Image* arrow = m_imageJt.get()) {
        engine::Color c = arrow->color();
        c.a = 0;
        arrow->set_color(c);
    }
}

void TextDialog::SetButtonInteractable(bool on) {
    if (engine::Button* b = m_mainPanelButton.get()) b->set_interactable(on);
}

void TextDialog::OnAppearFinished() {
    SetButtonInteractable(true);
    if (UITextTypeWriter* w = writer()) w->StartPlayText();
}

void TextDialog::OnDisappearFinished() {
    // Copied first because closing may destroy this dialog along with its members. Calling it
    // after the close lets the caller open another dialog from it.
    Action callback = closeCallback;
    UIMgr::S().CloseUIDialog(UIDialogName::TextDialog);
    if (callback) callback();
}

void TextDialog::OnCollapseFinished() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    if (UITextTypeWriter* w = writer()) w->Reset(content);
}

void TextDialog::OnTextDone() {
    if (showArrow) {
        if (engine::Image* arrow = m_imageJt.get()) {
            // One round lasts 0.5 + 0.6 + 0.5 = 1.6 s: fade in, hold, fade out. It begins from the
            // alpha of 0 that StopArrow left.
            engine::Tweens::NewSequence()
                ->Append(engine::Tweens::Fade(arrow, 1, 0.5f))
                ->AppendInterval(0.6f)
                ->Append(engine::Tweens::Fade(arrow, 0, 0.5f))
                ->SetLoops(-1)
                ->SetId(kNextArrowAnimationId);
        }
    }
    if (textDoneCallback) textDoneCallback();
}

void TextDialog::OnClickMainPanel() {
    UITextTypeWriter* w = writer();
    if (w && w->isShowing()) {
        w->ShowDirectly();
        // Without this pause a quick double tap would skip the typing and move on at once, before
        // the full text could be read.
        SetButtonInteractable(false);
        StartCoroutine(EnableButtonLater());
        return;
    }
    // Stays off until the next OnAppearFinished, so one finished text yields one nextCallback. The
    // callback is where the caller shows more text or closes.
    SetButtonInteractable(false);
    if (nextCallback) nextCallback();
}

engine::Routine TextDialog::EnableButtonLater() {
    co_await engine::WaitForSeconds{kSkipDeafTime};
    SetButtonInteractable(true);
}

// Only starts the closing: the dialog is removed and closeCallback runs later, in
// OnDisappearFinished. With no such dialog open it does nothing.
void TextDialog::Close(bool) {
    engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::TextDialog);
    TextDialog* dialog = go ? go->GetComponent<TextDialog>() : nullptr;
    if (!dialog) return;
    dialog->SetButtonInteractable(false);
    if (UITextTypeWriter* w = dialog->writer()) w->CancelPlay();
    if (dialog->m_animator) dialog->m_animator->SetTrigger("Close");
}

namespace {

using engine::AnimatorController;
using engine::ClipProperty;

// Appear grows the frame in, collapse folds it flat, disappear shrinks it away; the clips end in
// the frame's relays.
std::shared_ptr<AnimatorController> BubbleController() {
    auto appear = std::make_shared<engine::AnimationClip>("Appear");
    // Keys are time and value: the scale overshoots to 1.05 at 0.18 s and settles at 1 by 0.25 s,
    // when the event fires.
    appear->Curve("", ClipProperty::ScaleX, {{0, 0.6f}, {0.18f, 1.05f}, {0.25f, 1}});
    appear->Curve("", ClipProperty::ScaleY, {{0, 0.6f}, {0.18f, 1.05f}, {0.25f, 1}});
    appear->Curve("", ClipProperty::GroupAlpha, {{0, 0}, {0.12f, 1}, {0.25f, 1}});
    appear->Event(0.25f, "FrameEventAppearFinished");
    auto idle = std::make_shared<engine::AnimationClip>("Idle");
    idle->Curve("", ClipProperty::ScaleY, {{0, 1}, {1, 1}});
    idle->loop = true;
    auto collapse = std::make_shared<engine::AnimationClip>("Collapse");
    // Only the height folds, and the event comes at height 0, so the text is swapped while the
    // frame cannot be seen.
    collapse->Curve("", ClipProperty::ScaleY, {{0, 1}, {0.15f, 0}});
    collapse->Event(0.15f, "FrameEventCollapseFinished");
    auto disappear = std::make_shared<engine::AnimationClip>("Disappear");
    disappear->Curve("", ClipProperty::ScaleX, {{0, 1}, {0.2f, 0.6f}});
    disappear->Curve("", ClipProperty::ScaleY, {{0, 1}, {0.2f, 0.6f}});
    disappear->Curve("", ClipProperty::GroupAlpha, {{0, 1}, {0.2f, 0}});
    disappear->Event(0.2f, "FrameEventDisappearFinished");

    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Switch", AnimatorController::ParameterType::Trigger);
    c->AddParameter("Close", AnimatorController::ParameterType::Trigger);
    // The two shared transitions wait for their trigger, while those without a condition follow
    // when the clip has played through. Collapse offers no Switch, and Disappear has no way out
    // because its event closes the dialog.
    const AnimatorController::Transition toClose{"Disappear", -1, {{"Close"}}};
    const AnimatorController::Transition toSwitch{"Collapse", -1, {{"Switch"}}};
    auto& a = c->AddState("Appear", appear);
    a.transitions = {toClose, toSwitch, {"Idle", 1, {}}};
    c->AddState("Idle", idle).transitions = {toClose, toSwitch};
    c->AddState("Collapse", collapse).transitions = {toClose, {"Appear", 1, {}}};
    c->AddState("Disappear", disappear);
    c->defaultState = "Appear";
    return c;
}

}  // namespace

engine::GameObject* TextDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("TextDialog");
    engine::GameObject* go = root->gameObject();
    // The full-screen image: dims and blocks the screen when the caller masks all.
    auto* mask = go->AddComponent<engine::Image>();
    mask->set_color(kDim);
    // Off until Present applies the caller's maskAll.
    mask->set_enabled(false);
    auto* dialog = go->AddComponent<TextDialog>();

    engine::RectTransform* container = TemplateFill("Container", root);
    dialog->m_rtContainer = container;
    engine::RectTransform* frame = TemplateRect("Frame", container, {960, 240}, {0, 0});
    // The clips' GroupAlpha curves act on this group; their empty path means the animator's own
    // object, so the group belongs on the frame.
    frame->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* bubble = frame->gameObject()->AddComponent<engine::Image>();
    bubble->set_color(kPanel);
    auto* button = frame->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = bubble;
    dialog->m_mainPanelButton = button;
    // Placed on the same object as the animator, whose clip events call the methods registered by
    // name.
    dialog->m_textDialogFrame = frame->gameObject()->AddComponent<TextDialogFrame>();
    auto* animator = frame->gameObject()->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(BubbleController());
    dialog->m_animator = animator;

    engine::RectTransform* textRect = TemplateFill("Text", frame);
    // Margins of 50 and 40 leave 860 x 160 for the text inside the 960 x 240 frame.
    textRect->set_offsetMin({50, 40});
    textRect->set_offsetMax({-50, -40});
    auto* text = TemplateLabel(textRect, "", 44, kInk, false);
    text->set_alignment(engine::TextAnchor::MiddleLeft);
    textRect->gameObject()->AddComponent<UITextTypeWriter>();
    dialog->m_text = text;

    // The "next" mark: a small diamond at the bubble's lower right.
    engine::RectTransform* arrow = TemplateRect("NextArrow", frame, {30, 30}, {-50, 36});
    // Anchored to the lower right corner, so the offset (-50, 36) counts from there.
    arrow->SetAnchors({1, 0}, {1, 0});
    arrow->set_localEulerAngles({0, 0, 45});
    auto* arrowImage = arrow->gameObject()->AddComponent<engine::Image>();
    // Starts transparent, since only OnTextDone fades it in.
    arrowImage->set_color({kGreen.r, kGreen.g, kGreen.b, 0});
    // Lets taps on the arrow through to the button behind it.
    arrowImage->raycastTarget = false;
    dialog->m_imageJt = arrowImage;
    return go;
}
