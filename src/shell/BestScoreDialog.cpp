/*
 * Shows the headline and experience award after a win, and hands control on when the top bar is
 * told to hide. Start picks the headline, grants any extra experience and runs the opening
 * sequence, whose end sends the award flying through RefreshExp. A tap in Update can cut that
 * sequence short, and OnTopBarHide plays the closing one, then runs the stored callback and closes
 * the dialog. m_seq is set only while the opening runs, which is how the closing path knows
 * whether there is still something to cut.
 */
#include "shell/BestScoreDialog.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/core/Format.h"
#include "foundation/core/Saturating.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"

namespace {

// Grows or shrinks the two parts together: `a` is appended and `b` joined to it, so the pair takes
// 0.3 s and not 0.6 s. Where `a` is missing an interval of the same length stands in, which keeps
// the timing of the steps that follow.
void ScaleBoth(engine::SequencePtr& seq, engine::Transform* a, engine::Transform* b, float to, engine::Ease ease) {
    if (a) seq->Append(engine::Tweens::Scale(a, to, 0.3f)->SetEase(ease));
    else seq->AppendInterval(0.3f);
    if (b) seq->Join(engine::Tweens::Scale(b, to, 0.3f)->SetEase(ease));
}

}  // namespace

// The first matching rule wins, so the order is the priority. A fifth win of the day that also
// sets a new all-time score gets the score headline and no extra experience, since that test
// returns before the win count is looked at.
BestScoreDialog::Headline BestScoreDialog::ChooseHeadline(int dailyWinCount, int level, int maxLevel, int winExp,
                                                          const Record::TotalRecord& daily,
                                                          const Record::TotalRecord& history) {
    if (dailyWinCount == 1) return {"TodayFirstWin", false, 0};
    if (history.scoreNew) return {"Highest Score in History", false, 0};
    if (daily.scoreNew) return {"Highest Score Today", false, 0};
    if (daily.movesNew) return {"Fewest Moves Today", false, 0};
    if (daily.timeNew) return {"Shortest Time Today", false, 0};
    // Wins 5, 10, 20, 30 and so on match; 15 does not. The test for more than zero is needed
    // because 0 % 10 is also 0. At the maximum level the rule is off, and the plain headline
    // follows.
    if (level < maxLevel && (dailyWinCount == 5 || (dailyWinCount > 0 && dailyWinCount % 10 == 0)))
        return {"Win of the day", true, winExp};
    return {"Congratulations You Won", false, 0};
}

void BestScoreDialog::Show(std::function<void()> showWinCallback) {
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::BestScoreDialog);
    BestScoreDialog* dialog = go ? go->GetComponent<BestScoreDialog>() : nullptr;
    if (!dialog) {
        // Without its template the chain must still go on.
        if (showWinCallback) showWinCallback();
        return;
    }
    // Kept until the closing sequence has ended; OnTopBarHide's completion step is where it runs.
    dialog->m_pShowWinCallback = std::move(showWinCallback);
}

