#pragma once
// The desktop's stand-in for the phone behind the native classes: what the device reports, and
// what the native services did with the game's requests. Tests read and set it directly.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "android/sim/RemoteSettings.h"

namespace android {

// Only a developer build lets test switches answer true.
#ifdef SPIDER_DEV_BUILD
inline constexpr bool kDeveloperBuild = true;
#else
inline constexpr bool kDeveloperBuild = false;
#endif

class Simulator {
public:
    static Simulator& S();

    // Application and device facts.
    std::string appVersion;
    std::string appId = "com.velmar.spidersolitaire";
    std::string displayName = "Spider Solitaire";
    std::string countryCode;  // from the desktop's locale
    int safeAreaBottomPx = 0;
    float bannerHeightPx = 0;  // room kept while a banner is asked for; a marked strip shows it
    // Made once per data folder and kept there, as a phone keeps its id across launches.
    const std::string& deviceId();
    void set_deviceId(std::string id) { m_deviceId = std::move(id); }

    // The last banner request.
    struct Banner {
        bool visible = false;
        bool top = false;
        int tracker = 0;
        std::string token;
    };
    Banner banner;

    // Local notifications waiting to fire; scheduling an id again replaces it, a cancel removes it.
    // Each keeps its due moment, read from the engine clock when it was scheduled. While the list
    // changed, it is written once a frame to NotificationsPath() (a JSON array of nid, title, body,
    // seconds and due seconds since 1970), where a desktop player or a window test can read it.
    struct Notification {
        int nid = 0;
        std::string title;
        std::string body;
        int seconds = 0;
        int64_t dueMillis = 0;
    };
    std::vector<Notification> notifications;
    void ScheduleNotification(int nid, const std::string& title, const std::string& body, int seconds);
    void CancelNotification(int nid);
    static std::string NotificationsPath();

    std::vector<std::string> toasts;

    // Developer switches. In a release build every switch answers false, whatever is set here.
    // A developer build also reads SPIDER_TEST_SWITCHES ("Fps,TestCoins") at start.
    void SetTestSwitch(const std::string& key, bool on);
    bool IsTestOn(const std::string& key) const;

    // OS settings by name; a setting not listed reads 0.
    std::map<std::string, int> osSettings;
    int GetOSSetting(const std::string& key) const;

    // The game plug-in: the account id is unknown until the SDK starts, then it is announced.
    std::string accountId;
    bool sdkStarted = false;
    // A native screen the game opened over itself (an ad, the store, a share, a login or web page,
    // a permission question): the next trip to the background is then the game's doing. The mark
    // holds until that trip, as a phone goes to the background as soon as such a screen opens.
    void OpenNativeScreen(const std::string& what);
    const std::string& nativeScreenOpen() const { return m_nativeScreen; }
    // Whether the last trip to the background was the player's own: false when it followed a native
    // screen the game opened, true after a plain minimise (and before any trip).
    bool appPausedByUser() const { return m_lastPauseByUser; }
    std::vector<std::string> gameStates;
    std::vector<std::pair<std::string, std::string>> trackingEvents;

    // The store (StoreService.cpp), supported by default. Its ledger, read at the first store call,
    // lives in a folder beside the data folder, as a store account outlives the game's data: the
    // owned non-consumables and every paid purchase with its order id and whether the game was handed
    // it. A purchase opens a marked stand-in sheet, one at a time; buying records the payment, then
    // tells the game. A purchase is handed over once a queued action after its message finds the
    // receiver there; every paid purchase not handed over is told again after the next validate.
    bool iapSupported = true;
    // The no-ads state whatever is owned (tests set it directly).
    bool noAds = false;
    std::string subscriptions = "[]";
    struct Payment {
        std::string productId;
        std::string orderId;
        int64_t purchaseTime = 0;
        bool handedOver = false;
    };
    struct StoreLedger {
        std::vector<std::string> owned;  // non-consumables
        std::vector<Payment> payments;
    };
    struct StoreProduct {
        std::string price;  // the localised price text validate answers
        bool consumable = true;
    };
    static std::string StorePath();
    static std::string LedgerPath();
    // The product file: a JSON object of product id -> {"price": text, "consumable": bool}, written
    // with the built-in products when missing; a player may edit it.
    static std::string ProductsPath();
    const StoreLedger& storeLedger();
    std::map<std::string, StoreProduct> StoreProducts() const;
    void StorePurchase(const std::string& pid);
    // As the sheet's buttons: buy or cancel.
    void AnswerPurchase(bool buy);
    void StoreRestore();
    void StoreValidate(const std::string& pids);
    void StoreSetNoAd(const std::string& pid, bool noad);
    bool StoreIsNoAd();
    void StoreClearNoAd();
    // The product on the sheet, empty when none is open.
    const std::string& storeSheetProduct() const { return m_storeProduct; }
    // Forgets what was read of the ledger and the no-ads marks kept with it (a new process reads
    // them again); tests.
    void ForgetStoreForTests();

    // Remote game-function settings (see RemoteSettings.h).
    RemoteSettings remoteSettings;

