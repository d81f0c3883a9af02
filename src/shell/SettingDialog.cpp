/*
 * Drives the settings popup in two forms, the full one and a reduced one that slides in during a
 * game, both made by the same Build. Start wires the buttons, hides rows that do not apply, draws
 * each control from the stored settings and finally sizes the scrolling list. A tap changes the
 * stored value first, then where needed broadcasts RefreshSettings, then redraws its own switch.
 * Rows that a form lacks leave their references empty, so the code checks each one before use.
 * Only the full form listens to the event bus, and OnDestroy undoes that.
 */
#include "shell/SettingDialog.h"

#include <string>

#include "cardgame/Setting.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/adapt/DialogAdapt.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "foundation/data/Settings.h"
#include "foundation/services/HapticMgr.h"
#include "foundation/services/LocalizationMgr.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/config/Q5Config.h"
#include "platform/cloud/FBRecoverSelectDialog.h"
#include "platform/facebook/KrFacebook.h"
#include "platform/push/ZuPush.h"
#include "platform/share/ZuShare.h"
#include "shell/ChangeNameDialog.h"
#include "shell/GameMgr.h"
#include "shell/InGameModeDialog.h"
#include "shell/InGameSettingDialog.h"
#include "shell/StatisticsDialog.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/TaskGuideSuit.h"
#include "tasks/TaskLanguageSetting.h"

using CardGame::Setting;

namespace {

// The type of the changed setting travels as the message's single int argument, so listeners can
// tell which one it was. Callers store the new value before calling this.
void SendSetting(Setting::Type type) {
    Tessel::EventSystem::S().Send(DatasChangedMessage::RefreshSettings, Tessel::Args{static_cast<int>(type)});
}

// Shows exactly one of the two marks, found by the child names that SwitchRow gives them. A null
// button means this form of the dialog has no such row.
void DrawSwitch(engine::Button* b, bool on) {
    if (!b) return;
    if (engine::Transform* t = b->transform()->Find("buttonOn")) t->gameObject()->SetActive(on);
    if (engine::Transform* t = b->transform()->Find("buttonOff")) t->gameObject()->SetActive(!on);
}

// The toggles of an option group, in child order.
std::vector<engine::Toggle*> TogglesOf(engine::GameObject* group) {
    // Position in this list is the value stored for suit, animation speed and orientation, so the
    // order of the children matters. A child without a Toggle is skipped and does not take up an
    // index.
    std::vector<engine::Toggle*> out;
    if (!group) return out;
    for (const auto& child : group->transform()->children())
        if (auto* t = child->GetComponent<engine::Toggle>()) out.push_back(t);
    return out;
}

// Gives null for a position past the end, so a notification group that was never filled needs no
// special case.
engine::RectTransform* At(const std::vector<engine::Ref<engine::RectTransform>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

// GAME opens the sliding form under its own dialog name and every other type the full one.
// CloseDialog must close by the same name.
void SettingDialog::Show(SettingType type) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    UIMgr::S().OpenUIDialog(type == SettingType::GAME ? UIDialogName::InGameSettingDialog : UIDialogName::SettingDialog, {}, {});
}

void InGameSettingDialog::Show() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    UIMgr::S().OpenUIDialog(UIDialogName::InGameSettingDialog, {}, {});
}

