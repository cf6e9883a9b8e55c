// The JNI host backend in a real Java VM: the game's seven host calls reach a stand-in host
// activity with their arguments intact, the network answer comes back, and every call that
// cannot be made fails with one console line while the VM stays usable.
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/HostCall.h"
#include "engine/core/Console.h"
#include "engine/host/JniHost.h"
#include "engine/runtime/Runtime.h"
#include "support/Driver.h"

using namespace engine;

// Read by AddressSanitizer and LeakSanitizer in the sanitizer build, unused otherwise. The VM
// handles SIGSEGV itself (null checks, stack probes), and what it still holds when the process
// ends is no leak of ours.
extern "C" __attribute__((used)) const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1";
}
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n";
}

namespace {

constexpr const char* kActivityClass = "pellamoor/testhost/AppActivity";

// One VM per process is all JNI allows, so every test shares it. The thread that creates it
// stays attached; it is never destroyed.
JavaVM* testVm() {
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + PELLAMOOR_TEST_CLASSES;
        // -Xcheck:jni has the VM check every JNI call the backend makes (a call with an
        // exception pending, a wrong reference type) and complain on stderr or abort. -Xrs
        // keeps it off the process's shutdown signals; a small serial heap keeps parallel test
        // processes light.
        std::vector<std::string> texts = {classPath, "-Xrs", "-Xmx64m", "-XX:+UseSerialGC",
                                          "-Xcheck:jni"};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) options.push_back({text.data(), nullptr});
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = jint(options.size());
        args.options = options.data();
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        void* env = nullptr;
        return JNI_CreateJavaVM(&created, &env, &args) == JNI_OK ? created : nullptr;
    }();
    return vm;
}

// Passes calls on and keeps what each returned.
class ResultWitness : public HostBackend {
public:
    explicit ResultWitness(std::unique_ptr<HostBackend> inner) : inner_(std::move(inner)) {}
    HostResult call(const HostCallRecord& call) override {
        results.push_back(inner_->call(call));
        return results.back();
    }
    std::vector<HostResult> results;

private:
    std::unique_ptr<HostBackend> inner_;
};

class JniHost : public ::testing::Test {
protected:
    void SetUp() override {
        vm_ = testVm();
        ASSERT_NE(vm_, nullptr) << "the Java VM did not start";
        void* env = nullptr;
        ASSERT_EQ(vm_->GetEnv(&env, JNI_VERSION_1_6), JNI_OK);
        env_ = static_cast<JNIEnv*>(env);
        activity_ = env_->FindClass(kActivityClass);
        ASSERT_NE(activity_, nullptr) << "the stand-in activity was not compiled";
        setCalls(u"");
        setFlag("online", false);
        setFlag("throwing", false);
        useActivity(kActivityClass);
    }
    void TearDown() override {
        if (env_ && activity_) env_->DeleteLocalRef(activity_);
    }

    // Puts a backend for `activityClass` behind the game's host calls.
    void useActivity(const char* activityClass) {
        auto witness =
            std::make_unique<ResultWitness>(std::make_unique<JniHostBackend>(vm_, activityClass));
        witness_ = witness.get();
        driver_.rt().host().setBackend(std::move(witness));
    }

    void setFlag(const char* name, bool value) {
        env_->SetStaticBooleanField(activity_, env_->GetStaticFieldID(activity_, name, "Z"),
                                    value ? JNI_TRUE : JNI_FALSE);
    }
    jfieldID callsField() {
        return env_->GetStaticFieldID(activity_, "calls", "Ljava/lang/String;");
    }
    void setCalls(const std::u16string& text) {
        jstring value =
            env_->NewString(reinterpret_cast<const jchar*>(text.data()), jsize(text.size()));
        env_->SetStaticObjectField(activity_, callsField(), value);
        env_->DeleteLocalRef(value);
    }
    // What reached the activity, read as UTF-16 so that no conversion of ours stands between
    // the text sent and the text compared.
    std::u16string javaCalls() {
        auto value = static_cast<jstring>(env_->GetStaticObjectField(activity_, callsField()));
        const jchar* chars = env_->GetStringChars(value, nullptr);
        std::u16string text(reinterpret_cast<const char16_t*>(chars),
                            size_t(env_->GetStringLength(value)));
        env_->ReleaseStringChars(value, chars);
        env_->DeleteLocalRef(value);
        return text;
    }

    testkit::Driver driver_{testkit::DriverOptions{.android = true}};
    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    jclass activity_ = nullptr;
    ResultWitness* witness_ = nullptr;
};

TEST_F(JniHost, TheSevenCallsArriveAsTheGameMakesThem) {
    // Accents, CJK and a character beyond U+FFFF, which Java holds as a surrogate pair.
    const std::string photo = "/data/ünïcødé/照片/Pellamoor😀.png";
    HostCall::showFullAds();
    HostCall::showAd();
    HostCall::closeAppDialog();
    HostCall::playVideoIndex(14);
    HostCall::toMore();
    HostCall::updateMediaImages(photo);
    HostCall::isNetworkConnected();

    EXPECT_EQ(javaCalls(),
              u"sendMSG_ShowFullADS()\n"
              u"sendMSG_showAd()\n"
              u"sendMSG_ColoseAPPDialog()\n"
              u"sendMSG_PlayVideoIndex(14)\n"
              u"sendMSG_toMore()\n"
              u"sendUpdateMediaImagesMessage(/data/ünïcødé/照片/Pellamoor😀.png)\n"
              u"isNetworkConnected()\n");
    ASSERT_EQ(witness_->results.size(), 7u);
    for (const HostResult& result : witness_->results) EXPECT_TRUE(result.ok);
    EXPECT_TRUE(driver_.console().empty());
}

