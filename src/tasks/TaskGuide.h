#pragma once
// The tutorial guides: the registry of guide targets (GuideButton) and the guides themselves. A
// guide's only lasting state is its step ("Task_16_" + name, backed up); -1 means finished for good.
// Single-time guides point at the target of one tag, with a free finger or a modal dialog; the theme
// guide "ChangeTheme" walks through the in-game theme bag. This task takes part in no popup flow.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "tasks/framework/BasicTaskCreator.h"

class GuideButton;

class TaskGuide : public BasicTaskCreator<TaskGuide> {
public:
    // Picks one of several targets with the same tag.
    using FindeMethod = std::function<bool(GuideButton*)>;
    using FinishedCallback = std::function<void()>;

    static constexpr const char* kThemeGuideName = "ChangeTheme";

    class GuideItem {
    public:
        enum class Status : int { NotReach = 0, isWorking = 1, isFinished = 2 };

        explicit GuideItem(std::string aName) : name(std::move(aName)) {}
        virtual ~GuideItem() = default;

        std::string name;
        virtual int step() const { return GetGuideStep(name); }
        virtual void set_step(int value) { SetGuideStep(name, value); }
        // May mark the guide finished (a level already passed).
        virtual Status startedStatus() = 0;
        // Shows the guide; `finished` runs once when the player has gone through it.
        virtual void DoGuide(FinishedCallback finished) = 0;
    };

    class GuideItemSingleTime : public GuideItem {
    public:
        GuideItemSingleTime(const std::string& tag, int level, bool isForce)
            : GuideItem(tag), m_level(level), m_isForce(isForce) {}
        Status startedStatus() override;
        void DoGuide(FinishedCallback finished) override;

        // 0: due at once; else the level (all-time wins + 1) at which it is due.
        int m_level = 0;
        // A modal guide dialog instead of a free finger.
        bool m_isForce = false;
    };

    class GuideItemChangeTheme : public GuideItem {
    public:
        GuideItemChangeTheme() : GuideItem(kThemeGuideName) {}
        Status startedStatus() override;
        void DoGuide(FinishedCallback finished) override;

    private:
        static void DoBackgroundPart(FinishedCallback finished);
        static void DoEffectPart(FinishedCallback finished);
        static void DoClosePart(FinishedCallback finished);
    };

    TaskGuide() {
        taskId = TaskID::Guide;
        taskName = "Guide";
        taskMinLevel = 1;
        taskAppLaunchPriority = TaskAppLaunchPriority::Guide;
    }

    static int GetGuideStep(const std::string& guideName);
    static void SetGuideStep(const std::string& guideName, int step);

    // Targets in registration order; one target may be listed more than once. The list holds weak
    // handles, so a destroyed target is never found.
    void RegistGuideButton(GuideButton* button);
    void UnRegistGuideButton(GuideButton* button);
    // The first live registered target with the tag that `method` (when given) accepts.
    GuideButton* FindGuideButton(const std::string& tag, const FindeMethod& method) const;

    bool IsSingleTimeGuideWorking(const std::string& tag, int targetLevel);
    void CheckAndShowSingleTimeGuide(const std::string& tag, int targetLevel, bool isForce);
    void CheckAndShowThemeGuide();
    void ForceFinishSingleTimeGuide(const std::string& tag);

    void OnVersionUpgrade(const std::string& oldVersion) override;
    bool hasAppLaunchNotificationUI() const override { return false; }
    bool hasBackToHomeNotificationUI() const override { return false; }

private:
    std::vector<engine::Ref<GuideButton>> m_guideButtons;
};
