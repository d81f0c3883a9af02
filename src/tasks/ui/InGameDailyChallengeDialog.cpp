/*
 * Plays the celebration of a won daily challenge as a chain of stages. Awake takes the month's
 * record and the challenge, Start parks the container below the screen, and DrawRoutine fills it a
 * frame later and slides it in. StampRoutine then flies the crown to the won day and fills the
 * medal bar, TrophyStep shows a trophy if one is due, and CloseDialog runs the caller's callback
 * once. m_step holds the stage reached, from 1 to 5. The tweens are targeted at the dialog,
 * because their callbacks use it directly and OnDestroy has to be able to stop them.
 */
#include "tasks/ui/InGameDailyChallengeDialog.h"

#include <cstdio>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/PopupPanelFit.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/ui/ChallengeArt.h"
#include "tasks/ui/ChallengeCell.h"
#include "tasks/ui/ChallengeMedalBar.h"

namespace {
bool SameDate(const DateTime& a, const DateTime& b) {
    // Only the calendar day is compared; a differing time of day does not matter.
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void InGameDailyChallengeDialog::Show(std::function<void()> callBack) {
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::InGameDailyChallengeDialog);
    auto* dialog = go ? go->GetComponent<InGameDailyChallengeDialog>() : nullptr;
    if (!dialog) {
        // Nothing to show: the flow must still go on.
        if (callBack) callBack();
        return;
    }
    // Storing it after the dialog opens is soon enough: it is first read in CloseDialog, at the
    // end of the animations.
    dialog->m_callCall = std::move(callBack);
}

void InGameDailyChallengeDialog::Awake() {
    // Without a task both fields stay empty; the stages then skip the grid, the date and the
    // crown, and still run through to the close.
    if (TaskDailyChallenge* task = TaskDailyChallenge::S()) {
        m_record = task->currentMonthlyRecord();
        m_challenge = task->playingChallenge();
    }
}

void InGameDailyChallengeDialog::Start() {
    // Starts 1.2 canvas heights down: on a canvas 1000 high that is y = -1200. DrawRoutine's slide
    // brings it to 0.
    if (engine::RectTransform* rt = m_rtContainer.get())
        rt->set_anchoredPosition({rt->anchoredPosition().x, -1.2f * Utils::GetCanvasSize().y});
    StartCoroutine(DrawRoutine());
}

// Ends the slide and the sequences, whose lambdas hold a plain pointer to this dialog.
void InGameDailyChallengeDialog::OnDestroy() { engine::Tweens::KillTarget(this); }

int InGameDailyChallengeDialog::Medals() const {
    // A missing record or medal entry counts as 0, so callers need no check of their own.
    return m_record && m_record->monthlyMedal ? m_record->monthlyMedal->medals : 0;
}
int InGameDailyChallengeDialog::Days() const {
    return m_record && m_record->monthlyMedal ? m_record->monthlyMedal->days : 0;
}

engine::Routine InGameDailyChallengeDialog::DrawRoutine() {
    // A frame passes before the grid's height is read, giving the new dialog's layout time to
    // settle.
    co_await engine::NextFrame{};
    // The grid.
    engine::GridLayoutGroup* grid = m_trGrid.get();
    if (grid && m_record) {
        // Seven records make a row, and the rows share the height left over. With 42 records, a
        // height of 760 and cells of 100 there are 6 rows and a spacing of (760 - 600) / 5 = 32. A
        // single row gets 0, which avoids a division by zero.
        const int rows = static_cast<int>(m_record->alldailyRecords.size()) / 7;
        const float height = grid->GetComponent<engine::RectTransform>()->rect().height;
        const float spacing = rows > 1 ? (height - grid->cellSize.y * rows) / (rows - 1) : 0;
        grid->spacing = {20, spacing};
        // The children are destroyed immediately because the loop runs until the count reaches 0;
        // a deferred destroy would leave the count unchanged and the loop would not end.
        engine::Transform* tr = grid->transform();
        while (tr->childCount() > 0) engine::DestroyImmediate(tr->GetChild(0)->gameObject());
        m_cells.clear();
        for (size_t i = 0; i < m_record->alldailyRecords.size(); ++i) {
            engine::GameObject* go = m_goCell ? m_goCell() : nullptr;
            if (!go) break;
            go->transform()->SetParent(tr, false);
            go->SetActive(true);
            auto* cell = go->GetComponent<ChallengeCell>();
            if (!cell) continue;
            const auto& record = m_record->alldailyRecords[i];
            cell->CellIndex(static_cast<int>(i), record);
            m_cells.emplace_back(cell);
            // Records of type None are passed over, so such a cell is not chosen even if its date
            // matches.
            if (m_challenge && record->dayType != TaskDailyChallenge::DailyRecord::DayType::None &&
                SameDate(record->day, m_challenge->day()))
                m_selectedCell = cell;
        }
        // Places the cells now, so the crown has a real position to fly to.
        grid->SetLayoutNow();
    }
    // The texts and the bar before this win.
    if (engine::Text* t = m_monthly.get(); t && m_challenge) {
        const DateTime day = m_challenge->day();
        // The usual ten characters and the terminator fit in 16; snprintf cuts off anything
        // longer.
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.Year(), day.Month(), day.Day());
        t->set_text(date);
    }
    const int medals = Medals(), days = Days();
    // With 12 medals the bar is drawn at 11, and StampRoutine later counts it up to 12.
    ChallengeMedalBar::Draw(m_sliderJd.get(), m_textHzNum.get(), m_textMaxmedal.get(), m_rtLine, medals - 1, medals,
                            days);
    SetActive(m_goTodayCrow, m_challenge && m_challenge->isNowDone);