void BestScoreDialog::Start() {
    Tessel::EventSystem::S().Register(UICommonMessage::TopBarHide, this, &BestScoreDialog::OnTopBarHide);
    m_registered = true;

    engine::Transform* area = m_goExpScaleArea ? m_goExpScaleArea->transform() : nullptr;
    engine::Transform* headline = m_textSpecialWin ? m_textSpecialWin->transform() : nullptr;
    // Both start at scale zero so that ScaleBoth can grow them in once the background has faded.
    if (area) area->set_localScale({0, 0, 0});
    if (headline) headline->set_localScale({0, 0, 0});

    // The records of the mode just won: a daily challenge or a deal begun before the suit setting
    // changed is not of the setting's mode.
    Record& record = DataMgr::S().record();
    const int suit = record.lastRound();
    Player& player = DataMgr::S().player();
    const GameDefines* defines = GameDefines::S();
    const int winExp = defines ? defines->kWinExp : 0;
    // With no defines the maximum is 0, so a level of 0 or more never gets the win-of-the-day
    // headline and its extra.
    const int maxLevel = defines ? defines->kMaxLevel : 0;
    const Headline h = ChooseHeadline(player.dailyWinCount(), player.level(), maxLevel, winExp,
                                      record.GetTotalRecord(false, suit), record.GetTotalRecord(true, suit));
    if (engine::Text* text = m_textSpecialWin.get())
        text->set_text(h.isFormat ? Tessel::Format(Loc::Get(h.key), player.dailyWinCount()) : Loc::Get(h.key));
    // The amount shown and flown is the base plus the extra: with a base of 10, a win of the day
    // shows +20. Just the extra is added to the player's total below.
    m_nExp = winExp + h.extraExp;
    if (h.extraExp != 0) player.set_totalExp(Tessel::SaturatingAdd(player.totalExp(), h.extraExp));
    if (engine::Text* exp = m_textExp.get()) exp->set_text("+" + std::to_string(m_nExp));

    SFXMgr::S().Effect(EffectSound::FillRCB);
    m_seq = engine::Tweens::NewSequence();
    // Ties the sequence to this component, so KillTarget in OnDestroy can reach it.
    m_seq->SetTarget(this);
    if (engine::Image* bg = m_imageBg.get()) m_seq->Append(engine::Tweens::Fade(bg, 1, 0.6f));
    else m_seq->AppendInterval(0.6f);
    ScaleBoth(m_seq, area, headline, 1, engine::Ease::OutBack);
    m_seq->AppendInterval(0.6f);
    // The completion steps hold a Ref and test it before use, because the dialog can be destroyed
    // before they run.
    const engine::Ref<BestScoreDialog> self(this);
    m_seq->OnComplete([self] {
        BestScoreDialog* d = self.get();
        if (!d) return;
        // An empty m_seq tells OnTopBarHide that the opening has ended and there is no flight left
        // to cut off.
        d->m_seq.reset();
        AdaptMgr* adapt = AdaptMgr::S();
        // Out of portrait the top bar is asked to show first, and the award waits 0.4 s for it. In
        // portrait, or with no AdaptMgr, it flies at once.
        if (adapt && !adapt->isPortrait()) {
            Tessel::EventSystem::S().Send(UICommonMessage::TopBarShow, Tessel::Args{});
            engine::Tweens::NewSequence()->AppendInterval(0.4f)->AppendCallback([self] {
                if (BestScoreDialog* e = self.get()) e->FlyExp();
            })->SetTarget(d);
        } else {
            d->FlyExp();
        }
    });
}

void BestScoreDialog::FlyExp() {
    const engine::Vector3 from = m_trPos ? m_trPos->position() : engine::Vector3::zero();
    // The arguments are the amount, the world position the flight starts from and an empty
    // callback. The skip and closing paths send the same message with no arguments, which means no
    // flight.
    Tessel::EventSystem::S().Send(UICommonMessage::RefreshExp, Tessel::Args{m_nExp, from, std::function<void()>{}});
}

void BestScoreDialog::Update() {
    // A skip works once, and not while the dialog is closing or time is stopped.
    if (!m_bSkip || m_closing || engine::Time::timeScale() == 0) return;
    // A player's first win cannot be skipped; from the second on, a press anywhere will do.
    if (DataMgr::S().player().totalWinCount() <= 1 || !engine::Input::GetMouseButtonDown(0)) return;
    m_bSkip = false;
    // Moving the pointer out also empties m_seq, so a later OnTopBarHide does not send the two
    // messages below a second time. Kill(false) stops the sequence without completing it, so its
    // end does not start FlyExp.
    if (engine::SequencePtr seq = std::move(m_seq)) seq->Kill(false);
    Tessel::EventSystem::S().Send(UICommonMessage::CloseTokensFlyEffect, Tessel::Args{});
    Tessel::EventSystem::S().Send(UICommonMessage::RefreshExp, Tessel::Args{});
}