void SettingDialog::Start() {
    // The sliding panel starts one and a half of its heights below the anchor, at -2460 for a
    // height of 1640, and moves up to kShownY.
    if (slides()) {
        if (engine::RectTransform* rt = m_rtContainer.get()) {
            rt->set_anchoredPosition({0, -1.5f * rt->sizeDelta().y});
            // The tween's target is the panel itself, which lets CloseDialog stop it if the player
            // closes while it is still moving.
            engine::Tweens::AnchorPos(rt, {0, kShownY}, kSlideSeconds)->SetTarget(rt);
        }
        // Tapping beside the panel closes only the sliding form; in the full one the mask has a
        // button but no handler.
        if (auto* b = m_buttonCloseMask.get()) b->onClick.Add(this, &SettingDialog::CloseDialog);
    }
    // Wraps an action so that the opening sound comes before it. The action is captured by value,
    // since the wrapper is called long after Start has returned.
    auto open = [](auto action) {
        return [action] {
            SFXMgr::S().Basic(BasicSound::OpenDialog);
            action();
        };
    };
    if (auto* b = m_buttonClose.get()) b->onClick.Add(this, &SettingDialog::CloseDialog);
    if (auto* b = m_buttonShowRate.get()) b->onClick.Add(open([] { UIMgr::S().OpenUIDialog(UIDialogName::RateDialog); }));
    if (auto* b = m_buttonShowContact.get())
        b->onClick.Add([] {
            SFXMgr::S().Basic(BasicSound::Tap);
            ZuShare::Feedback2Mail();
        });
    if (auto* b = m_buttonStat.get()) b->onClick.Add(open([] { StatisticsDialog::Show(); }));
    if (auto* b = m_buttonName.get()) b->onClick.Add(open([] { ChangeNameDialog::Show(); }));
    if (auto* b = m_buttonRule.get()) b->onClick.Add(open([] { UIMgr::S().OpenUIDialog(UIDialogName::GameRuleDialog); }));
    if (auto* b = m_buttonScoreRule.get()) b->onClick.Add(open([] { UIMgr::S().OpenUIDialog(UIDialogName::ScoreRuleDialog); }));
    if (auto* b = m_buttonLanguage.get()) b->onClick.Add(open([] { UIMgr::S().OpenUIDialog(UIDialogName::LanguagesDialog); }));
    if (auto* b = m_buttonDataMigration.get()) b->onClick.Add([] { FBRecoverSelectDialog::Show(); });
    if (auto* b = m_buttonSound.get()) b->onClick.Add(this, &SettingDialog::OnClickSound);
    if (auto* b = m_buttonHapticFeedback.get()) b->onClick.Add(this, &SettingDialog::OnClickHaptic);
    if (auto* b = m_buttonPrivacyPolicy.get())
        b->onClick.Add([] {
            SFXMgr::S().Basic(BasicSound::Tap);
            PnJni::ShowPrivacyPolicy();
        });
    if (auto* b = m_buttonHandMode.get()) b->onClick.Add(this, &SettingDialog::OnClickHandMode);
    if (auto* b = m_buttonHint.get()) b->onClick.Add(this, &SettingDialog::OnClickHint);
    // Element 0 of each notification group is the row, which carries the button itself. An empty
    // group or a row without a button is passed over.
    if (engine::RectTransform* row = At(m_listNotificationBaseGroup, 0))
        if (auto* b = row->gameObject()->GetComponent<engine::Button>()) b->onClick.Add(this, &SettingDialog::OnClickBaseNotification);
    if (engine::RectTransform* row = At(m_listNotificationRewardGroup, 0))
        if (auto* b = row->gameObject()->GetComponent<engine::Button>()) b->onClick.Add(this, &SettingDialog::OnClickRewardNotification);
    if (engine::RectTransform* row = At(m_listNotificationCommonGroup, 0))
        if (auto* b = row->gameObject()->GetComponent<engine::Button>()) b->onClick.Add(this, &SettingDialog::OnClickCommonNotification);

    // Who sees rating and contact.
    GameInfo& info = DataMgr::S().gameInfo();
    auto shown = [](const engine::Ref<engine::Button>& b, bool on) {
        if (engine::Button* button = b.get()) button->gameObject()->SetActive(on);
    };
    // Below three plays neither row shows. From the third on, a player who has already been shown
    // the rate panel keeps only Contact, and one who has not keeps both rows as the template made
    // them.
    if (DataMgr::S().player().totalPlayCount() < 3) {
        shown(m_buttonShowRate, false);
        shown(m_buttonShowContact, false);
    } else if (info.showRatePanelCount() > 0) {
        shown(m_buttonShowRate, false);
        shown(m_buttonShowContact, true);
    }
    // Runs after the play count check and overrides it: with automatic rating off in the
    // configuration, Rate is hidden and Contact shown, even for a player with 2 plays.
    if (!DataMgr::S().q5Config().GetAutoShowRate()) {
        shown(m_buttonShowRate, false);
        shown(m_buttonShowContact, true);
    }
    // Without Facebook support the Cloud Save row has nothing to open, so it is hidden.
    if (!KrFacebook::ISFacebookSupported()) shown(m_buttonDataMigration, false);
    shown(m_buttonName, false);
    if (!HapticMgr::S().isSupported()) shown(m_buttonHapticFeedback, false);

    // The flag records that the handlers were added, so OnDestroy removes them only in that case.
    // The reduced form does not listen.
    if (!m_reduced) {
        auto& bus = Tessel::EventSystem::S();
        bus.Register(DatasChangedMessage::RefreshName, this, &SettingDialog::OnRefreshName);
        bus.Register(DatasChangedMessage::RefreshSettings, this, &SettingDialog::OnRefreshSettings);
        m_registered = true;
    }

    RefreshName();
    RefreshSound();
    RefreshHaptic();
    RefreshLanguage();
    RefreshNotification();
    RefreshHandMode();
    RefreshHint();
    RefreshGameMode();
    // Must come after the hiding and refreshing above, because it adds up only active rows and
    // takes the notification block at its present height.
    ResetContentSize();

    // A single demonstration that the list scrolls. The flag is cleared before the coroutine
    // starts, so closing the dialog halfway does not bring it back next time.
    if (!m_reduced && info.bSettingRoll()) {
        info.set_bSettingRoll(false);
        StartCoroutine(ScrollHint());
    }
}

