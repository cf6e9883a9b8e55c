/*
 * Turns a host call record into a static Java method call and turns each failure into a console
 * line and an empty result. call delegates to tryCall, which refuses what it can without Java,
 * then gets an environment for the current thread, opens a local reference frame, finds the class
 * and method, converts the arguments and calls. An empty reason string means success all the way
 * through. The class is looked up once and kept as a global reference, shared by later calls from
 * whichever thread.
 */
#include "engine/host/JniHost.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Console.h"
#include "engine/host/JniSignature.h"
#include "engine/host/ModifiedUtf8.h"

namespace engine {

namespace {

// The JNI environment of the calling thread, attaching the thread for as long as this lives
// when it is not attached yet. A thread that was attached before stays attached.
class ThreadEnv {
public:
    explicit ThreadEnv(JavaVM* vm) : vm_(vm) {
        void* env = nullptr;
        jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
        // Only JNI_EDETACHED leads to an attach. With another state, such as an unsupported
        // version, env_ stays null, so users must check get() first.
        if (state == JNI_OK) {
            env_ = static_cast<JNIEnv*>(env);
        } else if (state == JNI_EDETACHED) {
#ifdef __ANDROID__
            // The NDK's jni.h types this parameter as JNIEnv**, the JDK's as void**.
            attached_ = vm->AttachCurrentThread(&env_, nullptr) == JNI_OK;
#else
            attached_ = vm->AttachCurrentThread(&env, nullptr) == JNI_OK;
            env_ = static_cast<JNIEnv*>(env);
#endif
            if (!attached_) env_ = nullptr;
        }
    }
    ~ThreadEnv() {
        // attached_ is set only by the object that did the attaching, so a nested ThreadEnv, or
        // one on a Java thread, leaves the thread attached.
        if (attached_) vm_->DetachCurrentThread();
    }
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;

