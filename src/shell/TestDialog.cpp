/*
 * Runs a panel of developer actions around one shared text field. Start binds the buttons: those
 * passed to InitButton appear only while PnJni::IsTestOn accepts their name, and the others are
 * bound without that check. The handlers that need a value read it through entry() and parse it as
 * a whole number before they act. BuildTemplate creates the field and buttons and stores them in
 * the references that Start and entry() use.
 */
#include "shell/TestDialog.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/ui/CommonAlertDialog.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/attribution/SDKAdjust.h"
#include "platform/iap/KrIAP.h"
#include "rewards/theme/Theme.h"

namespace {

bool WholeNumber(const std::string& text, int& n) { return IntParse::TryParse(text, n); }

int MaxLevel() {
    // The defines object may not exist, so there is a fixed limit to fall back on.
    GameDefines* defines = GameDefines::S();
    return defines ? defines->kMaxLevel : 2520;
}

}  // namespace

// Shows and binds a button only if its test switch is on; otherwise it is hidden and gets no
// handler. A null button is skipped.
void TestDialog::InitButton(const std::string& name, engine::Button* button, std::function<void()> OnClick,
                            bool isClose) {
    if (!button) return;
    const bool on = PnJni::IsTestOn(name);
    button->gameObject()->SetActive(on);
    if (!on) return;
    button->onClick.Add([this, OnClick = std::move(OnClick), isClose] {
        // The action runs before Close, while the field can still be read. With isClose the panel
        // closes whatever the action decided, so "Add coins" with an unusable number adds nothing
        // and still closes.
        if (OnClick) OnClick();
        if (isClose) Close();
    });
}

void TestDialog::Start() {
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &TestDialog::onClickClose);
    InitButton("TestCoins", m_buttonAddCoin.get(), [this] { onClickAddCoins(); }, true);
    InitButton("Theme", m_buttonAddThemeItem.get(), [] { DataMgr::S().theme().GeneratorNewBagItem(); }, true);
    InitButton("TestLevel", m_buttonChangeRank.get(), [this] { onClickChangeRank(); }, true);
    if (engine::Text* id = m_textDeviceId.get()) id->set_text("AdjustId: " + SDKAdjust::AdjustGetAdid());
    if (engine::Button* b = m_buttonClearNoAd.get()) b->onClick.Add(this, &TestDialog::onClickClearNoAD);
    if (engine::Button* b = m_buttonExpConfirm.get()) b->onClick.Add(this, &TestDialog::onClickExpConfirm);
    if (engine::Button* b = m_buttonAddStars.get()) b->onClick.Add(this, &TestDialog::onClickAddStars);
}

std::string TestDialog::entry() const {
    // The reference is to the label inside the field, so the InputField is looked up on its
    // parent, where BuildTemplate puts it. The field's own text comes first, then the label's,
    // then an empty string.
    engine::Text* text = m_textExp.get();
    engine::Transform* parent = text ? text->transform()->parent() : nullptr;
    engine::InputField* field = parent ? parent->gameObject()->GetComponent<engine::InputField>() : nullptr;
    if (field) return field->text();
    return text ? text->text() : std::string();
}

void TestDialog::Close() { UIMgr::S().CloseUIDialog(UIDialogName::TestDialog); }

void TestDialog::onClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    Close();
}

void TestDialog::onClickAddCoins() {
    int n = 0;
    if (!WholeNumber(entry(), n) || n <= 0) return;
    // The player's balance and the coins in the UI are updated by separate calls, both with the
    // same amount.
    DataMgr::S().player().AddCoins(n);
    UIMgr::S().AddCoins(n, {0, 0, 0}, nullptr, true);
}

void TestDialog::onClickChangeRank() {
    int n = 0;
    const int maxLevel = MaxLevel();
    // Both ends are exclusive of what the message names: with a limit of 2520, levels 2 to 2519
    // are accepted.
    if (WholeNumber(entry(), n) && n >= 2 && n < maxLevel) {
        DataMgr::S().player().SetTestLevel(n);
        // The level is set before the loading scene is requested, so that scene starts with the
        // new value in place.
        engine::SceneManager::LoadScene("loading");
        return;
    }
    CommonAlertDialog::Show("Error!",
                            "Invalid input rank. The value must between 1 and " + std::to_string(maxLevel) + ".", "",
                            nullptr, false);
}

