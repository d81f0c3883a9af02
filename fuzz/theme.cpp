// The theme store's texts ("Theme_" keys) as the theme record reads them: the five item lists, the card
// face being unlocked (its radix-64 details, DecodeUnlockedDetails, and its position) and the win
// animation to force. Any text reads without a fault and reading writes nothing; details of another
// length or alphabet read as nothing unlocked, and accepted ones encode back to the same cards; every
// list holds each look of the card model at most once and every catalogue look, owned ones before
// locked ones, and a single-choice kind exactly one chosen item; a choice, a purchase or an unlock,
// as stored, reads back the same in a fresh record.
//
// The in-game bag's stored page reads as a page of the bag: the stored one when it is one, else the first.
//
// Input, one field a line: backgrounds, effects, win animations, card faces, card backs, the unlock
// details, the unlocking position, the forced win animation, the bag's last page.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "cardgame/DataMgr.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/ThemeCatalogue.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"
#include "rewards/theme/Theme.h"

namespace {

using Status = ThemeItem::ItemStatus;
constexpr int kLooks = 3;
const char* const kKeys[] = {"Background", "Effect", "WinAnimation", "CardFace", "CardBack",
                             "UnlockingCardFaceDetails", "UnlockingCardFaceIndex", "forcedWinAnimation"};

// The authored catalogue's looks and one the catalogue does not name, per kind.
void SetLooks()
{
    const ThemeCatalogue& c = ThemeCatalogue::Builtin();
    CardGame::CardGameDefines d;
    auto fill = [](auto& list, const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            list.emplace_back().id = id;
        while (list.size() < static_cast<size_t>(kLooks))
            list.emplace_back().id = "extra" + std::to_string(list.size());
    };
    fill(d.tableThemes, c.themeBackgroundInfo.orders);
    fill(d.effectThemes, c.themeEffectInfo.orders);
    fill(d.winAnimationThemes, c.themeWinAnimationInfo.orders);
    fill(d.cardFaces, c.themeCardFaceInfo.orders);
    fill(d.cardBacks, c.themeCardBackInfo.orders);
    CardGame::DataMgr::S().set_cardGameDefines(std::move(d));
}

std::vector<std::string> StoredTexts()
{
    std::vector<std::string> texts;
    for (const char* key : kKeys)
        texts.push_back(PlayerPrefsMgr::HasKey(Theme::Key(key)) ? "=" + PlayerPrefsMgr::GetString(Theme::Key(key), "") +
                                                                      std::to_string(PlayerPrefsMgr::GetInt(Theme::Key(key), 0))
                                                                : "none");
    return texts;
}

template <class List>
std::vector<std::pair<int, int>> Items(const List& list)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& item : list)
        out.emplace_back(item->cardGameThemeIndex, static_cast<int>(item->status));
    return out;
}

std::string Describe(const std::vector<std::pair<int, int>>& items)
{
    std::string text;
    for (const auto& [look, status] : items)
        text += std::to_string(look) + "-" + std::to_string(status) + ";";
    return text;
}

template <class List>
void RequireList(const List& list, const std::vector<std::string>& orders, bool single, const std::string& kind)
{
    std::set<int> looks;
    int chosen = 0;
    bool locked = false;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& item = *list[i];
        fuzz::Require(item.index == static_cast<int>(i), kind + " item " + std::to_string(i) + " knows another position");
        // The card model holds the catalogue's looks, and at least kLooks (see SetLooks).
        const int modelLooks = std::max(kLooks, static_cast<int>(orders.size()));
        fuzz::Require(item.cardGameThemeIndex >= 0 && item.cardGameThemeIndex < modelLooks, kind + " lists a look outside the card model");
        fuzz::Require(looks.insert(item.cardGameThemeIndex).second, kind + " lists a look twice");
        const int status = static_cast<int>(item.status);
        fuzz::Require(status >= 0 && status <= 3, kind + " holds a status of no kind");
        fuzz::Require(!locked || item.status == Status::Locked, kind + " lists an owned item after a locked one: " + Describe(Items(list)));
        locked = locked || item.status == Status::Locked;
        chosen += item.status == Status::Selected ? 1 : 0;
    }
    for (size_t look = 0; look < orders.size(); ++look)
        fuzz::Require(looks.count(static_cast<int>(look)) == 1, kind + " lacks a catalogue look");
    if (single)
        fuzz::Require(chosen == 1, kind + " has " + std::to_string(chosen) + " chosen items");
}

void RequireLists(Theme& theme)
{
    const ThemeCatalogue& c = ThemeCatalogue::Builtin();
    RequireList(theme.GetAllBackgrounds(), c.themeBackgroundInfo.orders, true, "Background");
    RequireList(theme.GetAllEffects(), c.themeEffectInfo.orders, true, "Effect");
    RequireList(theme.GetAllWinAnimations(), c.themeWinAnimationInfo.orders, false, "WinAnimation");
    RequireList(theme.GetAllCardFaces(), c.themeCardFaceInfo.orders, true, "CardFace");
    RequireList(theme.GetAllCardBacks(), c.themeCardBackInfo.orders, true, "CardBack");
    fuzz::Require(theme.m_unlockingCardFaceIndex >= 1, "the face being unlocked is the free one");
    const auto& details = *theme.m_unlockingCardFaceUnlockedDetails;
    fuzz::Require(theme.m_unlockingCardFaceUnlockedNums == std::count(details.begin(), details.end(), true),
                  "the unlocked count is not the count of unlocked cards");
    if (ThemeItemWinAnimation* forced = theme.GetSpecifiedWinAnimation())
        fuzz::Require(forced->index == theme.forcedWinAnimation(), "the forced win animation is another one");
}