// Jumps to the bottom of the list, waits a second, then glides to the top in 0.6 seconds; a
// normalized position of 0 is the bottom and 1 the top.
engine::Routine SettingDialog::ScrollHint() {
    if (engine::ScrollRect* scroll = m_ScrollRect.get()) scroll->set_verticalNormalizedPosition(0);
    co_await engine::WaitForSeconds{1.0f};
    // Looked up again after the wait, as the view may have gone meanwhile. The tween's step checks
    // its own Ref for the same reason.
    const engine::Ref<engine::ScrollRect> ref(m_ScrollRect.get());
    if (!ref) co_return;
    engine::Tweens::Float(0, 1, 0.6f, [ref](float v) {
        if (engine::ScrollRect* s = ref.get()) s->set_verticalNormalizedPosition(v);
    })->SetTarget(ref.get());
}

void SettingDialog::OnDestroy() {
    if (!m_registered) return;
    auto& bus = Tessel::EventSystem::S();
    bus.UnRegister(DatasChangedMessage::RefreshName, this, &SettingDialog::OnRefreshName);
    bus.UnRegister(DatasChangedMessage::RefreshSettings, this, &SettingDialog::OnRefreshSettings);
    m_registered = false;
}

void SettingDialog::OnRefreshName(int, const Tessel::Args&) { RefreshName(); }
// Only the sound switch is redrawn on this message; the hand and hint handlers redraw their own
// switch after sending it.
void SettingDialog::OnRefreshSettings(int, const Tessel::Args&) { RefreshSound(); }

// The system's notification permission may have changed while the app was in the background, so
// the rows are redrawn on return, a tenth of a second later.
void SettingDialog::OnApplicationPause(bool paused) {
    if (!paused) StartCoroutine(RedrawNotificationLater());
}

engine::Routine SettingDialog::RedrawNotificationLater() {
    co_await engine::WaitForSeconds{0.1f};
    RefreshNotification();
}

void SettingDialog::RefreshName() {
    if (engine::Text* t = m_textName.get()) t->set_text(DataMgr::S().player().name());
}
void SettingDialog::RefreshSound() { DrawSwitch(m_buttonSound.get(), DataMgr::S().settings().sound()); }
// Drawn from HapticMgr's option and not from the stored setting; OnClickHaptic flips both.
void SettingDialog::RefreshHaptic() { DrawSwitch(m_buttonHapticFeedback.get(), HapticMgr::S().optionEnable()); }
void SettingDialog::RefreshHandMode() { DrawSwitch(m_buttonHandMode.get(), DataMgr::S().settings().handMode()); }
void SettingDialog::RefreshHint() { DrawSwitch(m_buttonHint.get(), DataMgr::S().settings().autoHint()); }

// The title is written in the system's language and the second text in the game's current one, so
// the row can still be recognised when the game is set to a language the player cannot read.
void SettingDialog::RefreshLanguage() {
    TaskLanguageSetting* task = TaskLanguageSetting::S();
    if (engine::Text* title = m_textLanguageTitle.get()) {
        title->set_text(task ? task->GetTranslationOfSystemLanguage("Language") : Loc::Get("Language"));
        // The title's font changes only if the system language names one and it can be loaded;
        // otherwise the template's font stays.
        if (task)
            if (auto fontName = task->GetSystemLanguageDefaultFontName())
                if (auto font = LocalizationMgr::S().GetFont(*fontName)) title->set_font(font);
    }
    if (engine::Text* name = m_textLanguageName.get()) {
        // Without the task, or without a current language, the name is emptied and its font reset.
        auto info = task ? task->GetCurrentLanguageInfo() : std::nullopt;
        name->set_text(info ? info->languageRealName : "");
        name->set_font(info ? LocalizationMgr::S().GetFont(info->languageDefaultFontName) : nullptr);
    }
}

// Redraws the notification block from three stored switches and the system's permission. It can be
// called at any time, as it changes no stored value.
void SettingDialog::RefreshNotification() {
    engine::GameObject* block = m_goNotification.get();
    // With the feature off in the configuration the whole block is hidden, and ResetContentSize
    // then leaves it out of the list's height.
    if (!DataMgr::S().q5Config().GetNotificationSettingIsOpen()) {
        if (block) block->SetActive(false);
        return;
    }
    if (block) block->SetActive(true);
    ZuPush* push = ZuPush::S();
    if (!push) return;
    const bool system = push->GetSystemPushIsOpen();
    // Reward and common count as on only while the system allows notifications, whatever is
    // stored. The stored choices themselves are kept and show again once permission returns.
    const bool reward = system && push->rewardPushIsOpen();
    const bool common = system && push->commonPushIsOpen();
    const bool master = push->basePushIsOpen();
    auto* rt = block ? dynamic_cast<engine::RectTransform*>(block->transform()) : nullptr;
    auto mark = [](const std::vector<engine::Ref<engine::RectTransform>>& list, bool on) {
        if (engine::RectTransform* off = At(list, 1)) off->gameObject()->SetActive(!on);
        if (engine::RectTransform* onRt = At(list, 2)) onRt->gameObject()->SetActive(on);
    };
    // The master row shows on only if at least one kind can really arrive. With the master and
    // reward stored as on but the system permission missing, reward becomes false, so the block is
    // drawn folded and off.
    const bool open = master && (reward || common);
    // Folding the block changes its height and hides the two lower rows together, so no empty
    // space is left under the master row.
    if (rt) rt->set_sizeDelta({rt->sizeDelta().x, open ? kNotificationOpenHeight : kNotificationClosedHeight});
    if (engine::RectTransform* row = At(m_listNotificationRewardGroup, 0)) row->gameObject()->SetActive(open);
    if (engine::RectTransform* row = At(m_listNotificationCommonGroup, 0)) row->gameObject()->SetActive(open);
    mark(m_listNotificationBaseGroup, open);
    // The marks of the lower rows matter only while those rows are visible.
    if (open) {
        mark(m_listNotificationRewardGroup, reward);
        mark(m_listNotificationCommonGroup, common);
    }
}

