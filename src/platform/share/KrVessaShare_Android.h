/*
 * Names the Java class and declares the one call that reaches it.
 */
#pragma once
// The native OS share class.
#include <string>

class KrVessaShare_Android {
public:
    static constexpr const char* kClass = "com.cocos2d.velmar.template.VessaShare";
    static void ShareViaOS(const std::string& text, const std::string& url, const std::string& imageFilePath);
};
