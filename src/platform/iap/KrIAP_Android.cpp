/*
 * Each method makes one static call on the Java billing class and returns its answer where there
 * is one. Some Java names differ from the C++ ones, "purchase" for Startpurchase and "validate"
 * for ValidateIAPIds, so a rename on either side must keep these strings matching.
 */
#include "platform/iap/KrIAP_Android.h"

#include "android/JavaClass.h"

using android::JavaClass;

bool KrIAP_Android::IsIAPNoAD() { return JavaClass(kClass).CallStatic<bool>("isIAPNoAD"); }
bool KrIAP_Android::IsIAPSupported() { return JavaClass(kClass).CallStatic<bool>("isIAPSupported"); }
void KrIAP_Android::Startpurchase(const std::string& pid) { JavaClass(kClass).CallStatic("purchase", pid); }
void KrIAP_Android::Restore() { JavaClass(kClass).CallStatic("restore"); }
void KrIAP_Android::ValidateIAPIds(const std::string& pids) { JavaClass(kClass).CallStatic("validate", pids); }
std::string KrIAP_Android::GetSubscriptions() { return JavaClass(kClass).CallStatic<std::string>("getSubscriptions"); }
void KrIAP_Android::SetNoAd(const std::string& pid, bool noad) { JavaClass(kClass).CallStatic("setNoAd", pid, noad); }
void KrIAP_Android::TestClearNoAd() { JavaClass(kClass).CallStatic("testClearNoAd"); }
