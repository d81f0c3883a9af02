// A native message through the queue to the receiver, as the device delivers it between frames. The
// first byte picks the message, the rest is its text. A message the receiver refuses (its handling ends
// in the log) raises no event; the frame loop goes on either way.
#include "FuzzSupport.h"
#include "android/MessageQueue.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/bridge/KrABTest.h"
#include "platform/bridge/KrGamePlugin.h"
#include "platform/bridge/Platform.h"
#include "platform/cloud/KrCloud.h"
#include "platform/facebook/KrFacebook.h"
#include "platform/share/KrVessaShare.h"

using H = HbVessaMessenger;

namespace {

int s_raised = 0;
int s_refused = 0;
bool s_shareCompleted = false;

template <class... A>
void Count(NativeEvent<A...>& event)
{
    event.Add([](A...) { ++s_raised; });
}

// The receiver and a listener on every event whose value the receiver reads out of the text.
void Start()
{
    engine::PlayerLoop::ResetForTests();
    Platform::ResetForTests();
    fuzz::Require(Platform::VessaMessenger() != nullptr, "no receiver");
    Count(H::eventRewardedVideoResult);
    Count(H::eventFirebaseRemoteConfig);
    Count(H::eventSystemAlert);
    Count(H::eventFirebaseDynamicLink);
    Count(H::eventTapjoyAddCurrency);
    Count(H::eventIabPurchaseFinished);
    Count(H::eventIabRestoreFinished);
    Count(H::eventIabSubscriptions);
    Count(H::eventCloudPullData);
    // The cloud front's records and the login's token, read from the answers' texts.
    KrCloud::ResetForTests();
    KrCloud::Start("parlorcardsxv");
    KrCloud::eventAuth.Add([](const KrCloud::AuthData& d) {
        ++s_raised;
        fuzz::Require(!d.IsSucceed() || (d.errorCode == 0 && d.userId && !d.userId->empty() && d.token && !d.token->empty()),
                      "an auth answer without user or token succeeded");
    });
    for (auto* event : {&KrCloud::eventPullData, &KrCloud::eventPushData, &KrCloud::eventPullDeviceData,
                        &KrCloud::eventPushDeviceData})
        event->Add([](const KrCloud::CloudData& d) {
            ++s_raised;
            const JsonHelper::Json& json = d.Json();
            fuzz::Require(json.is_null() || json.is_object() || json.is_array(), "a document of another kind was kept");
            fuzz::Require(!d.IsSucceed() || (d.errorCode == 0 && (!d.error || d.error->empty())), "a failed answer succeeded");
            fuzz::Require(!d.IsEmpty() || json.is_null() || json.dump().size() < 3, "an empty document parsed to one");
        });
    KrFacebook::eventLogin.Add([](const KrFacebook::Token& t) {
        ++s_raised;
        fuzz::Require(t.isValid() == (t.userId && !t.userId->empty() && t.token && !t.token->empty()), "a token's validity");
        fuzz::Require(t.userId.has_value() == t.token.has_value(), "half a token was read");
    });
    KrGamePlugin::eventAccountId.Add([](const std::string&) { ++s_raised; });
    // The share front, subscribed as after a first share: any text but "true" is a share not completed.
    H::eventVessaShareResult.Add(&KrVessaShare::OnVessaShareResult);
    KrVessaShare::eventShareResult.Clear();
    KrVessaShare::eventShareResult.Add([](bool completed) {
        ++s_raised;
        s_shareCompleted = completed;
    });
    KrABTest::eventReady = [](int) { ++s_raised; };
    engine::Application::logMessageReceived().Add([](const std::string&, const std::string&, engine::LogType type) {
        s_refused += type == engine::LogType::Exception || type == engine::LogType::Error;
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto& names = H::MessageNames();
    const std::string& method = names[data[0] % names.size()];
    const std::string text(fuzz::Text(data + 1, size - 1));
    if (H::applicationIsQuitting || !Platform::VessaMessenger())
        Start();
    s_raised = 0;
    s_refused = 0;
    s_shareCompleted = false;
    // A login waits for its one answer.
    if (method == "onFBLogin") {
        H::eventPlatformLogin.Remove(&KrFacebook::OnLogin);
        H::eventPlatformLogin.Add(&KrFacebook::OnLogin);
    }
    android::MessageQueue::S().PostToReceiver(method, text);
    engine::PlayerLoop::Tick(1.0 / 60);
    fuzz::Require(android::MessageQueue::S().pendingCount() == 0, "the message was not delivered");
    fuzz::Require(s_refused == 0 || s_raised == 0, "a refused " + method + " raised an event");
    if (method == "onFBLogin")
        fuzz::Require(!H::eventPlatformLogin.HasListeners(), "the login handler stayed for a second answer");
    if (method == "onVessaShareResult")
        fuzz::Require(s_shareCompleted == (text == "true"), "a share answer other than \"true\" completed, or \"true\" did not");
    return 0;
}
