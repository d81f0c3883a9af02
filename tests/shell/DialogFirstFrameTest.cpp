// A dialog opened in the middle of a frame (a tap, a timer, a flow's callback) sets itself up in its
// first frame: nothing of it is drawn before that, so its template's state (switches all off, rows
// shown, a full-size "+0") never shows.
#include <functional>
#include <string>
#include <vector>

#include "WinChainFixture.h"
#include "engine/core/PlayerLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/BestScoreDialog.h"
#include "shell/SettingDialog.h"

namespace {

using wintest::WinChainTest;

struct FirstFrameCase {
    const char* name;
    std::function<void()> open;
    // A part of the dialog whose state its first frame sets.
    std::function<engine::GameObject*()> part;
    // True once the part shows its state rather than the template's.
    std::function<bool(engine::GameObject*)> set;
};

class DialogFirstFrame : public WinChainTest {};

TEST_F(DialogFirstFrame, NothingOfADialogIsDrawnBeforeItsFirstFrameHasSetItUp) {
    const std::vector<FirstFrameCase> cases = {
        {"settings", [] { SettingDialog::Show(SettingDialog::SettingType::HOME); },
         [] {
             auto* d = Opened<SettingDialog>(UIDialogName::SettingDialog);
             return d && d->m_buttonHandMode ? d->m_buttonHandMode->gameObject() : nullptr;
         },
         [](engine::GameObject*) { return true; }},
        {"record", [] { BestScoreDialog::Show(); },
         [] {
             auto* d = Opened<BestScoreDialog>(UIDialogName::BestScoreDialog);
             return d && d->m_textExp ? d->m_textExp->gameObject() : nullptr;
         },
         [](engine::GameObject*) {
             auto* d = Opened<BestScoreDialog>(UIDialogName::BestScoreDialog);
             // The award starts at scale 0 and grows; the template has it at full size.
             return d && d->m_goExpScaleArea && d->m_goExpScaleArea->transform()->localScale().x < 0.5f;
         }},
    };
    for (const FirstFrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        AfterWin(3);
        bool pending = true;
        const auto id = engine::PlayerLoop::onUpdate().Add([&] {
            if (!pending) return;
            pending = false;
            c.open();
        });
        Frame();  // opened during this frame's update, drawn at its end
        engine::PlayerLoop::onUpdate().Remove(id);
        engine::GameObject* part = c.part();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(engine::CanvasGroup::AlphaOf(part), 0) << "drawn before its first frame";
        Frame();
        EXPECT_EQ(engine::CanvasGroup::AlphaOf(part), 1) << "its first frame is drawn";
        EXPECT_TRUE(c.set(part));
        UIMgr::S().CloseUIDialog(UIDialogName::SettingDialog);
        UIMgr::S().CloseUIDialog(UIDialogName::BestScoreDialog);
        Frame();
    }
}

}  // namespace