void TestDialog::onClickExpConfirm() {
    SFXMgr::S().Basic(BasicSound::Tap);
    const std::string text = entry();
    int n = 0;
    // The field doubles as a frame rate entry: "30fps" is cut at the last "fps" to "30" and sets a
    // target of 30. This branch leaves the panel open, and a number that can't be parsed leaves
    // the rate unchanged.
    if (const auto at = text.rfind("fps"); at != std::string::npos) {
        // The frame loop takes 0 or less as its default rate.
        if (WholeNumber(text.substr(0, at), n)) engine::Application::targetFrameRate = n;
        return;
    }
    // Anything else must be a whole number; if not, nothing is stored and the panel stays open.
    if (!WholeNumber(text, n)) return;
    PlayerPrefsMgr::SetInt("TestExp", n, false);
    Close();
}

void TestDialog::onClickAddStars() {
    int n = 0;
    if (WholeNumber(entry(), n) && n > 0) return;
    CommonAlertDialog::Show("Error!", "Invalid input stars. The value must more than 1.", "", nullptr, false);
}

void TestDialog::onClickClearNoAD() {
    KrIAP::TestClearNoAd();
    Close();
}

engine::GameObject* TestDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("TestDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {900, 1300});
    auto* dialog = go->AddComponent<TestDialog>();
    TemplateLabel(TemplateRect("Title", panel, {760, 100}, {0, 560}), "Test", 56, kInk, true);
    dialog->m_textDeviceId = TemplateLabel(TemplateRect("DeviceId", panel, {820, 70}, {0, 470}), "", 30, kInk, false);

    engine::RectTransform* fieldRt = TemplateRect("InputField", panel, {560, 110}, {-120, 350});
    auto* back = fieldRt->gameObject()->AddComponent<engine::Image>();
    back->set_color(engine::Color::white());
    // The text fills the field less 20 units on each side, so 520 of the 560 are left for typing.
    // It has to remain a direct child of the field, because entry() goes through its parent.
    engine::RectTransform* textRt = TemplateFill("Text", fieldRt);
    textRt->set_offsetMin({20, 0});
    textRt->set_offsetMax({-20, 0});
    engine::Text* text = TemplateLabel(textRt, "", 44, kInk, false);
    text->set_alignment(engine::TextAnchor::MiddleLeft);
    auto* field = fieldRt->gameObject()->AddComponent<engine::InputField>();
    field->targetGraphic = back;
    field->textComponent = text;
    dialog->m_textExp = text;
    // The field covers -400 to 160 and this button 190 to 410, so they share a line with 30 units
    // between them.
    dialog->m_buttonExpConfirm = TemplateCaptionButton("ButtonExpConfirm", panel, {220, 110}, {300, 350}, kGreen, "OK", 40);

    // The action buttons are 110 high and 130 apart, leaving gaps of 20. Their places are fixed,
    // so one hidden by InitButton leaves an empty space.
    const engine::Vector2 size{620, 110};
    dialog->m_buttonAddCoin = TemplateCaptionButton("ButtonAddCoin", panel, size, {0, 190}, kGreen, "Add coins", 40);
    dialog->m_buttonAddThemeItem =
        TemplateCaptionButton("ButtonAddThemeItem", panel, size, {0, 60}, kGreen, "New bag item", 40);
    dialog->m_buttonChangeRank = TemplateCaptionButton("ButtonChangeRank", panel, size, {0, -70}, kGreen, "Set level", 40);
    dialog->m_buttonAddStars = TemplateCaptionButton("ButtonAddStars", panel, size, {0, -200}, kGrey, "Add stars", 40);
    dialog->m_buttonClearNoAd = TemplateCaptionButton("ButtonClearNoAd", panel, size, {0, -330}, kGrey, "Clear no-ads", 40);
    dialog->m_buttonClose = TemplateCloseButton(panel, {400, 600});
    return go;
}