void SettingDialog::OnClickBaseNotification() {
    SFXMgr::S().Basic(BasicSound::Tap);
    ZuPush* push = ZuPush::S();
    if (!push) return;
    // With permission granted the tap simply flips the master switch and takes effect at once.
    if (push->GetSystemPushIsOpen()) {
        push->set_basePushIsOpen(!push->basePushIsOpen());
        // Turning the master on while both kinds are off would still be drawn as off, since
        // RefreshNotification needs at least one of them, so both are turned on with it.
        if (push->basePushIsOpen() && !push->rewardPushIsOpen() && !push->commonPushIsOpen()) {
            push->set_rewardPushIsOpen(true);
            push->set_commonPushIsOpen(true);
        }
        // The push service applies the new values first, then the rows are redrawn.
        push->RefreshNotification();
        RefreshNotification();
        return;
    }
    // Without permission a tap always means on: the wish is stored and the system is asked. The
    // rows are not redrawn here, as the answer is not known yet; OnApplicationPause does it when
    // the app resumes.
    push->set_basePushIsOpen(true);
    if (!push->rewardPushIsOpen() && !push->commonPushIsOpen()) {
        push->set_rewardPushIsOpen(true);
        push->set_commonPushIsOpen(true);
    }
    push->DoNotificationAuthorization();
}

// If common is off as well, turning reward off leaves nothing to receive, so the redraw folds the
// whole block and shows the master as off although its stored value has not changed.
void SettingDialog::OnClickRewardNotification() {
    SFXMgr::S().Basic(BasicSound::Tap);
    if (ZuPush* push = ZuPush::S()) {
        push->set_rewardPushIsOpen(!push->rewardPushIsOpen());
        push->RefreshNotification();
    }
    RefreshNotification();
}

// Mirrors the reward switch, including the folding when the other kind is already off.
void SettingDialog::OnClickCommonNotification() {
    SFXMgr::S().Basic(BasicSound::Tap);
    if (ZuPush* push = ZuPush::S()) {
        push->set_commonPushIsOpen(!push->commonPushIsOpen());
        push->RefreshNotification();
    }
    RefreshNotification();
}

void SettingDialog::OnClickSound() {
    SFXMgr::S().Basic(BasicSound::Tap);
    Settings& s = DataMgr::S().settings();
    s.set_sound(!s.sound());
    RefreshSound();
}

// Flips the option HapticMgr works with and the stored setting, each from its own current value.
// The switch shows the first.
void SettingDialog::OnClickHaptic() {
    SFXMgr::S().Basic(BasicSound::Tap);
    HapticMgr& haptic = HapticMgr::S();
    haptic.set_optionEnable(!haptic.optionEnable());
    Settings& s = DataMgr::S().settings();
    s.set_hapticFeedback(!s.hapticFeedback());
    RefreshHaptic();
}

void SettingDialog::OnClickHandMode() {
    SFXMgr::S().Basic(BasicSound::Tap);
    Settings& s = DataMgr::S().settings();
    s.set_handMode(!s.handMode());
    // Sent after the value is stored, so a listener that reads the settings finds the new hand.
    SendSetting(Setting::Type::Hand);
    RefreshHandMode();
}

void SettingDialog::OnClickHint() {
    SFXMgr::S().Basic(BasicSound::Tap);
    Settings& s = DataMgr::S().settings();
    s.set_autoHint(!s.autoHint());
    // As with the hand mode, the new value is already stored when listeners hear of it.
    SendSetting(Setting::Type::Hint);
    RefreshHint();
}

