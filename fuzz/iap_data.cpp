// The purchase manager's stored data: the pending file "/iap.dat" and the price cache "IAPPrices".
// Any text reads without a fault. Every entry read is of a known kind with an id, a finite price and
// coins not below 0 and a page of the three; written back and read again it is the same list; a text
// that is no list reads as none. The manager loads the file as the parser does, moving a text that is
// no list aside. A price answer is a map only for a JSON object, and every price it gives for the
// catalogue is the map's text or the fallback.
//
// Input, one field a line: the pending file, the price text.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "rewards/iap/IAPMgr.h"

namespace {

std::string Describe(const AllIAPDatas& list) { return IAPMgr::SerializePendingFile(list); }

void RequireEntries(const AllIAPDatas& list, const std::string& where)
{
    for (const auto& d : list.datas) {
        const std::string kind = d->kind();
        fuzz::Require(kind == IAPDataNormal::kKind || kind == IAPNoADBundle::kKind, where + ": an entry of no kind");
        fuzz::Require(!d->googlePlayIapId.empty(), where + ": an entry without id");
        fuzz::Require(std::isfinite(d->price) && d->price >= 0, where + ": a price out of range");
        fuzz::Require(d->coinNum >= 0, where + ": coins below 0");
        const int page = static_cast<int>(d->pageId);
        fuzz::Require(page >= 0 && page <= 2, where + ": a page of no kind");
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
    const std::vector<std::string> f = fuzz::Fields(data, size, 2);
    fuzz::FreshStore(2024, 5, 10);
    const fuzz::DeviceRun device;
    IAPMgr& mgr = IAPMgr::S();

    const std::optional<AllIAPDatas> parsed = IAPMgr::ParsePendingFile(f[0], mgr);
    if (parsed) {
        RequireEntries(*parsed, "parsed");
        const std::string text = Describe(*parsed);
        const std::optional<AllIAPDatas> again = IAPMgr::ParsePendingFile(text, mgr);
        fuzz::Require(again && Describe(*again) == text, "the list written back reads otherwise: " + text);
    }

    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove(IAPMgr::DamagedFilePath(), ec);
    {
        std::ofstream out(IAPMgr::PendingFilePath(), std::ios::binary | std::ios::trunc);
        out << f[0];
    }
    mgr.RestartForTests();
    RequireEntries(mgr.purchasingIAPs(), "loaded");
    const bool aside = fs::exists(IAPMgr::DamagedFilePath());
    fuzz::Require(aside == (!f[0].empty() && !parsed), "a file moved aside that reads, or kept that does not");
    if (parsed)
        fuzz::Require(Describe(mgr.purchasingIAPs()) == Describe(*parsed), "the manager loaded another list");

    const auto prices = IAPMgr::ParsePrices(f[1]);
    fuzz::Require(!prices || f[1].size() >= 3, "a price map from a text under 3 characters");
    PlayerPrefsMgr::SetString(IAPMgr::kPricesKey, f[1], false);
    mgr.RestartForTests();
    for (const IAPData* d : mgr.GetAllIapDatas()) {
        const std::string fallback = IAPMgr::FallbackPrice(*d);
        const std::string shown = mgr.GetIAPPriceOfProductId(d->googlePlayIapId, fallback);
        const bool mapped = prices && prices->count(d->googlePlayIapId);
        fuzz::Require(shown == (mapped ? prices->at(d->googlePlayIapId) : fallback), "a price neither the store's nor the fallback");
    }
    fs::remove(IAPMgr::PendingFilePath(), ec);
    fs::remove(IAPMgr::DamagedFilePath(), ec);
    return 0;
}
