/*
 * Forwards the cross-promotion calls to KrCB_Android and turns the JSON that comes back into
 * records. GetMoreGames parses a fresh list on each call and keeps none. A tapped item comes back
 * through the two OnMoreGameItem methods: its tracker goes into an attribution link, and on a
 * click the item then returns to the native side as JSON.
 */
#include "platform/crosspromotion/KrCB.h"

#include "engine/core/Debug.h"

#include "platform/PnJni.h"
#include "platform/PnJni_Android.h"
#include "platform/attribution/SDKAdjust.h"
#include "platform/crosspromotion/KrCB_Android.h"
#include "spider/AttributionLinks.h"

namespace {
// Shared by both templates, so an impression and a click carry the same parameters.
constexpr const char* kLinkQuery =
    "?campaign={campaign_macro}&adgroup={adgroup}&creative={creative}&idfa={idfa}&idfv={idfv}"
    "&gps_adid={gaid}&android_id={andid}&fire_adid={fireadid}";

// An item with no tracker, or an empty one, sends no link; a missing creative goes as an empty
// text.
void TrackLink(const std::string& linkTemplate, const KrCBItemMoreGame& item) {
    if (!item.AdjustTracker || item.AdjustTracker->empty()) return;
    SDKAdjust::AdjustTrackUrl(linkTemplate, *item.AdjustTracker, PnJni_Android::GetAppId(), KrCBItemMoreGame::adgroup,
                              item.AdjustCreative.value_or(""));
}
}  // namespace

bool KrCB::HasInterstitial() { return KrCB_Android::HasInterstitial(); }

void KrCB::ShowInterstitial(const std::string& token) {
    // Set before the native call, so the flag already stands if the pause arrives during it.
    PnJni::sIsPausedByApp = true;
    KrCB_Android::ShowInterstitial(token);
}

void KrCB::CacheBanner() { KrCB_Android::CacheBanner(); }
bool KrCB::HasMoreGames(bool cached) { return KrCB_Android::HasMoreGames(cached); }
void KrCB::CacheMoreGames() { KrCB_Android::CacheMoreGames(); }
void KrCB::OnItemDidClick(const KrCBItemMoreGame& item) { KrCB_Android::OnItemDidClick(item.ToJsonData().dump()); }

std::vector<KrCBItemMoreGame> KrCB::GetMoreGames() {
    std::vector<KrCBItemMoreGame> items;
    if (!KrCB_Android::HasMoreGames(true)) return items;
    const std::string text = KrCB_Android::GetMoreGames();
    if (text.empty()) return items;
    const JsonHelper::Json list = JsonHelper::ToObject(text);
    if (!list.is_array()) return items;
    std::string at;
    size_t index = 0, skipped = 0;
    for (const auto& element : list) {
        KrCBItemMoreGame item;
        if (item.ParseJsonData(element)) {
            // At most five positions are named: with entries 0 to 6 unusable, the warning counts 7
            // and lists 0, 1, 2, 3, 4, ...
            items.push_back(std::move(item));
        } else if (++skipped <= 5) {
            at += (at.empty() ? "" : ", ") + std::to_string(index);
        }
        // Counts skipped entries too, so the warning's positions are those in the native list, not
        // in the result.
        ++index;
    }
    // One line a list: the result dialog and the page read it whenever they open.
    if (skipped)
        engine::Debug::LogWarning("KrCB: skipped " + std::to_string(skipped) + " of " + std::to_string(list.size()) +
                                  " more-games entries without a name to show (at " + at + (skipped > 5 ? ", ..." : "") + ")");
    return items;
}

void KrCB::OnMoreReadyMessage(const std::string& message) {
    // A message of two characters or fewer, such as {}, is dropped; in a longer one a missing
    // number is told as 0.
    if (!eventReadyMore || message.size() <= 2) return;
    const JsonHelper::Json j = JsonHelper::ToObject(message);
    eventReadyMore(static_cast<uint64_t>(JsonHelper::GetLong(j, "size", 0)),
                   static_cast<uint64_t>(JsonHelper::GetLong(j, "caches", 0)));
}

std::string KrCB::ImpressionLinkTemplate() {
    return std::string(AttributionLinks::kScheme) + "://" + AttributionLinks::kImpressionHost + "/impression/{tracker}" +
           kLinkQuery;
}

std::string KrCB::ClickLinkTemplate() {
    return std::string(AttributionLinks::kScheme) + "://" + AttributionLinks::kClickHost + "/{tracker}" + kLinkQuery;
}

void KrCB::OnMoreGameItemDidPresent(const KrCBItemMoreGame& item) { TrackLink(ImpressionLinkTemplate(), item); }

void KrCB::OnMoreGameItemDidClick(const KrCBItemMoreGame& item) {
    // The link goes first; an item without a tracker sends none but still reaches the native side.
    TrackLink(ClickLinkTemplate(), item);
    OnItemDidClick(item);
}
