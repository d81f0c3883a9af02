#pragma once
// The engine's own Android player class. Its static field "currentActivity" is the running
// activity, which takes the back key (instance method "onBackPressed").
namespace android {

inline constexpr const char* kPlayerClass = "com.velmar.engine.Player";
inline constexpr const char* kActivityClass = "com.velmar.engine.PlayerActivity";

}  // namespace android
