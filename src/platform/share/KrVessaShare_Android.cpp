/*
 * Forwards a share to one static Java method, passing its three strings in order.
 */
#include "platform/share/KrVessaShare_Android.h"

#include "android/JavaClass.h"

void KrVessaShare_Android::ShareViaOS(const std::string& text, const std::string& url, const std::string& imageFilePath) {
    android::JavaClass(kClass).CallStatic("shareViaOS", text, url, imageFilePath);
}
