#pragma once
// The simulated classes, one registering function per group (internal to android/).
#include "android/ClassRegistry.h"

namespace android::sim {

// The main native class: application, banner, notifications, device facts, switches, SDK start,
// and the ad, consent and house-interstitial methods (answering "nothing cached").
void RegisterAppClass(ClassRegistry& r);
// OS settings, the game plug-in, tracking and the engine's player with its activity.
void RegisterSystemClasses(ClassRegistry& r);
// Store, statistics, analytics, attribution, Firebase, Facebook, cloud, cross-promotion, remote
// settings, share and the tablet test, with harmless answers until their simulators exist.
void RegisterServiceClasses(ClassRegistry& r);

// Signature shorthands for the tables.
constexpr JavaType V = JavaType::Void, Z = JavaType::Boolean, I = JavaType::Int, J = JavaType::Long,
                   F = JavaType::Float, Str = JavaType::String;

// A method that only answers `value` (the call itself is recorded by the registry).
JavaMethod Answer(JavaType returns, std::vector<JavaType> params, JavaValue value = {});
// A method that opens a native screen over the game (Simulator::OpenNativeScreen), then does `then`.
JavaMethod OpensScreen(const char* what, std::vector<JavaType> params,
                       std::function<void(const JavaArgs&)> then = nullptr);

}  // namespace android::sim
