// OS settings, the game plug-in, tracking, and the engine's player activity on the desktop.
#include "android/MessageQueue.h"
#include "android/Player.h"
#include "android/sim/SimulatedClasses.h"
#include "android/sim/Simulator.h"
#include "engine/core/Application.h"

namespace android::sim {

namespace {
JavaValue Nothing() { return {}; }

// Leaving the app happens between frames, never inside the call that asked for it. The desktop
// has no home screen to go back to, so the activity finishing ends the application.
void LeaveBetweenFrames() {
    MessageQueue::S().PostAction([] { engine::Application::Quit(); });
}
}  // namespace

void RegisterSystemClasses(ClassRegistry& r) {
    r.RegisterStatic("com.vessa.velmar.VessaSystem", "getOSSetting", Method(I, {Str}, [](const JavaArgs& a) {
                         return JavaValue(int32_t{Simulator::S().GetOSSetting(Arg<std::string>(a, 0))});
                     }));

    const char* game = "com.vessa.velmar.VessaGame";
    r.RegisterStatic(game, "getAccountId", Method(Str, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().accountId); }));
    r.RegisterStatic(game, "onGameEvent", Method(V, {Str}, [](const JavaArgs& a) {
                         Simulator::S().gameStates.push_back(Arg<std::string>(a, 0));
                         return Nothing();
                     }));
    r.RegisterStatic(game, "isAppPausedByUser",
                     Method(Z, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().appPausedByUser()); }));

    const char* tracking = "com.velmar.sdk.TrackingUtils";
    r.RegisterStatic(tracking, "setEvent", Method(V, {Str, Str}, [](const JavaArgs& a) {
                         Simulator::S().trackingEvents.emplace_back(Arg<std::string>(a, 0), Arg<std::string>(a, 1));
                         return Nothing();
                     }));
    r.RegisterStatic(tracking, "exitApp", Method(V, {}, [](const JavaArgs&) {
                         LeaveBetweenFrames();
                         return Nothing();
                     }));

    r.RegisterStaticField(kPlayerClass, "currentActivity", JavaType::Object,
                          [] { return JavaValue(JavaObjectRef{kActivityClass, 1}); });
    r.RegisterInstance(kActivityClass, "onBackPressed", Method(V, {}, [](const JavaArgs&) {
                           if (!Simulator::S().BackPressed()) LeaveBetweenFrames();
                           return Nothing();
                       }));
}

}  // namespace android::sim