    // The tablet question of the ad SDK.
    bool deviceIsTablet = false;

    // The ad SDK (AdScreens.cpp). Ads fill `fillDelaySeconds` of real time after the SDK starts or
    // after one is shown; a shown ad is a clearly marked stand-in screen over the game, the engine
    // paused meanwhile, until the player closes it. A video rewards only once it has run
    // `videoSeconds`. Tests fill, show and close ads directly.
    struct Ads {
        float fillDelaySeconds = 1.5f;
        float videoSeconds = 5.0f;
        float bannerHeightPxShown = 150;
        // Whether the consent question is to be asked (no consent law on the desktop by default).
        bool needConsent = false;
        // Cached now.
        int interstitials = 0;
        int videos = 0;
        bool houseInterstitial = false;
        // Seconds until the pending fill lands; negative when none is pending.
        float fillIn = -1;
    };
    Ads ads;
    // What the stand-in screen shows: none, an interstitial, a rewarded video, the house
    // interstitial, or the consent question.
    enum class AdScreen { None, Interstitial, Video, HouseInterstitial, Consent, Login, Store, Share };
    AdScreen adScreen() const { return m_adScreen; }
    // Seconds the stand-in has been on screen (real time).
    float adScreenSeconds() const { return m_adScreenSeconds; }
    // Caches one of each kind at once and says so to the game.
    void FillAds();
    // A fill `fillDelaySeconds` from now (none when one is pending).
    void RequestFill();
    // Opens the stand-in for a show call; a kind with nothing cached opens nothing.
    void ShowAd(AdScreen kind, const std::string& token);
    // Closes the stand-in as the player's close button does (a video rewards once it ran long enough).
    void CloseAd();
    // The back key: a stand-in screen up takes it, between frames (an ad closes as with its close
    // button, the consent question stays); true when one took it, so the game never sees it.
    bool BackPressed();
    // The consent question and its answer; a refusal ends the application after saying so.
    void ShowConsent();
    void AnswerConsent(bool agree);
    // The house cross-promotion list: a JSON array in this file of the data folder.
    static std::string MoreGamesPath();

    // The cloud save service and the social login (CloudService.cpp). The cloud keeps its files in a
    // folder beside the data folder, never inside it, so a wiped data folder finds its cloud copies
    // again, as a new phone does: device saves by attribution id, social saves by user id. Every
    // answer comes back as a message between frames.
    struct Cloud {
        bool facebookSupported = true;
        // The social account the login sheet logged in (empty: logged out) and the token it issued.
        std::string loggedInUser;
        std::string loginToken;
        // The user whose token the cloud accepted.
        std::string authorizedUser;
    };
    Cloud cloud;
    static std::string CloudPath();
    // An id names a cloud file only when it is 1 to 64 letters, digits, '-' or '_'.
    static bool IsCloudId(const std::string& id);
    static std::string DeviceSavePath(const std::string& deviceId);
    static std::string SocialSavePath(const std::string& userId);
    // Made once and kept in the cloud folder.
    std::string AttributionId();
    std::string SocialUserId();
    void PullDeviceData(const std::string& deviceId);
    void PushDeviceData(const std::string& deviceId, const std::string& document);
    void AuthFacebook(const std::string& userId, const std::string& token);
    bool CloudIsAuthorized() const;
    void PullData();
    void PushData(const std::string& document);
    // The social login: a marked stand-in sheet over the game until the player answers it.
    void ShowLogin();
    // As the sheet's buttons: log in (a fresh token for the account) or cancel.
    void AnswerLogin(bool logIn);
    // The OS share sheet: a marked stand-in over the game until the player answers it (another
    // native screen up: answered "false" at once).
    void ShowShare(const std::string& text, const std::string& url);
    // As the sheet's buttons: share (the text and link go on the clipboard, "true") or cancel ("false").
    void AnswerShare(bool share);
    // The JSON of the logged-in account's token, empty when logged out.
    std::string LoginTokenJson() const;
    // Removes the cloud folder (tests; it lives beside their temporary data folder).
    static void WipeCloudForTests();

    void ResetForTests();

private:
    Simulator();
    void SetDefaults();
    void OnPauseChanged(bool paused);
    void Tick(float realDelta);
    void OpenAdScreen(AdScreen kind);
    // Shows, moves or removes the banner's stand-in strip as the last request asks.
    void UpdateBannerStrip();
    void CloseAdScreen();
    AdScreen m_adScreen = AdScreen::None;
    float m_adScreenSeconds = 0;
    std::string m_adToken;
    std::string m_shareText;
    float m_quitIn = -1;
    std::set<std::string> m_switches;
    std::string m_deviceId;
    std::string m_nativeScreen;
    bool m_lastPauseByUser = true;
    bool m_notificationsDirty = false;
    void WriteNotifications();
    void LoadStore();
    void WriteLedger();
    void TellPurchase(const Payment& payment);
    bool m_storeLoaded = false;
    StoreLedger m_ledger;
    std::set<std::string> m_noAdProducts;
    std::string m_storeProduct;
};

}  // namespace android
