// Text assets built into the application, served from the folder "Resources" of the streaming assets.
#include <gtest/gtest.h>

#include "engine/storage/Resources.h"
#include "engine/storage/TextAsset.h"
#include "foundation/storage/BundleFolder.h"

namespace {

using bundletest::TextOf;
using bundletest::WriteText;
using engine::Resources;
using engine::TextAsset;

// Takes the assets folder from BundleFolder. The tests write plain files below it and load them
// back.
struct ResourcesTest : bundletest::BundleFolder {};

TEST_F(ResourcesTest, FindsATextByPathWithoutItsExtension) {
    EXPECT_EQ(Resources::folder(), (assets / "Resources").string());
    // The literal is in two parts because a hex escape takes in all hex digits that follow, and
    // the a after \xBF is one.
    WriteText(assets / "Resources/lists/names.txt", "\xEF\xBB\xBF" "a,b");
    WriteText(assets / "Resources/plain", "no extension");
    WriteText(assets / "Resources/upper.JSON", "{}");
    auto names = Resources::Load<TextAsset>("lists/names");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->name(), "names");
    EXPECT_EQ(names->text(), "a,b");  // without the byte-order mark
    EXPECT_EQ(TextOf(Resources::Load<TextAsset>("plain")), "no extension");
    // Found although the file's extension is in capitals.
    EXPECT_EQ(TextOf(Resources::Load<TextAsset>("upper")), "{}");
}

TEST_F(ResourcesTest, MissingKindsAndPathsOutsideTheFolderFindNothing) {
    WriteText(assets / "Resources/picture.png", "not text");
    WriteText(assets / "Resources/names.txt", "x");
    WriteText(assets / "secret.txt", "outside");
    // picture exists but is no text, names.txt exists but is asked for with its extension, and
    // ../secret points at a real text outside the folder. Each must give null, just like a path
    // with no file.
    for (const char* path : {"picture", "missing", "names.txt", "", "../secret", "/etc/hostname", "lists/none"})
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
}

}  // namespace
