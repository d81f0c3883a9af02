#pragma once
// A fresh store and records, a card model whose looks are named by the test, and the scene's
// catalogue object for tests that need their own catalogue.
#include <string>
#include <vector>

#include "cardgame/DataMgr.h"
#include "engine/core/GameObject.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/storage/FreshStore.h"
#include "rewards/theme/Theme.h"
#include "support/LogRecorder.h"

namespace theme_test {

struct ThemeFixture : FreshStore {
    void SetUp() override {
        FreshStore::SetUp();
        saved = CardGame::DataMgr::S().cardGameDefines();
        // The looks the authored catalogue names.
        SetLooks({"table_green", "table_blue"}, {"effect_none", "effect_sparkle"}, {"win_default", "win_sway"},
                 {"classic", "bold"}, {"back_blue", "back_red"});
        DataMgr::S().Reset();
    }
    void TearDown() override {
        DataMgr::S().Reset();
        CardGame::DataMgr::S().set_cardGameDefines(saved);
        FreshStore::TearDown();  // destroys the catalogue object
    }

    static std::vector<std::string> Ids(const std::string& prefix, int n) {
        std::vector<std::string> ids;
        for (int i = 0; i < n; ++i) ids.push_back(prefix + std::to_string(i));
        return ids;
    }

    static void SetLooks(const std::vector<std::string>& tables, const std::vector<std::string>& effects,
                         const std::vector<std::string>& wins, const std::vector<std::string>& faces,
                         const std::vector<std::string>& backs) {
        CardGame::CardGameDefines d;
        for (auto& id : tables) d.tableThemes.emplace_back().id = id;
        for (auto& id : effects) d.effectThemes.emplace_back().id = id;
        for (auto& id : wins) d.winAnimationThemes.emplace_back().id = id;
        for (auto& id : faces) d.cardFaces.emplace_back().id = id;
        for (auto& id : backs) d.cardBacks.emplace_back().id = id;
        CardGame::DataMgr::S().set_cardGameDefines(std::move(d));
    }

    // The scene's catalogue object, made on first use; the theme store reads it from then on.
    GameDefines& Defines() {
        if (!GameDefines::S()) engine::GameObject::Create("GameDefines")->AddComponent<GameDefines>();
        return *GameDefines::S();
    }

    static Theme& theme() { return DataMgr::S().theme(); }
    // A fresh record reading the store again.
    static Theme& Reload() {
        DataMgr::S().Reset();
        return DataMgr::S().theme();
    }

    template <class List>
    static std::vector<std::pair<int, int>> Items(const List& list) {
        std::vector<std::pair<int, int>> out;
        for (const auto& item : list) out.emplace_back(item->cardGameThemeIndex, static_cast<int>(item->status));
        return out;
    }

    CardGame::CardGameDefines saved;
};

}  // namespace theme_test
