#include "platform/facebook/KrFacebook.h"

#include "platform/facebook/KrFacebook_Android.h"

void KrFacebook::LogEvent(const std::string& eventId, const std::string& paramsJson) {
    KrFacebook_Android::LogEvent(eventId, paramsJson);
}

bool KrFacebook::ISFacebookSupported() { return KrFacebook_Android::ISFacebookSupported(); }