    JNIEnv* get() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// Every local reference made while this lives is released when it goes: a thread that stays
// in native code (the game's main loop) never returns to Java to release them.
class LocalFrame {
public:
    // PushLocalFrame returns 0 on success. On failure it leaves an OutOfMemoryError pending, which
    // has to be cleared before other JNI calls are made.
    explicit LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(16) == 0) {
        if (!pushed_) env->ExceptionClear();
    }
    ~LocalFrame() {
        // A null argument means that no local reference is carried out of the frame. Popping
        // without a successful push would release a frame that belongs to the caller.
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    bool pushed() const { return pushed_; }

private:
    JNIEnv* env_;
    bool pushed_;
};

// Clears the pending exception and tells what it was ("java.lang.NoSuchMethodError: ...").
std::string takeException(JNIEnv* env) {
    // The throwable is fetched before clearing, since clearing forgets it, and cleared before the
    // lookups below, which must not run with an exception pending. The local references made here
    // are left to the caller's LocalFrame.
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = "a Java exception";
    if (!thrown) return text;
    jmethodID toString =
        env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    jobject described = toString ? env->CallObjectMethod(thrown, toString) : nullptr;
    // toString is Java code and can throw as well; that second exception is cleared and the
    // general text is used.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return text;
    }
    if (!described) return text;
    if (const char* chars = env->GetStringUTFChars(static_cast<jstring>(described), nullptr)) {
        // Reading up to the first zero byte gets the whole string, because modified UTF-8 writes
        // an embedded NUL as C0 80.
        text = fromModifiedUtf8(chars);
        env->ReleaseStringUTFChars(static_cast<jstring>(described), chars);
    } else {
        env->ExceptionClear();
    }
    return text;
}

// "org/example/AppActivity" gives "AppActivity"; a name without a slash is returned whole.
std::string simpleNameOf(const std::string& className) {
    size_t slash = className.rfind('/');
    return slash == std::string::npos ? className : className.substr(slash + 1);
}

}  // namespace

// simpleName_ is computed from the member activityClass_, not from the parameter, which has been
// moved from by then; this relies on activityClass_ being declared first. A null vm is accepted,
// and each call then fails with "no Java VM".
JniHostBackend::JniHostBackend(JavaVM* vm, std::string activityClass)
    : vm_(vm), activityClass_(std::move(activityClass)), simpleName_(simpleNameOf(activityClass_)) {
    if (!vm_) return;
    ThreadEnv env(vm_);
    if (!env.get()) return;
    LocalFrame frame(env.get());
    std::string ignored;  // a class missing now is reported by the first call that needs it
    if (frame.pushed()) activity(env.get(), ignored);
}

JniHostBackend::~JniHostBackend() {
    if (!class_) return;
    ThreadEnv env(vm_);
    if (env.get()) env.get()->DeleteGlobalRef(class_);
}

// Returns a fresh result on failure, so ok is false and no partial value gets out.
HostResult JniHostBackend::call(const HostCallRecord& call) {
    HostResult result;
    std::string why = tryCall(call, result);
    if (why.empty()) return result;
    log("[host] cannot call " + describeHostCall(call) + " (" + why + ")");
    return {};
}

// Needs an open LocalFrame, which releases the local reference from FindClass. The global
// reference made from it outlives the frame and is valid on other threads. After a failure class_
// stays null, so the next call tries the lookup again; `why` is written only on failure.
jclass JniHostBackend::activity(JNIEnv* env, std::string& why) {
    if (class_) return class_;
    jclass local = env->FindClass(activityClass_.c_str());
    if (env->ExceptionCheck() || !local) {
        why = "class " + activityClass_ + " not found: " + takeException(env);
        return nullptr;
    }
    class_ = static_cast<jclass>(env->NewGlobalRef(local));
    if (!class_) why = "out of Java memory: " + takeException(env);
    return class_;
}

// An empty return means success, so each failure must return some text. `result` is touched only
// at the very end, after the last check.
std::string JniHostBackend::tryCall(const HostCallRecord& call, HostResult& result) {
    if (!vm_) return "no Java VM";
    if (call.className != simpleName_ && call.className != activityClass_)
        return "not the host activity " + activityClass_;
    // The calls that take and return nothing name no signature; their arguments give it.
    const std::string signatureText =
        call.signature.empty() ? jniSignatureOf(call.args) : call.signature;
    std::optional<JniSignature> signature = parseJniSignature(signatureText);
    if (!signature) return "unsupported signature " + signatureText;
    if (!argumentsFit(*signature, call.args)) return "arguments do not fit " + signatureText;

    // Declared before the frame so that destruction runs in reverse: the frame is popped while the
    // thread is still attached.
    ThreadEnv threadEnv(vm_);
    JNIEnv* env = threadEnv.get();
    if (!env) return "cannot attach this thread to the Java VM";
    LocalFrame frame(env);
    if (!frame.pushed()) return "out of Java memory";

    std::string why;
    jclass activityClass = activity(env, why);
    if (!activityClass) return why;
    jmethodID method =
        env->GetStaticMethodID(activityClass, call.method.c_str(), signatureText.c_str());
    if (env->ExceptionCheck() || !method)
        return "no static method " + call.method + signatureText + ": " + takeException(env);

    std::vector<jvalue> args(call.args.size());
    for (size_t i = 0; i < call.args.size(); ++i) {
        if (const auto* number = std::get_if<int64_t>(&call.args[i])) {
            // Java's int has 32 bits: 3000000000 is refused here, where the cast below would turn
            // it into a different number.
            if (*number < std::numeric_limits<jint>::min() ||
                *number > std::numeric_limits<jint>::max())
                return "argument " + std::to_string(i + 1) + " is out of the int range";
            args[i].i = jint(*number);
            continue;
        }
        std::optional<std::string> text = toModifiedUtf8(std::get<std::string>(call.args[i]));
        if (!text) return "argument " + std::to_string(i + 1) + " is not valid UTF-8";
        // The new string is a local reference, kept alive by the frame until after the call.
        args[i].l = env->NewStringUTF(text->c_str());
        if (env->ExceptionCheck() || !args[i].l) return "out of Java memory: " + takeException(env);
    }

    jboolean answer = JNI_FALSE;
    if (signature->result == JniType::Boolean)
        answer = env->CallStaticBooleanMethodA(activityClass, method, args.data());
    else
        env->CallStaticVoidMethodA(activityClass, method, args.data());
    // Checked before `answer` is used, because the return value means nothing while an exception
    // is pending.
    if (env->ExceptionCheck()) return "threw " + takeException(env);

    result.ok = true;
    if (signature->result == JniType::Boolean) result.value = Value(answer != JNI_FALSE);
    return "";
}

}  // namespace engine