// A change of suit in a toggle group produces two calls, one for the toggle going off and one for
// the one going on; only the second is acted on. The index is the child position, so 0 stands for
// one suit and 3 for four.
void SettingDialog::OnSuitToggle(int index, bool on) {
    if (!on) return;
    if (!m_reduced) {
        SFXMgr::S().Basic(BasicSound::Tap);
        // Touching the suit choice in the full form ends its guide: step -1 marks it as done, and
        // the message lets the new tag be redrawn. A guide already at -1 sends nothing.
        if (TaskGuideSuit* guide = TaskGuideSuit::S(); guide && guide->step() != -1) {
            guide->set_step(-1);
            Tessel::EventSystem::S().Send(UICommonMessage::RefreshSettingNewTag, Tessel::Args{});
        }
    }
    GameMgr* mgr = GameMgr::S();
    // With no round in play there is nothing to confirm, and nothing is stored.
    if (!mgr || !mgr->playingRound()) return;
    // Choosing the suit already stored asks no question.
    if (index == DataMgr::S().settings().suit()) return;
    // The suit is stored only after the player agrees. The callback holds just the index, so it
    // still works if this dialog has closed by then.
    InGameModeDialog::Show([index](bool ok) {
        if (ok) DataMgr::S().settings().set_suit(index);
    });
}

// Sets each option group to the stored values and attaches its handlers. As every call adds
// handlers again, it belongs in Start alone and is not a general redraw like the other Refresh
// methods.
void SettingDialog::RefreshGameMode() {
    Settings& settings = DataMgr::S().settings();
    const engine::Ref<SettingDialog> self(this);
    if (engine::GameObject* group = m_goCardOption.get()) {
        TaskDailyChallenge* challenge = TaskDailyChallenge::S();
        // The suit choices are hidden while a daily challenge is being played.
        group->SetActive(!(challenge && challenge->playingChallenge()));
        auto toggles = TogglesOf(group);
        for (size_t i = 0; i < toggles.size(); ++i) {
            // Set without notifying, so drawing the stored state is not taken for a tap by the
            // player.
            toggles[i]->SetIsOnWithoutNotify(static_cast<int>(i) == settings.suit());
            const int index = static_cast<int>(i);
            // The handler calls back into the dialog, so it goes through a checked Ref; the
            // handlers of the other groups capture plain values and need none.
            toggles[i]->onValueChanged.Add([self, index](bool on) {
                if (SettingDialog* d = self.get()) d->OnSuitToggle(index, on);
            });
        }
    }
    if (engine::GameObject* group = m_goFontSize.get()) {
        for (engine::Toggle* t : TogglesOf(group)) {
            // The large choice is known by its object name, not its position, so the name must
            // stay the one given in Build. The setting is a bool, which makes exactly one of the
            // two toggles match it.
            const bool large = t->gameObject()->name() == "Toggle2";
            t->SetIsOnWithoutNotify(settings.fontSize() == large);
            const bool reduced = m_reduced;
            t->onValueChanged.Add([large, reduced](bool on) {
                if (!on) return;
                if (!reduced) SFXMgr::S().Basic(BasicSound::Tap);
                Settings& s = DataMgr::S().settings();
                // Picking the size already in use sends no message, so the cards are not refreshed
                // for nothing.
                if (s.fontSize() == large) return;
                s.set_fontSize(large);
                SendSetting(Setting::Type::CardSize);
            });
        }
    }
    if (engine::GameObject* group = m_goAnimationSpeed.get()) {
        auto toggles = TogglesOf(group);
        for (size_t i = 0; i < toggles.size(); ++i) {
            const int index = static_cast<int>(i);
            toggles[i]->SetIsOnWithoutNotify(index == settings.animationSpeed());
            const bool reduced = m_reduced;
            toggles[i]->onValueChanged.Add([index, reduced](bool on) {
                if (on) DataMgr::S().settings().set_animationSpeed(index);
                if (!reduced) SFXMgr::S().Basic(BasicSound::Tap);
                SendSetting(Setting::Type::AnimationSpeed);
            });
        }
    }
    // The reduced form has no orientation row, so the reference is empty and the block is skipped.
    if (engine::GameObject* group = m_goAdaptMode.get()) {
        auto toggles = TogglesOf(group);
        for (size_t i = 0; i < toggles.size(); ++i) {
            const int index = static_cast<int>(i);
            toggles[i]->SetIsOnWithoutNotify(index == settings.adaptMode());
            toggles[i]->onValueChanged.Add([index](bool on) {
                if (on) {
                    DataMgr::S().settings().set_adaptMode(index);
                    // Stores the choice and applies it right away. The child index is cast to
                    // AdaptMgr::Type, so the order of the choices in Build must follow that enum.
                    if (AdaptMgr* adapt = AdaptMgr::S()) adapt->SetOrientation(static_cast<AdaptMgr::Type>(index));
                }
                SFXMgr::S().Basic(BasicSound::Tap);
            });
        }
    }
}

