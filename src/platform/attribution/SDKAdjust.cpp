/*
 * Forwards event tokens, tracking links and the id query to the Android class, and takes
 * attribution news the other way. HbVessaMessenger hands incoming data to OnAttributionChanged,
 * which builds a fresh record, stores it in sAttr and then tells the listeners.
 */
#include "platform/attribution/SDKAdjust.h"

#include "platform/attribution/SDKAdjust_Android.h"

namespace {

// A missing or non-string member leaves the field as it was, which is empty in a fresh record.
void Fill(std::string& field, const JsonHelper::Json& data, const char* key) {
    auto it = data.find(key);
    if (it != data.end() && it->is_string()) field = it->get<std::string>();
}

}  // namespace

std::string SDKAdjust::AdjustGetAdid() { return SDKAdjust_Android::AdjustGetAdid(); }

void SDKAdjust::AdjustTrackEvent(const std::string& token) { SDKAdjust_Android::AdjustTrackEvent(token); }

void SDKAdjust::AdjustTrackUrl(const std::string& url, const std::string& tracker, const std::string& campaign_macro,
                               const std::string& adgroup, const std::string& creative) {
    SDKAdjust_Android::AdjustTrackUrl(url, tracker, campaign_macro, adgroup, creative);
}

void SDKAdjust::OnAttributionChanged(const std::string& key, const JsonHelper::Json& data) {
    Attribution attr;
    if (data.is_object()) {
        auto it = data.find("data");
        if (it != data.end() && it->is_object()) {
            const JsonHelper::Json& d = *it;
            Fill(attr.trackerToken, d, "tracker_token");
            Fill(attr.trackerName, d, "tracker_name");
            Fill(attr.network, d, "network");
            Fill(attr.campaign, d, "campaign");
            Fill(attr.adgroup, d, "adgroup");
            Fill(attr.creative, d, "creative");
            Fill(attr.clickLabel, d, "click_label");
            Fill(attr.adid, d, "adid");
        }
    }
    // Replaces the whole record, so a field absent this time does not keep its earlier value.
    // Storing comes before the event so that listeners reading sAttr see the new record.
    sAttr = attr;
    if (eventAttributionChanged.HasListeners()) eventAttributionChanged.Invoke(*sAttr);
}

void SDKAdjust::ResetForTests() {
    sAttr.reset();
    eventAttributionChanged.Clear();
}
