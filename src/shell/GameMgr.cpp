#include "shell/GameMgr.h"

#include "cardgame/spider/Round.h"
#include "engine/storage/PlayerPrefs.h"

std::string GameMgr::Key(const std::string& name)
{
    return std::string(kStorgePrefix) + "_" + name;
}

void GameMgr::SaveGame()
{
    if (!m_currentRound)
        return;
    // Cards in flight (the wand) are outside the 23 piles; a save now would not read back.
    if (const auto* table = m_currentRound->table(); table && !table->animationArea.pile->cards.empty())
        return;
    // The write reaches the file at the preference store's next flush, not on every move.
    engine::PlayerPrefs::SetString(Key("Save"), m_currentRound->jsonString());
}

bool GameMgr::HasSave() const
{
    return !engine::PlayerPrefs::GetString(Key("Save")).empty();
}

void GameMgr::ClearSave()
{
    engine::PlayerPrefs::DeleteKey(Key("Save"));
}