// Sets the list's height to the sum of its active rows, the spacing and the padding, which decides
// how far it scrolls. With the template's padding of 10 and 20 and spacing of 16, two rows of 170
// and 96 would give 30 + 170 + 16 + 96 = 312.
void SettingDialog::ResetContentSize() {
    engine::RectTransform* content = m_rtMainContent.get();
    if (!content) return;
    auto* layout = content->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
    float height = layout ? layout->padding.top + layout->padding.bottom : 0;
    int index = 0;
    for (const auto& child : content->children()) {
        auto* rt = dynamic_cast<engine::RectTransform*>(child->transform());
        // Rows hidden by Start take no space in the layout and must not add any here.
        if (rt && child->activeInHierarchy()) {
            height += rt->sizeDelta().y;
            if (index != 0 && layout) height += layout->spacing;
        }
        ++index;
    }
    content->set_sizeDelta({content->sizeDelta().x, height});
}

void SettingDialog::CloseDialog() {
    // The sliding form stays open while it moves away, so further taps on Close or the mask are
    // ignored until then.
    if (m_closing) return;
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    if (!slides()) {
        m_closing = true;
        UIMgr::S().CloseUIDialog(UIDialogName::SettingDialog);
        return;
    }
    engine::RectTransform* rt = m_rtContainer.get();
    // With no panel to move, the dialog closes at once.
    if (!rt) {
        UIMgr::S().CloseUIDialog(UIDialogName::InGameSettingDialog);
        return;
    }
    m_closing = true;
    // The opening tween may still be running and would pull the panel back up against the closing
    // one.
    engine::Tweens::KillTarget(rt);
    // Slides back to where the panel came from and closes the dialog only on arrival. The
    // completion handler captures nothing, so it does not depend on this component.
    engine::Tweens::AnchorPosY(rt, -1.5f * rt->sizeDelta().y, kSlideSeconds)
        ->SetTarget(rt)
        ->OnComplete([] { UIMgr::S().CloseUIDialog(UIDialogName::InGameSettingDialog); });
}

// ---- templates

namespace {

using namespace PopupColors;
// The panel is 960 wide and the view inset by 30 on each side, which leaves 900; rows of 860 keep
// a further 20 clear at both edges.
constexpr float kRowWidth = 860;

// The position is left at zero because the content's vertical layout places the rows; only their
// size counts.
engine::RectTransform* Row(engine::RectTransform* content, const std::string& name, float height) {
    engine::RectTransform* row = TemplateRect(name, content, {kRowWidth, height}, {0, 0});
    return row;
}

// The title spans -430 to 130 in a row whose left edge is at -430, while a switch mark starts at
// 240. A positive y lifts the title to make room for choices below it.
engine::Text* RowTitle(engine::RectTransform* row, const std::string& term, float y = 0) {
    // From the row's left edge to short of its switch, so longer languages keep their size.
    engine::Text* t = TemplateLabel(TemplateRect("Title", row, {560, 64}, {-150, y}), Loc::Get(term), 38, kInk, true);
    t->set_alignment(engine::TextAnchor::MiddleLeft);
    return t;
}

// The whole row is the switch, so hiding the switch hides its row; its children "buttonOn" and
// "buttonOff" at the right end show the state.
engine::Button* SwitchRow(engine::RectTransform* content, const std::string& name, const std::string& term) {
    engine::RectTransform* row = Row(content, name, 96);
    // Transparent but still a button, so a tap anywhere in the row flips the switch.
    engine::Button* b = TemplateButton(row, {0, 0, 0, 0});
    RowTitle(row, term);
    engine::RectTransform* on = TemplateRect("buttonOn", row, {180, 72}, {330, 0});
    on->gameObject()->AddComponent<engine::Image>()->set_color(kGreen);
    TemplateLabel(TemplateFill("Label", on), Loc::Get("On"), 34, engine::Color::white(), true);
    engine::RectTransform* off = TemplateRect("buttonOff", row, {180, 72}, {330, 0});
    off->gameObject()->AddComponent<engine::Image>()->set_color(kGrey);
    TemplateLabel(TemplateFill("Label", off), Loc::Get("Off"), 34, engine::Color::white(), true);
    // The marks do not take taps themselves, which leaves them to the row's button underneath.
    for (engine::RectTransform* r : {on, off}) r->gameObject()->GetComponent<engine::Image>()->raycastTarget = false;
    return b;
}

// A row of exclusive choices; the toggles are the group object's children, in order.
engine::GameObject* Options(engine::RectTransform* content, const std::string& name, const std::string& term,
                            const std::vector<std::pair<std::string, std::string>>& choices) {
    engine::RectTransform* row = Row(content, name, 170);
    RowTitle(row, term, 45);
    engine::RectTransform* groupRt = TemplateRect("Options", row, {kRowWidth, 80}, {0, -35});
    auto* group = groupRt->gameObject()->AddComponent<engine::ToggleGroup>();
    // The choices share the row's width with gaps of 20. Four of them are (860 - 60) / 4 = 200
    // wide, with centres at -330, -110, 110 and 330.
    const float width = (kRowWidth - 20.f * (choices.size() - 1)) / choices.size();
    for (size_t i = 0; i < choices.size(); ++i) {
        const float x = -kRowWidth / 2 + width / 2 + i * (width + 20);
        engine::RectTransform* rt = TemplateRect(choices[i].first, groupRt, {width, 80}, {x, 0});
        auto* back = rt->gameObject()->AddComponent<engine::Image>();
        back->set_color(kTab);
        engine::RectTransform* onRt = TemplateFill("On", rt);
        auto* on = onRt->gameObject()->AddComponent<engine::Image>();
        on->set_color(kGreen);
        on->raycastTarget = false;
        auto* toggle = rt->gameObject()->AddComponent<engine::Toggle>();
        toggle->targetGraphic = back;
        // The green picture is the toggle's graphic, so it shows only while this choice is on and
        // covers the plain back behind it.
        toggle->graphic = on;
        // Sharing a group is what makes the choices exclude each other.
        toggle->set_group(group);
        TemplateLabel(TemplateFill("Label", rt), Loc::Get(choices[i].second), 34, kInk, true);
    }
    return groupRt->gameObject();
}

engine::Button* Link(engine::RectTransform* content, const std::string& name, const std::string& term) {
    engine::RectTransform* row = Row(content, name, 96);
    engine::Button* b = TemplateButton(row, kTab);
    TemplateLabel(TemplateFill("Label", row), Loc::Get(term), 38, kInk, true);
    return b;
}

}  // namespace

