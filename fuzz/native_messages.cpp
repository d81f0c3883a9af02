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

using H = HbVessaMessenger;

namespace {

int s_raised = 0;
int s_refused = 0;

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
    KrGamePlugin::eventAccountId.Add([](const std::string&) { ++s_raised; });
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
    android::MessageQueue::S().PostToReceiver(method, text);
    engine::PlayerLoop::Tick(1.0 / 60);
    fuzz::Require(android::MessageQueue::S().pendingCount() == 0, "the message was not delivered");
    fuzz::Require(s_refused == 0 || s_raised == 0, "a refused " + method + " raised an event");
    return 0;
}