TEST_F(JniHost, TheNetworkAnswerComesBack) {
    for (bool online : {true, false, true}) {
        setFlag("online", online);
        EXPECT_EQ(HostCall::isNetworkConnected(), std::optional<bool>(online));
    }
    EXPECT_EQ(javaCalls(), u"isNetworkConnected()\nisNetworkConnected()\nisNetworkConnected()\n");
}

struct FailedCall {
    const char* name;
    const char* activityClass;
    const char* className;
    const char* method;
    std::vector<HostArg> args;
    const char* signature;
    bool throwing;
    const char* why;
};

TEST_F(JniHost, ACallThatCannotBeMadeFailsAndTheVmStaysUsable) {
    const FailedCall cases[] = {
        {"a method that throws",
         kActivityClass,
         "AppActivity",
         "sendMSG_PlayVideoIndex",
         {int64_t(3)},
         "(I)V",
         true,
         "threw java.lang.IllegalStateException: the host is closing"},
        {"the network query throws",
         kActivityClass,
         "AppActivity",
         "isNetworkConnected",
         {},
         "()Z",
         true,
         "threw java.lang.IllegalStateException: the host is closing"},
        {"a missing method",
         kActivityClass,
         "AppActivity",
         "sendMSG_noSuchMethod",
         {},
         "",
         false,
         "no static method sendMSG_noSuchMethod()V: java.lang.NoSuchMethodError"},
        {"a wrong signature",
         kActivityClass,
         "AppActivity",
         "sendMSG_PlayVideoIndex",
         {std::string("3")},
         "(Ljava/lang/String;)V",
         false,
         "no static method sendMSG_PlayVideoIndex(Ljava/lang/String;)V: "
         "java.lang.NoSuchMethodError"},
        {"a wrong result type",
         kActivityClass,
         "AppActivity",
         "isNetworkConnected",
         {},
         "()V",
         false,
         "no static method isNetworkConnected()V: java.lang.NoSuchMethodError"},
        {"a missing class",
         "pellamoor/testhost/NoActivity",
         "NoActivity",
         "sendMSG_showAd",
         {},
         "",
         false,
         "class pellamoor/testhost/NoActivity not found: java.lang.NoClassDefFoundError"},
        {"a class other than the activity",
         kActivityClass,
         "OtherActivity",
         "sendMSG_showAd",
         {},
         "",
         false,
         "not the host activity pellamoor/testhost/AppActivity"},
        {"arguments that do not fit",
         kActivityClass,
         "AppActivity",
         "sendMSG_PlayVideoIndex",
         {std::string("3")},
         "(I)V",
         false,
         "arguments do not fit (I)V"},
        {"a type no host call carries",
         kActivityClass,
         "AppActivity",
         "sendMSG_PlayVideoIndex",
         {int64_t(3)},
         "(J)V",
         false,
         "unsupported signature (J)V"},
        {"a number beyond int",
         kActivityClass,
         "AppActivity",
         "sendMSG_PlayVideoIndex",
         {int64_t(1) << 40},
         "(I)V",
         false,
         "argument 1 is out of the int range"},
        {"a path that is not UTF-8",
         kActivityClass,
         "AppActivity",
         "sendUpdateMediaImagesMessage",
         {std::string("/data/\xff.png")},
         "(Ljava/lang/String;)V",
         false,
         "argument 1 is not valid UTF-8"},
    };
    for (const FailedCall& c : cases) {
        SCOPED_TRACE(c.name);
        useActivity(c.activityClass);
        setFlag("throwing", c.throwing);
        driver_.rt().console().clear();
        HostResult result = host().callStaticMethod(c.className, c.method, c.args, c.signature);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.value.isNull());
        const HostCallRecord record{c.className, c.method, c.args, c.signature};
        const std::string start = "[host] cannot call " + describeHostCall(record) + " (";
        ASSERT_EQ(driver_.console().size(), 1u);
        EXPECT_EQ(driver_.console()[0].rfind(start, 0), 0u) << driver_.console()[0];
        EXPECT_NE(driver_.console()[0].find(c.why, start.size()), std::string::npos)
            << driver_.console()[0];
        EXPECT_EQ(javaCalls(), u"");

        // The next good call goes through.
        useActivity(kActivityClass);
        setFlag("throwing", false);
        setFlag("online", true);
        EXPECT_EQ(HostCall::isNetworkConnected(), std::optional<bool>(true));
        EXPECT_EQ(javaCalls(), u"isNetworkConnected()\n");
        EXPECT_FALSE(env_->ExceptionCheck());
        EXPECT_EQ(driver_.console().size(), 1u);
        setCalls(u"");
    }
}

TEST_F(JniHost, AThreadIsAttachedForItsCallOnly) {
    jint afterCall = JNI_OK;
    std::thread worker([&] {
        HostCall::playVideoIndex(7);
        void* env = nullptr;
        afterCall = vm_->GetEnv(&env, JNI_VERSION_1_6);
    });
    worker.join();
    EXPECT_EQ(afterCall, JNI_EDETACHED);

    // The VM's own thread, attached before, stays attached.
    HostCall::playVideoIndex(8);
    void* env = nullptr;
    EXPECT_EQ(vm_->GetEnv(&env, JNI_VERSION_1_6), JNI_OK);

    EXPECT_EQ(javaCalls(), u"sendMSG_PlayVideoIndex(7)\nsendMSG_PlayVideoIndex(8)\n");
    ASSERT_EQ(witness_->results.size(), 2u);
    EXPECT_TRUE(witness_->results[0].ok && witness_->results[1].ok);
}

}  // namespace