    SFXMgr::S().Effect(EffectSound::OpenDailyGoalsChest);
    if (ChallengeCell* cell = m_selectedCell.get()) cell->ShowDoneAnimation();
    // The slide waits as long as the opening clip lasts, 0.5 seconds with the template's clip, and
    // starts at once without one.
    const float delay = m_animationClip ? m_animationClip->length() : 0;
    // Both branches lead to StampRoutine, so a missing container costs only the slide and not the
    // rest of the chain.
    if (engine::RectTransform* rt = m_rtContainer.get())
        engine::Tweens::AnchorPosY(rt, 0, kSlideSeconds)
            ->SetEase(engine::Ease::OutBack)
            ->SetDelay(delay)
            ->OnComplete([this] { StartCoroutine(StampRoutine()); })
            ->SetTarget(this);
    else
        StartCoroutine(StampRoutine());
}

engine::Routine InGameDailyChallengeDialog::StampRoutine() {
    m_step = 1;
    co_await engine::WaitForSeconds{0.3f};
    engine::Slider* slider = m_sliderJd.get();
    // The value before the win serves twice: as the start of the count and for the length of the
    // crown's flight to the handle.
    const float v = slider ? slider->value() : 0;
    const int medals = Medals(), days = Days();
    auto seq = engine::Tweens::NewSequence();
    engine::GameObject* crown = m_goCrow.get();
    ChallengeCell* cell = m_selectedCell.get();
    // Without the won day's cell there is nothing to stamp: only the bar and the trophy run.
    if (crown && cell) {
        engine::Transform* tr = crown->transform();
        // The move and the shrink run side by side for the same 0.6 seconds, so the crown reaches
        // scale 0 just as it arrives and the seal sounds.
        seq->Append(engine::Tweens::Move(tr, cell->transform()->position(), 0.6f)->SetEase(engine::Ease::InQuart));
        seq->Join(engine::Tweens::Scale(tr, 0.0f, 0.6f)->SetEase(engine::Ease::InQuart));
        seq->AppendCallback([this] {
            m_step = 2;
            // Read again from the Ref, because this callback runs after the flight and the cell
            // may have gone by then.
            ChallengeCell* c = m_selectedCell.get();
            if (engine::GameObject* effect = m_effect.get()) {
                if (c) effect->transform()->set_position(c->transform()->position());
                effect->SetActive(true);
            }
            if (c) c->PlayDoneAnimation();
            SFXMgr::S().Effect(EffectSound::KnockSeal);
        });
        seq->AppendInterval(0.6f);
        seq->AppendCallback([] { SFXMgr::S().Effect(EffectSound::AddExp); });
        if (engine::GameObject* exp = m_expPos.get())
            seq->Append(engine::Tweens::Move(tr, exp->transform()->position(), 0.6f)->SetEase(engine::Ease::InQuart));
        seq->AppendInterval(0.6f);
        // The flight takes longer the fuller the bar is: from a value of 0 it lasts 0.5 seconds,
        // from 10 it lasts 0.8.
        if (slider && slider->handleRect.get())
            seq->Append(engine::Tweens::Move(tr, slider->handleRect->position(), v * 0.03f + 0.5f)
                            ->SetEase(engine::Ease::InQuart));
        seq->AppendCallback([this] { SetActive(m_effect, false); });
    }
    if (slider) {
        // The setter runs on later frames, so it holds a Ref and skips a slider that no longer
        // exists.
        engine::Ref<engine::Slider> ref(slider);
        seq->Append(engine::Tweens::Float(v, static_cast<float>(medals), 0.3f, [ref](float x) {
            if (engine::Slider* s = ref.get()) s->set_value(x);
        }));
    }
    // The counts are captured by value, so the text shows the same medals the bar has just been
    // filled to.
    seq->AppendCallback([this, medals, days] {
        m_step = 3;
        if (engine::Text* t = m_textHzNum.get()) t->set_text(std::to_string(medals) + "/" + std::to_string(days));
    });
    seq->AppendInterval(0.3f);
    // The sequence stores this callback, so capturing it by shared pointer would make it own
    // itself and never be freed. The weak pointer still lets the callback end the sequence before
    // the next stage begins.
    std::weak_ptr<engine::Sequence> weak = seq;
    seq->AppendCallback([this, weak] {
        if (auto s = weak.lock()) s->Kill();
        TrophyStep();
    });
    // Without this target, OnDestroy would not find the sequence and its callbacks could run on a
    // destroyed dialog.
    seq->SetTarget(this);
}

