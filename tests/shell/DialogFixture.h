/*
 * Gives dialog tests one starting state and short ways to open, find and tap a dialog. SetUp runs
 * the base fixture first, then clears the data, the preferences, the simulator and the remote
 * settings before it loads the translations, starts the tasks and registers the dialogs. TearDown
 * wipes the stores again after the base fixture's own, so a test's saved data does not carry over.
 */
#pragma once
// The shell dialogs over a clean store and records, with the game's translations loaded and its
// dialog templates registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "android/sim/Simulator.h"
#include "engine/loc/Localization.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "foundation/data/DataMgr.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/ui/UIFixture.h"
#include "shell/ShellDialogs.h"
#include "support/RemoteSettingsFile.h"
#include "support/Translations.h"
#include "tasks/TaskLanguageSetting.h"
#include "tasks/framework/TasksMgr.h"

namespace dialogtest {

using test_support::ReadTranslations;

class DialogTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        WipeStore();
        android::Simulator::S().ResetForTests();
        test_support::RemoveRemoteSettings();
        // A failed load leaves SetUp here, and the test body is then not run.
        ASSERT_TRUE(engine::Localization::LoadTable(ReadTranslations()));
        TasksMgr::S().Init();  // fresh tasks, as at every start
        RegisterShellDialogs();
    }
    void TearDown() override {
        test_support::RemoveRemoteSettings();
        TasksMgr::S().Init();
        UITest::TearDown();
        WipeStore();
    }
    static void WipeStore() {
        DataMgr::S().Reset();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        PlayerPrefsMgr::ResetForTests();
    }
    template <class T>
    static T* Open(UIDialogName name) {
        engine::GameObject* go = UIMgr::S().OpenUIDialog(name);
        // Null stands both for a dialog that did not open and for one without a T component.
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* Opened(UIDialogName name) {
        engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static bool IsOpen(UIDialogName name) { return UIMgr::S().GetOpenedUIDialogByName(name) != nullptr; }
    static void Tap(const engine::Ref<engine::Button>& b) {
        // The assertion returns from Tap alone, so the calling test goes on after a missing
        // button.
        ASSERT_TRUE(b.get());
        b->onClick();
    }
};

}  // namespace dialogtest
