#pragma once
// The first link of the win chain: a headline naming the record just set (or the win of the day)
// and the experience award, flown to the top bar. It stays up while the table's win show plays and
// closes when the page says that show is over (TopBarHide).
#include <functional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/core/EventSystem.h"
#include "foundation/data/Record.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class BestScoreDialog : public engine::Component {
public:
    // The headline rule a win matched: the localisation key, whether it is a format taking the
    // day's win count, and the extra experience it gives.
    struct Headline {
        std::string key;
        bool isFormat = false;
        int extraExp = 0;
    };
    static Headline ChooseHeadline(int dailyWinCount, int level, int maxLevel, int winExp,
                                   const Record::TotalRecord& daily, const Record::TotalRecord& history);

    static void Show(std::function<void()> showWinCallback = {});

    engine::Ref<engine::Image> m_imageBg;
    engine::Ref<engine::Text> m_textSpecialWin;
    engine::Ref<engine::GameObject> m_goExpScaleArea;
    engine::Ref<engine::Text> m_textExp;
    engine::Ref<engine::Button> m_buttonSkip;
    engine::Ref<engine::Transform> m_trPos;
    bool m_bApplicationQuit = false;
    int m_nExp = 0;
    std::function<void()> m_pShowWinCallback;
    engine::SequencePtr m_seq;
    bool m_bSkip = true;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    static engine::GameObject* BuildTemplate();

private:
    void OnTopBarHide(int key, const Tessel::Args& args);
    void FlyExp();
    bool m_registered = false;
    bool m_closing = false;
};
