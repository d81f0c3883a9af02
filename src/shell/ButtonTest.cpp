/*
 * Opens the test dialog from an entry that stays visible only if the "Test" switch is on at start.
 * Awake caches the button and hooks the tap, Start decides on visibility, and OnDestroy unhooks
 * through the cached reference.
 */
#include "shell/ButtonTest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/statistics/KrSta.h"
#include "shell/EntryButtonTemplate.h"

void ButtonTest::Awake() {
    m_button = GetComponent<engine::Button>();
    if (engine::Button* b = m_button.get()) b->onClick.Add(this, &ButtonTest::OnClick);
}

void ButtonTest::Start() {
    // The switch is read here once; when it is off the object is deactivated and the caption keeps
    // the text given in Build.
    if (!PnJni::IsTestOn("Test")) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Text* text = m_buttonText.get()) text->set_text("Test\n" + KrSta::sABVersion);
}

void ButtonTest::OnDestroy() {
    if (engine::Button* b = m_button.get()) b->onClick.Remove(this, &ButtonTest::OnClick);
}

void ButtonTest::OnClick() { UIMgr::S().OpenUIDialog(UIDialogName::TestDialog); }

ButtonTest* ButtonTest::Build(engine::Transform* parent, engine::Vector2 pos) {
    engine::Button* button = EntryButtonTemplate::Root(parent, "ButtonTest", pos, "entry_test");
    auto* test = button->gameObject()->AddComponent<ButtonTest>();
    test->m_buttonText = EntryButtonTemplate::Caption(button->transform(), "Test", 24);
    return test;
}
