#pragma once
// Receiver of the native layer's messages, a component on the scene object "VessaMessenger".
// Each message is a method of one text (see the table in the .cpp); it either hands the text to a
// front (ads, cross-promotion, attribution, account id) or raises one of the static events below.
// The events live for the process, so a listener may subscribe before the receiver exists.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/storage/JsonHelper.h"
#include "platform/bridge/NativeEvent.h"
#include "platform/firebase/KrFirebase.h"
#include "platform/iap/KrPurchase.h"

class HbVessaMessenger : public engine::Component {
public:
    using OnVessaMessenger = NativeEvent<const std::string&>;
    using OnVessaMessengerBool = NativeEvent<bool>;
    // A member that is missing or not a string gives none.
    using OnSystemAlertDidDismiss = NativeEvent<const std::optional<std::string>&, const std::optional<std::string>&>;
    using OnPlatformLogin = OnVessaMessenger;
    using OnPlatformFriends = OnVessaMessenger;
    using OnPlatformShare = OnVessaMessenger;
    using OnPlatformAppInvite = OnVessaMessenger;
    using OnPlatformGameRequest = OnVessaMessenger;
    using OnPlatformGraphRequest = OnVessaMessenger;
    using OnPlatformPromotionCode = OnVessaMessenger;
    using OnIabSetupFinished = OnVessaMessengerBool;
    using OnIabRestoreFinished = NativeEvent<const KrPurchase&>;
    using OnIabRestoreFailed = OnVessaMessenger;
    // A failed purchase carries an error text; a finished one none.
    using OnIabPurchaseFinished = NativeEvent<const KrPurchase&, const std::optional<std::string>&>;
    using OnIabValidateFinished = OnVessaMessenger;
    // None (not an empty list) for a list text shorter than 3 characters.
    using OnIabSubscriptions = NativeEvent<const std::optional<std::vector<KrPurchase>>&>;
    using OnFreeCurrency = NativeEvent<int>;
    using OnFirShortUrl = OnVessaMessenger;
    using OnFirDynamicLink = NativeEvent<KrFirebase::MatchType, const std::string&>;
    using OnFirebaseRemoteConfig = OnVessaMessengerBool;

    // The scene object the native layer addresses.
    static constexpr const char* kObjectName = "VessaMessenger";

    // Set when the application starts quitting; from then on no receiver is made.
    static inline bool applicationIsQuitting = false;

    // Text relays.
    static inline OnVessaMessenger eventEcpmDidLaunch, eventConsentDismiss, eventWillPresentNotification,
        eventDidReceiveNotification, eventStartInterstitialDidClose, eventStartInterstitialDidShow,
        eventStartInterstitialDidClick, eventInterstitialDidShow, eventInterstitialDidClick, eventInterstitialDidClose,
        eventStickeeDidShow, eventStickeeDidClick, eventMoreDidShow, eventMoreDidClick, eventCloudAuth,
        eventCloudPullData, eventCloudPushData, eventCloudPullDeviceData, eventCloudPushDeviceData, eventNetworkInfo,
        eventTapjoyContentReady, eventTapjoyContentDidAppear, eventTapjoyContentDidDisappear, eventVessaShareResult,
        eventVessaPermissionResult, eventNativeXDismissed, eventBannerDidLoad;
    static inline OnIabRestoreFailed eventIabRestoreFailed;
    static inline OnIabValidateFinished eventIabValidateFinished;
    static inline OnPlatformLogin eventPlatformLogin;
    static inline OnPlatformFriends eventPlatformFriends;
    static inline OnPlatformShare eventPlatformShare;
    static inline OnPlatformAppInvite eventPlatformAppInvite;
    static inline OnPlatformGameRequest eventPlatformGameRequest;
    static inline OnPlatformGraphRequest eventPlatformGraphRequest;
    static inline OnPlatformPromotionCode eventPlatformPromotionCode;
    static inline OnFirShortUrl eventFirebaseShortUrl;
    // Ad messages that also raise their own event, after the ad front has had them.
    static inline OnVessaMessenger eventBbannerShown, eventNativeAdShown, eventInterstitialShown,
        eventRewardedVideoShown, eventInterstitialClicked, eventInterstitialDismissed;
    // Messages with logic of their own.
    static inline OnVessaMessengerBool eventRewardedVideoResult, eventQueryNotificatonSetting, eventCountryVersion;
    static inline OnIabSetupFinished eventIabSetupFinished;
    static inline OnFirebaseRemoteConfig eventFirebaseRemoteConfig;
    static inline OnSystemAlertDidDismiss eventSystemAlert;
    static inline OnFirDynamicLink eventFirebaseDynamicLink;
    static inline OnFreeCurrency eventTapjoyAddCurrency;
    static inline OnIabPurchaseFinished eventIabPurchaseFinished;
    static inline OnIabRestoreFinished eventIabRestoreFinished;
    static inline OnIabSubscriptions eventIabSubscriptions;

    // Every message name the receiver accepts.
    static const std::vector<std::string>& MessageNames();

    HbVessaMessenger();
    void OnApplicationQuit() override;

    // Drops every listener of every event and clears the quitting flag.
    static void ResetForTests();

private:
    void videoDismiss(const std::string& text);
    void systemAlertDidDismiss(const std::string& text);
    void onFirebaseRemoteConfig(const std::string& text);
    void onFirebaseDynamicLink(const std::string& text);
    void addTapjoyCurrency(const std::string& text);
    void productPurchaseSucceeded(const std::string& text);
    void productPurchaseFailed(const std::string& text);
    void productRestoreSucceeded(const std::string& text);
    void onSubscriptions(const std::string& text);
    void moreDidRefresh(const std::string& text);
    void onDataDidChange(const std::string& text);
    void onAppQuit();
};