void RequireDetails(const std::string& text)
{
    const Theme::Details details = Theme::DecodeUnlockedDetails(text);
    const bool readable = text.size() == 10 && std::all_of(text.begin(), text.end(), [](char c) {
                              return Utils::s_encodeMap.find(c) != std::string_view::npos;
                          });
    if (!readable) {
        fuzz::Require(std::none_of(details.begin(), details.end(), [](bool b) { return b; }), "unreadable details unlock cards");
        return;
    }
    const std::string back = Theme::EncodeUnlockedDetails(details);
    fuzz::Require(back.size() == 10 && Theme::DecodeUnlockedDetails(back) == details, "the details " + text + " encode back as " + back);
}

Theme& Reload()
{
    DataMgr::S().Reset();
    return DataMgr::S().theme();
}

// The lists and the unlock of a fresh record reading the store are the ones in memory.
void RequireReadsBack(Theme& theme, const std::string& after)
{
    const auto backgrounds = Items(theme.GetAllBackgrounds()), effects = Items(theme.GetAllEffects()),
               wins = Items(theme.GetAllWinAnimations()), faces = Items(theme.GetAllCardFaces()), backs = Items(theme.GetAllCardBacks());
    const int index = theme.m_unlockingCardFaceIndex;
    const Theme::Details details = *theme.m_unlockingCardFaceUnlockedDetails;
    Theme& fresh = Reload();
    fuzz::Require(Items(fresh.GetAllBackgrounds()) == backgrounds, "the backgrounds read back otherwise " + after);
    fuzz::Require(Items(fresh.GetAllEffects()) == effects, "the effects read back otherwise " + after);
    fuzz::Require(Items(fresh.GetAllWinAnimations()) == wins,
                  "the win animations " + Describe(wins) + " read back as " + Describe(Items(fresh.GetAllWinAnimations())) + " " + after);
    fuzz::Require(Items(fresh.GetAllCardFaces()) == faces, "the card faces read back otherwise " + after);
    fuzz::Require(Items(fresh.GetAllCardBacks()) == backs, "the card backs read back otherwise " + after);
    fuzz::Require(fresh.m_unlockingCardFaceIndex == index && *fresh.m_unlockingCardFaceUnlockedDetails == details,
                  "the unlock reads back otherwise " + after);
}

template <class List, class Select>
void ChooseFirstOwned(const List& list, Select select)
{
    for (const auto& item : list)
        if (item->status == Status::Normal || item->status == Status::NewAvailable) {
            select(item.get());
            return;
        }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> f = fuzz::Fields(data, size, 9);
    fuzz::FreshStore(2024, 5, 10);
    const fuzz::DeviceRun device;
    SetLooks();
    for (size_t i = 0; i < 6; ++i)
        if (!f[i].empty())
            PlayerPrefsMgr::SetString(Theme::Key(kKeys[i]), f[i], true);
    for (size_t i = 6; i < 8; ++i)
        if (!f[i].empty())
            PlayerPrefsMgr::SetInt(Theme::Key(kKeys[i]), fuzz::IntField(f[i]), true);
    RequireDetails(f[5]);
    if (!f[8].empty())
        PlayerPrefsMgr::SetInt(Theme::Key("lastThemePageIndex"), fuzz::IntField(f[8]), true);

    const std::vector<std::string> before = StoredTexts();
    Theme& theme = Reload();
    RequireLists(theme);
    fuzz::Require(StoredTexts() == before, "reading the theme texts wrote them");
    RequireReadsBack(theme, "when nothing changed");
    const int stored = PlayerPrefsMgr::GetInt(Theme::Key("lastThemePageIndex"), 0);
    // RequireReadsBack made a fresh record: `theme` is gone.
    const int page = DataMgr::S().theme().lastThemePageIndex();
    fuzz::Require(page >= 0 && page < Theme::kBagPages, "the bag's page " + std::to_string(page) + " is no page");
    fuzz::Require(page == (stored >= 0 && stored < Theme::kBagPages ? stored : 0), "the bag's stored page reads otherwise");

    Theme& t = DataMgr::S().theme();
    ChooseFirstOwned(t.GetAllBackgrounds(), [&](ThemeItemBackground* item) { t.SetSelectedBackground(item); });
    ChooseFirstOwned(t.GetAllEffects(), [&](ThemeItemEffect* item) { t.SetSelectedEffect(item); });
    ChooseFirstOwned(t.GetAllCardBacks(), [&](ThemeItemCardBack* item) { t.SetSelectedCardBack(item); });
    ChooseFirstOwned(t.GetAllCardFaces(), [&](ThemeItemCardFace* item) { t.SetSelectedCardFace(item, false); });
    RequireLists(t);
    RequireReadsBack(t, "after a choice");

    // A purchase of the first locked win animation and a card of the face being unlocked.
    DataMgr::S().player().set_coins(1000000);
    Theme& shop = DataMgr::S().theme();
    for (const auto& item : shop.GetAllWinAnimations())
        if (item->status == Status::Locked) {
            shop.SetSelectedWinAnimation(item.get());
            break;
        }
    const auto& faces = shop.GetAllCardFaces();
    const int unlocking = shop.m_unlockingCardFaceIndex;
    if (unlocking < static_cast<int>(faces.size())) {
        const bool left = shop.m_unlockingCardFaceUnlockedNums < 52;
        int card = -1;
        shop.UnlockCardFace(faces[static_cast<size_t>(unlocking)].get(), card);
        fuzz::Require(card == -1 || (left && card < 52), "the unlock gave card " + std::to_string(card));
        fuzz::Require(!left || card >= 0, "the unlock gave no card with cards left");
    }
    RequireLists(shop);
    RequireReadsBack(shop, "after a purchase");
    DataMgr::S().Reset();
    return 0;
}