void InGameDailyChallengeDialog::TrophyStep() {
    m_step = 4;
    // An index outside the list means no trophy for this count, and the dialog closes right away.
    // Both bounds are checked before the cast, as a negative index would turn into a huge one.
    const int index = TaskDailyChallenge::TrophyIndexOf(Medals(), Days());
    engine::GameObject* trophy =
        index >= 0 && index < static_cast<int>(m_trTrophy.size()) ? m_trTrophy[static_cast<size_t>(index)].get() : nullptr;
    engine::GameObject* light = m_goLight.get();
    if (!trophy || !light) {
        CloseDialog();
        return;
    }
    trophy->SetActive(true);
    engine::Transform* tr = trophy->transform();
    auto seq = engine::Tweens::NewSequence();
    // The stages add up to about 4.1 seconds before the close: 0.5 for the punch, 0.3 for the
    // flight, 3 on show and 0.3 to shrink away.
    seq->Append(engine::Tweens::PunchScale(tr, {0.32f, 0.32f, 0.32f}, 0.5f, 2, 0));
    seq->Append(engine::Tweens::Move(tr, light->transform()->position(), 0.3f));
    seq->Join(engine::Tweens::Scale(tr, 1.0f, 0.3f));
    seq->AppendCallback([this, trophy, light] {
        m_step = 5;
        SFXMgr::S().Effect(EffectSound::LevelUp);
        // The trophy and the light sit beside the content, not inside it, so they stay visible
        // when it is hidden.
        SetActive(m_goContent, false);
        light->SetActive(true);
        // The trophy joins the light under one parent, so the closing shrink of that parent takes
        // both. Keeping the world position prevents a jump.
        if (engine::Transform* parent = light->transform()->parent()) trophy->transform()->SetParent(parent, true);
    });
    seq->AppendInterval(3.0f);
    if (engine::Transform* parent = light->transform()->parent())
        seq->Append(engine::Tweens::Scale(parent, 0.0f, 0.3f));
    std::weak_ptr<engine::Sequence> weak = seq;
    seq->AppendCallback([this, weak] {
        if (auto s = weak.lock()) s->Kill();
        CloseDialog();
    });
    seq->SetTarget(this);
}

void InGameDailyChallengeDialog::CloseDialog() {
    // Lets the close run once, so neither the callback nor the reset of the selected day is
    // repeated.
    if (m_closed) return;
    m_closed = true;
    // An empty callback is skipped. A stored one is moved out first and runs while the dialog is
    // still open; the day is reset and the dialog closed after it returns.
    if (auto callBack = std::move(m_callCall)) {
        m_callCall = nullptr;
        callBack();
    }
    if (TaskDailyChallenge* task = TaskDailyChallenge::S()) task->ResetSelectedDay();
    UIMgr::S().CloseUIDialog(UIDialogName::InGameDailyChallengeDialog);
}

