#pragma once
// The theme bag over a prepared store: a catalogue and card model of the test's own (three
// backgrounds, two effects, three win animations, three card faces, two card backs), the game's
// translations and templates, and frames of a fixed step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/DataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "rewards/theme/BagDialog.h"
#include "rewards/theme/Theme.h"
#include "shell/DialogFixture.h"

namespace bagtest {

using Status = ThemeItem::ItemStatus;
using Type = ThemeItem::ItemType;

class BagTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        saved = CardGame::DataMgr::S().cardGameDefines();
        CardGame::CardGameDefines d;
        for (const char* id : {"t0", "t1", "t2"}) d.tableThemes.emplace_back().id = id;
        for (const char* id : {"e0", "e1"}) d.effectThemes.emplace_back().id = id;
        for (const char* id : {"w0", "w1", "w2"}) d.winAnimationThemes.emplace_back().id = id;
        for (const char* id : {"f0", "f1", "f2"}) d.cardFaces.emplace_back().id = id;
        for (const char* id : {"b0", "b1"}) d.cardBacks.emplace_back().id = id;
        CardGame::DataMgr::S().set_cardGameDefines(std::move(d));
        defines->themeBackgroundInfo.orders = {"t0", "t1", "t2"};
        defines->themeEffectInfo.orders = {"e0", "e1"};
        defines->themeWinAnimationInfo.orders = {"w0", "w1", "w2"};
        defines->themeWinAnimationInfo.prices = {0, 300};
        defines->themeCardFaceInfo.orders = {"f0", "f1", "f2"};
        ThemeItemCardFaceInfo::Price row;
        for (int n = 0; n < 52; ++n) row.prices.push_back(20 + n);
        defines->themeCardFaceInfo.prices = {row};
        defines->themeCardBackInfo.orders = {"b0", "b1"};
        DataMgr::S().Reset();
    }
    void TearDown() override {
        DialogTest::TearDown();
        CardGame::DataMgr::S().set_cardGameDefines(saved);
    }

    static Theme& theme() { return DataMgr::S().theme(); }
    static void Coins(int n) { DataMgr::S().player().set_coins(n); }
    // Frames until `seconds` of game time have passed.
    static void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) Frame();
    }
    // Opens a bag and runs its first frames (start, grid set-up, cells).
    template <class T = BagDialog>
    T* OpenBag(BagDialog::eBagType type) {
        BagDialog::Show(type);
        Frame();
        Frame();
        Frame();
        return Opened<T>(type == BagDialog::eBagType::HOME ? UIDialogName::BagDialog : UIDialogName::InGameBagDialog);
    }
    static void ShowPage(BagDialog* bag, int page) {
        bag->m_topToggles[static_cast<size_t>(page)]->set_isOn(true);
        Frame();
        Frame();
    }
    static bool Badge(BagDialog* bag, int page) { return bag->m_topNewTagObjs[static_cast<size_t>(page)]->activeSelf(); }

    CardGame::CardGameDefines saved;
};

}  // namespace bagtest
