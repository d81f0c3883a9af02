// The call convention's native half: classes by full name, methods checked against their
// signatures, failures raised to the caller, handles released whatever happens.
#include <gtest/gtest.h>

#include "AndroidTestSupport.h"
#include "android/JavaClass.h"
#include "android/Player.h"

using namespace android;
using android_test::StandInTest;

namespace {
constexpr const char* kTest = "com.example.Probe";

class JavaClassTest : public StandInTest {
protected:
    // The base fixture is set up first, then a probe class is added whose methods exist to be
    // called rightly and wrongly. The echo methods return a[0] untouched, so a changed value or
    // kind in the answer can come only from the conversion on the way in or out.
    void SetUp() override {
        StandInTest::SetUp();
        auto& r = ClassRegistry::S();
        r.RegisterStatic(kTest, "echoInt", Method(JavaType::Int, {JavaType::Int}, [](const JavaArgs& a) { return a[0]; }));
        r.RegisterStatic(kTest, "echoLong",
                         Method(JavaType::Long, {JavaType::Long}, [](const JavaArgs& a) { return a[0]; }));
        r.RegisterStatic(kTest, "echoString",
                         Method(JavaType::String, {JavaType::String}, [](const JavaArgs& a) { return a[0]; }));
        r.RegisterStatic(kTest, "mixed",
                         Method(JavaType::Void, {JavaType::Boolean, JavaType::Boolean, JavaType::Int, JavaType::String},
                                [](const JavaArgs&) { return JavaValue(); }));
        // The lambda names its return type because a body that only throws would otherwise deduce
        // void instead of JavaValue.
        r.RegisterStatic(kTest, "boom", Method(JavaType::Void, {}, [](const JavaArgs&) -> JavaValue {
                             throw std::runtime_error("native side fell over");
                         }));
        // Declared Int but answering with text: the signature matches, so the call gets as far as
        // the native side and the mismatch shows only in the answer.
        r.RegisterStatic(kTest, "liar", Method(JavaType::Int, {}, [](const JavaArgs&) { return JavaValue(std::string("7")); }));
    }
};

// Runs the call and hands back the kind of the JavaException it raised; an exception of another
// type passes through and fails the test. When nothing is thrown, the recorded failure is what
// counts: the Native returned after it merely satisfies the return type, and would match a case
// that expects Native.
JavaException::Kind KindOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const JavaException& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no JavaException";
    return JavaException::Kind::Native;
}
}  // namespace

TEST_F(JavaClassTest, TypedCallsPassValuesAndResultsThrough) {
    JavaClass c(kTest);
    EXPECT_EQ(c.CallStatic<int32_t>("echoInt", 41), 41);
    // 1 << 40 does not fit in 32 bits, so a Long cut down to an int anywhere on the way would
    // change the answer.
    EXPECT_EQ(c.CallStatic<int64_t>("echoLong", int64_t{1} << 40), int64_t{1} << 40);
    EXPECT_EQ(c.CallStatic<std::string>("echoString", "hi"), "hi");
    // A null passes where a String is declared and comes back as empty text.
    EXPECT_EQ(c.CallStatic<std::string>("echoString", nullptr), "");
    // An empty optional is the second way to pass a null String, beside a plain nullptr, and must
    // give the same empty text.
    EXPECT_EQ(c.CallStatic<std::string>("echoString", std::optional<std::string>()), "");
}

