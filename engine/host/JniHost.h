#pragma once
// The real host: every host call is a static method of the host activity's Java class, called
// through JNI in the Java VM the activity runs in. A call that cannot be made (no such class or
// method, a signature that does not fit, an exception thrown in Java) fails with one console
// line and leaves the VM as usable as before.
#include <jni.h>

#include <string>

#include "engine/host/Host.h"

namespace engine {

class JniHostBackend : public HostBackend {
public:
    // `activityClass` is the activity's class in JNI's slash form ("org/example/AppActivity");
    // calls name it by that or by its simple name ("AppActivity"), as the game does. The class
    // is looked up here: on Android build the backend on the thread SDL runs the program on,
    // whose class loader sees the app's classes. Calls may come from any thread, one at a time.
    // The backend must go before the VM does.
    JniHostBackend(JavaVM* vm, std::string activityClass);
    ~JniHostBackend() override;
    JniHostBackend(const JniHostBackend&) = delete;
    JniHostBackend& operator=(const JniHostBackend&) = delete;

    HostResult call(const HostCallRecord& call) override;

private:
    // Makes the call into `result`; on failure says why and leaves no Java exception pending.
    std::string tryCall(const HostCallRecord& call, HostResult& result);
    jclass activity(JNIEnv* env, std::string& why);

    JavaVM* vm_;
    std::string activityClass_, simpleName_;
    jclass class_ = nullptr;  // a global reference, once found
};

}  // namespace engine