engine::GameObject* InGameDailyChallengeDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("InGameDailyChallengeDialog");
    engine::GameObject* go = root->gameObject();
    TemplateFill("Mask", root)->gameObject()->AddComponent<engine::Image>()->set_color(kDim);
    auto* dialog = go->AddComponent<InGameDailyChallengeDialog>();
    auto clip = std::make_shared<engine::AnimationClip>("InGameDailyChallengeOpen");
    // DrawRoutine uses this length as the delay before the slide.
    clip->set_length(0.5f);
    dialog->m_animationClip = clip;

    engine::RectTransform* container = TemplateRect("Container", root, {1000, 1400}, {0, 0});
    container->gameObject()->AddComponent<PopupPanelFit>();
    dialog->m_rtContainer = container;
    engine::RectTransform* content = TemplateFill("Content", container);
    content->gameObject()->AddComponent<engine::Image>()->set_color(kPanel);
    dialog->m_goContent = content->gameObject();
    TemplateLabel(TemplateRect("Title", content, {800, 100}, {0, 610}), Loc::Get("Daily Challenge"), 60, kInk, true);
    dialog->m_monthly = TemplateLabel(TemplateRect("Monthly", content, {600, 70}, {0, 520}), "", 44, kInk, true);
    engine::RectTransform* gridRt = TemplateRect("Grid", content, {880, 760}, {0, 80});
    auto* grid = gridRt->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // DrawRoutine divides by the same 7 to count the rows, so the two have to change together. Its
    // column spacing of 20 makes 7 * 100 + 6 * 20 = 820, leaving 30 on each side of the 880 wide
    // grid.
    grid->constraintCount = 7;
    // The seven columns are narrower than the grid: they stand in its middle.
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    dialog->m_trGrid = grid;
    // A function that builds a cell, called once for each record when the grid is filled.
    dialog->m_goCell = &ChallengeCell::BuildTemplate;
    ChallengeMedalBar::Build(content, {0, -430}, dialog->m_sliderJd, dialog->m_textHzNum, dialog->m_textMaxmedal,
                             dialog->m_rtLine);
    engine::RectTransform* todayCrow = TemplateRect("TodayCrow", content, {80, 80}, {330, 520});
    todayCrow->gameObject()->AddComponent<engine::Image>()->set_color({0.82f, 0.24f, 0.24f, 1});
    SetChallengeSprite(todayCrow->GetComponent<engine::Image>(), "mark_today");
    dialog->m_goTodayCrow = todayCrow->gameObject();
    // An invisible waypoint: the crown passes it between the won day's cell and the bar's handle.
    dialog->m_expPos = TemplateRect("ExpPos", content, {10, 10}, {0, -300})->gameObject();
    engine::RectTransform* effect = TemplateRect("Effect", content, {200, 200}, {0, 0});
    effect->gameObject()->AddComponent<engine::Image>()->set_color({1, 0.9f, 0.5f, 0.5f});
    SetChallengeSprite(effect->GetComponent<engine::Image>(), "stamp");
    // Hidden until the crown lands; StampRoutine moves it onto the cell and then shows it.
    effect->gameObject()->SetActive(false);
    dialog->m_effect = effect->gameObject();
    engine::RectTransform* crown = TemplateRect("Crown", content, {120, 120}, {0, -580});
    crown->gameObject()->AddComponent<engine::Image>()->set_color({0.93f, 0.71f, 0.18f, 1});
    SetChallengeSprite(crown->GetComponent<engine::Image>(), "crown");
    dialog->m_goCrow = crown->gameObject();

    // The trophies and the light they fly into, over the content.
    engine::RectTransform* lightRoot = TemplateRect("LightRoot", container, {600, 600}, {0, 100});
    // The light has a root of its own because TrophyStep shrinks the light's parent; directly
    // under the container, it would shrink the whole container.
    engine::RectTransform* light = TemplateRect("Light", lightRoot, {560, 560}, {0, 0});
    light->gameObject()->AddComponent<engine::Image>()->set_color({1, 0.95f, 0.7f, 0.6f});
    SetChallengeSprite(light->GetComponent<engine::Image>(), "light");
    light->gameObject()->SetActive(false);
    dialog->m_goLight = light->gameObject();
    const engine::Color colours[] = {{0.80f, 0.50f, 0.25f, 1}, {0.78f, 0.80f, 0.84f, 1}, {0.98f, 0.80f, 0.20f, 1}};
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* t = TemplateRect("Trophy" + std::to_string(i), container, {240, 240}, {0, -200});
        t->gameObject()->AddComponent<engine::Image>()->set_color(colours[i]);
        SetChallengeSprite(t->GetComponent<engine::Image>(), "trophy_" + std::to_string(i));
        t->gameObject()->SetActive(false);
        // The order matters: TrophyStep uses the result of TrophyIndexOf as the position in this
        // list.
        dialog->m_trTrophy.emplace_back(t->gameObject());
    }
    return go;
}