void BestScoreDialog::OnTopBarHide(int, const Tessel::Args&) {
    if (m_closing) return;
    // Blocks a repeated TopBarHide, which would otherwise start a second closing sequence and
    // close the dialog twice. It also turns off the skip in Update.
    m_closing = true;
    // A win show cut short ends the opening too: the award no longer flies, so the bar jumps to it.
    if (engine::SequencePtr seq = std::move(m_seq)) {
        seq->Kill(false);
        Tessel::EventSystem::S().Send(UICommonMessage::CloseTokensFlyEffect, Tessel::Args{});
        Tessel::EventSystem::S().Send(UICommonMessage::RefreshExp, Tessel::Args{});
    }
    // The reverse of the opening: 0.3 s to shrink the texts, then 0.3 s to fade the background,
    // with intervals in place of missing parts.
    engine::SequencePtr close = engine::Tweens::NewSequence();
    close->SetTarget(this);
    ScaleBoth(close, m_goExpScaleArea ? m_goExpScaleArea->transform() : nullptr,
              m_textSpecialWin ? m_textSpecialWin->transform() : nullptr, 0, engine::Ease::InBack);
    if (engine::Image* bg = m_imageBg.get()) close->Append(engine::Tweens::Fade(bg, 0, 0.3f));
    else close->AppendInterval(0.3f);
    const engine::Ref<BestScoreDialog> self(this);
    close->OnComplete([self] {
        BestScoreDialog* d = self.get();
        if (!d) return;
        // The callback is taken out of the member before it runs, so it cannot run twice. It runs
        // while the dialog is still open, and the dialog is closed after it.
        std::function<void()> callback = std::move(d->m_pShowWinCallback);
        d->m_pShowWinCallback = nullptr;
        if (callback) callback();
        UIMgr::S().CloseUIDialog(UIDialogName::BestScoreDialog);
    });
}

void BestScoreDialog::OnApplicationQuit() { m_bApplicationQuit = true; }

void BestScoreDialog::OnDestroy() {
    // Reaches the closing sequence and the 0.4 s wait before the flight as well; both have this
    // component as target but are not held in m_seq.
    engine::Tweens::KillTarget(this);
    if (m_seq) m_seq->Kill(false);
    m_seq.reset();
    // m_registered is set in Start, so a dialog destroyed before that has nothing to unregister.
    if (m_registered && !m_bApplicationQuit)
        Tessel::EventSystem::S().UnRegister(UICommonMessage::TopBarHide, this, &BestScoreDialog::OnTopBarHide);
    m_registered = false;
}

engine::GameObject* BestScoreDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("BestScoreDialog");
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<BestScoreDialog>();
    // A soft dim under the headline; the table's win show plays through it and taps reach nothing
    // beneath.
    engine::RectTransform* bgRt = TemplateRect("ImageBg", root, {0, 900}, {0, 180});
    // Anchored to both side edges, so the zero width in sizeDelta means the full width of the
    // parent, with a fixed height of 900.
    bgRt->SetAnchors({0, 0.5f}, {1, 0.5f});
    bgRt->set_sizeDelta({0, 900});
    auto* bg = bgRt->gameObject()->AddComponent<engine::Image>();
    bg->set_sprite(engine::Sprite::Load("art/ui/win_dim.png"));  // its own alpha: a soft band, not a black screen
    // Starts fully transparent; the opening sequence fades it to 1.
    bg->set_color({1, 1, 1, 0});
    dialog->m_imageBg = bg;

    engine::RectTransform* headline = TemplateRect("TextSpecialWin", root, {1000, 160}, {0, 260});
    auto* text = TemplateLabel(headline, "", 76, {1.0f, 0.86f, 0.30f, 1}, true);
    dialog->m_textSpecialWin = text;

    engine::RectTransform* area = TemplateRect("ExpScaleArea", root, {420, 120}, {0, 100});
    auto* pill = area->gameObject()->AddComponent<engine::Image>();
    pill->set_sprite(engine::Sprite::Load("art/ui/panel_dark.png"));
    pill->set_type(engine::Image::Type::Sliced);
    pill->raycastTarget = false;
    engine::RectTransform* icon = TemplateRect("ExpIcon", area, {84, 84}, {-120, 0});
    auto* star = icon->gameObject()->AddComponent<engine::Image>();
    star->set_sprite(engine::Sprite::Load("art/ui/icon_exp.png"));
    star->raycastTarget = false;
    // The icon marks where the flying award starts; FlyExp reads its position.
    dialog->m_trPos = icon;
    dialog->m_textExp = TemplateLabel(TemplateRect("TextExp", area, {240, 100}, {50, 0}), "+0", 60, engine::Color::white(), true);
    dialog->m_goExpScaleArea = area->gameObject();

    engine::RectTransform* skip = TemplateFill("ButtonSkip", root);
    dialog->m_buttonSkip = TemplateButton(skip, {0, 0, 0, 0});
    // The skip button takes no taps itself: the press is read from Input in Update.
    skip->gameObject()->GetComponent<engine::Image>()->raycastTarget = false;
    return go;
}