// The arguments are slides, then reduced: the full form does neither, and the in-game form does
// both.
engine::GameObject* SettingDialog::BuildTemplate() { return Build("SettingDialog", false, false); }
engine::GameObject* InGameSettingDialog::BuildTemplate() { return Build("InGameSettingDialog", true, true); }

// Builds both forms from one layout. The reduced one gets the derived component and lacks the
// orientation and name rows; Start and the Refresh methods cope through their null checks.
engine::GameObject* SettingDialog::Build(const char* name, bool slides, bool reduced) {
    engine::RectTransform* root = PopupTemplateRoot(name);
    engine::GameObject* go = root->gameObject();
    SettingDialog* dialog = reduced ? go->AddComponent<InGameSettingDialog>() : go->AddComponent<SettingDialog>();
    dialog->m_settingType = slides ? SettingType::GAME : SettingType::HOME;

    engine::RectTransform* mask = TemplateFill("Mask", root);
    dialog->m_buttonCloseMask = TemplateButton(mask, kDim);
    engine::RectTransform* panel = TemplateRect("Panel", root, {960, 1640}, {0, 0});
    panel->gameObject()->AddComponent<engine::Image>()->set_color(kPanel);
    dialog->m_rtContainer = panel;
    // In a landscape window shorter than the panel, the panel takes the window's height and the list
    // scrolls in what is left; the title and Close stay at its top.
    auto* fit = panel->gameObject()->AddComponent<DialogAdapt>();
    fit->m_maxHeight = 1640;
    fit->m_margin = 60;
    engine::RectTransform* title = TemplateRect("Title", panel, {700, 100}, {0, -80});
    // Anchored to the panel's top edge, so the offset of -80 holds when DialogAdapt makes the
    // panel shorter. The close button is anchored the same way.
    title->SetAnchors({0.5f, 1}, {0.5f, 1});
    TemplateLabel(title, Loc::Get("Settings"), 60, kInk, true);
    dialog->m_buttonClose = TemplateCloseButton(panel, {430, -80});
    if (auto* close = dynamic_cast<engine::RectTransform*>(dialog->m_buttonClose->transform()))
        close->SetAnchors({0.5f, 1}, {0.5f, 1});

    engine::RectTransform* view = TemplateRect("ScrollView", panel, {0, 0}, {0, 0});
    // The view stretches with the panel, leaving 30 at the sides, 20 below and 160 above for the
    // title.
    view->SetAnchors({0, 0}, {1, 1});
    view->set_offsetMin({30, 20});
    view->set_offsetMax({-30, -160});
    view->gameObject()->AddComponent<engine::Image>()->set_color({1, 1, 1, 0});
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    // The height of 2000 is provisional, as ResetContentSize replaces it once Start knows which
    // rows are shown.
    engine::RectTransform* content = TemplateRect("Content", view, {kRowWidth, 2000}, {0, 0});
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    // With the pivot at the top, a change of height moves the lower end and the first row stays in
    // place.
    content->set_pivot({0.5f, 1});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding.top = 10;
    layout->padding.bottom = 20;
    layout->spacing = 16;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    // Rows keep the sizes they were built with, which ResetContentSize relies on when it adds them
    // up.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    dialog->m_rtMainContent = content;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    dialog->m_ScrollRect = scroll;

    // The order of the choices is the stored value, here and in the groups below, except for the
    // card size, which goes by the name Toggle2.
    dialog->m_goCardOption = Options(content, "SuitMode", "Game Mode",
                                     {{"Suit1", "1 Suit"}, {"Suit2", "2 Suit"}, {"Suit3", "3 Suit"}, {"Suit4", "4 Suit"}});
    dialog->m_goFontSize = Options(content, "CardSize", "Card Size", {{"Toggle1", "Normal"}, {"Toggle2", "Large"}});
    dialog->m_goAnimationSpeed = Options(content, "AnimationSpeed", "Animation Speed", {{"Slow", "Slow"}, {"Normal", "Normal"}, {"Fast", "Fast"}});
    if (!reduced)
        dialog->m_goAdaptMode = Options(content, "Orientation", "Orientation",
                                        {{"Portrait", "Portrait"}, {"Landscape", "Landscape"}, {"Auto", "Auto"}});
    dialog->m_buttonHandMode = SwitchRow(content, "HandMode", "Right Hand");
    dialog->m_buttonHint = SwitchRow(content, "AutoHint", "Auto Hint");
    dialog->m_buttonSound = SwitchRow(content, "Sound", "Sound");
    dialog->m_buttonHapticFeedback = SwitchRow(content, "Haptics", "Vibration");

    // Notifications: the master row, then reward and common; element 0 the row (its button is the
    // switch), 1 the "off" mark, 2 the "on" mark.
    engine::RectTransform* block = Row(content, "Notification", kNotificationOpenHeight);
    dialog->m_goNotification = block->gameObject();
    auto notificationRow = [&](const std::string& rowName, const std::string& term, float y) {
        engine::RectTransform* row = TemplateRect(rowName, block, {kRowWidth, 64}, {0, y});
        // Hung from the block's top, so the master row does not move when RefreshNotification
        // shortens the block.
        row->SetAnchors({0.5f, 1}, {0.5f, 1});
        row->set_pivot({0.5f, 1});
        TemplateButton(row, {0, 0, 0, 0});
        RowTitle(row, term);
        engine::RectTransform* off = TemplateRect("Off", row, {150, 56}, {340, 0});
        off->gameObject()->AddComponent<engine::Image>()->set_color(kGrey);
        TemplateLabel(TemplateFill("Label", off), Loc::Get("Off"), 30, engine::Color::white(), true);
        engine::RectTransform* on = TemplateRect("On", row, {150, 56}, {340, 0});
        on->gameObject()->AddComponent<engine::Image>()->set_color(kGreen);
        TemplateLabel(TemplateFill("Label", on), Loc::Get("On"), 30, engine::Color::white(), true);
        // RefreshNotification and Start address these by position, so the order of row, off and on
        // must not change.
        return std::vector<engine::Ref<engine::RectTransform>>{row, off, on};
    };
    // The rows are 64 high and stacked without gaps at 0, -64 and -128.
    dialog->m_listNotificationBaseGroup = notificationRow("Base", "Notifications", 0);
    dialog->m_listNotificationRewardGroup = notificationRow("Reward", "Reward Notifications", -64);
    dialog->m_listNotificationCommonGroup = notificationRow("Common", "Reminders", -128);

    engine::RectTransform* language = Row(content, "Language", 96);
    dialog->m_buttonLanguage = TemplateButton(language, kTab);
    dialog->m_textLanguageTitle = RowTitle(language, "Language");
    // Left empty here; RefreshLanguage fills in the name and its font.
    engine::Text* languageName = TemplateLabel(TemplateRect("Name", language, {360, 64}, {230, 0}), "", 36, kInk, false);
    languageName->set_alignment(engine::TextAnchor::MiddleRight);
    dialog->m_textLanguageName = languageName;

    // Only the full form has a name row; elsewhere RefreshName finds no text and does nothing.
    if (!reduced) {
        engine::RectTransform* nameRow = Row(content, "Name", 96);
        dialog->m_buttonName = TemplateButton(nameRow, kTab);
        dialog->m_textName = TemplateLabel(TemplateFill("Label", nameRow), "", 38, kInk, true);
    }
    // The rows from here on only open something else and hold no state, so they need no Refresh
    // method; Start attaches their actions and hides those that do not apply.
    dialog->m_buttonStat = Link(content, "Statistics", "Statistics");
    dialog->m_buttonRule = Link(content, "Rules", "Rules");
    dialog->m_buttonScoreRule = Link(content, "ScoreRules", "Scoring Rules");
    dialog->m_buttonShowRate = Link(content, "Rate", "Rate Us");
    dialog->m_buttonShowContact = Link(content, "Contact", "Contact Us");
    dialog->m_buttonDataMigration = Link(content, "DataMigration", "Cloud Save");
    dialog->m_buttonPrivacyPolicy = Link(content, "PrivacyPolicy", "Privacy Policy");
    return go;
}