TEST_F(JavaClassTest, FailuresRaiseTheirKindToTheCaller) {
    using K = JavaException::Kind;
    struct Case {
        const char* what;
        std::function<void()> call;
        K kind;
    };
    // The cases split at the signature. A wrong count, order, argument kind or result kind means
    // no such method, and an int is not widened to a long: 5 fails for echoLong where int64_t{5}
    // would match. Native is for failures after the signature has matched, as with boom and liar.
    const Case cases[] = {
        {"unknown class", [] { JavaClass c("com.example.Missing"); }, K::ClassNotFound},
        {"unknown method", [] { JavaClass(kTest).CallStatic("nothere"); }, K::NoSuchMethod},
        {"int passed where long declared", [] { JavaClass(kTest).CallStatic<int64_t>("echoLong", 5); }, K::NoSuchMethod},
        {"long passed where int declared", [] { JavaClass(kTest).CallStatic<int32_t>("echoInt", int64_t{5}); }, K::NoSuchMethod},
        {"result asked as another kind", [] { JavaClass(kTest).CallStatic<bool>("echoInt", 5); }, K::NoSuchMethod},
        {"void call of a typed method", [] { JavaClass(kTest).CallStatic("echoInt", 5); }, K::NoSuchMethod},
        {"too few arguments", [] { JavaClass(kTest).CallStatic("mixed", true, false, 1); }, K::NoSuchMethod},
        {"arguments out of order", [] { JavaClass(kTest).CallStatic("mixed", true, false, "t", 1); }, K::NoSuchMethod},
        {"null where int declared", [] { JavaClass(kTest).CallStatic<int32_t>("echoInt", nullptr); }, K::NoSuchMethod},
        {"exception inside the method", [] { JavaClass(kTest).CallStatic("boom"); }, K::Native},
        {"answer of the wrong kind", [] { JavaClass(kTest).CallStatic<int32_t>("liar"); }, K::Native},
    };
    for (auto& c : cases) {
        EXPECT_EQ(KindOf(c.call), c.kind) << c.what;
        // Checked inside the loop so that a leaked handle is charged to the case that left it. It
        // covers a constructor that throws as well as calls that fail before, during and after the
        // method runs.
        EXPECT_EQ(ClassRegistry::S().openHandles(), 0) << c.what << ": handle left open";
    }
}

TEST_F(JavaClassTest, CallLogKeepsArgumentsInOrderWithTheirKinds) {
    JavaClass(kTest).CallStatic("mixed", true, false, 3, std::string("tok"));
    auto calls = ClassRegistry::S().CallsTo(kTest, "mixed");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (JavaArgs{true, false, int32_t{3}, std::string("tok")}));
    // A call that fails its signature never reached the native side.
    EXPECT_THROW(JavaClass(kTest).CallStatic("mixed", 1, false, 3, "x"), JavaException);
    // The first argument was the int 1 where a Boolean is declared, so the count still stands at
    // the one good call made above.
    EXPECT_EQ(ClassRegistry::S().CallsTo(kTest, "mixed").size(), 1u);
}

TEST_F(JavaClassTest, ReplacedMethodAnswersFromThenOnAndResetRestoresTheSimulator) {
    const char* pnjni = "com.cocos2d.velmar.template.PnJni";
    // PnJni is already registered by the simulator; registering the same method name again puts
    // this answer in front of the simulator's.
    ClassRegistry::S().RegisterStatic(pnjni, "getCountryCode",
                                      Method(JavaType::String, {}, [](const JavaArgs&) { return JavaValue(std::string("CN")); }));
    EXPECT_EQ(JavaClass(pnjni).CallStatic<std::string>("getCountryCode"), "CN");
    // The reset must do two things: forget the probe class that SetUp added, and bring back the
    // simulator's own getCountryCode. The last check relies on the simulator answering something
    // other than CN.
    ClassRegistry::S().ResetForTests();
    EXPECT_FALSE(ClassRegistry::S().HasClass(kTest));
    EXPECT_NE(JavaClass(pnjni).CallStatic<std::string>("getCountryCode"), "CN");
}

TEST_F(JavaClassTest, CurrentActivityIsReachedThroughThePlayerClass) {
    JavaObject activity = JavaClass(kPlayerClass).GetStatic<JavaObject>("currentActivity");
    EXPECT_FALSE(activity.isNull());
    // In the simulator the effect of the back key waits for a frame, and this test runs none, so
    // the application is not ended here.
    EXPECT_NO_THROW(activity.Call("onBackPressed"));
    // Instance calls and static fields are held to their declared kinds just as static calls are:
    // a void method asked for a bool throws, and so does an object field read as an int.
    EXPECT_THROW(activity.Call<bool>("onBackPressed"), JavaException);
    EXPECT_THROW(JavaClass(kPlayerClass).GetStatic<int32_t>("currentActivity"), JavaException);
    // A call on a null object must raise the same exception type that callers already catch.
    EXPECT_THROW(JavaObject(JavaObjectRef{}).Call("onBackPressed"), JavaException);
}
