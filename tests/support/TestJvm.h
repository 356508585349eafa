#pragma once
// The Java VM of a test process, with JNI checks on.

#include <jni.h>

#include <string>

namespace test {

// Made on the first call with that call's class path, then the same VM on
// every call: the JDK cannot make a second VM after the first. Null when
// the VM cannot be made.
inline JavaVM* testJvm(const std::string& classPath) {
    static JavaVM* vm = [&] {
        std::string classPathOption = "-Djava.class.path=" + classPath;
        std::string checks = "-Xcheck:jni";
        JavaVMOption options[2];
        options[0].optionString = classPathOption.data();
        options[0].extraInfo = nullptr;
        options[1].optionString = checks.data();
        options[1].extraInfo = nullptr;
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* made = nullptr;
        void* env = nullptr;
        return JNI_CreateJavaVM(&made, &env, &args) == JNI_OK ? made : nullptr;
    }();
    return vm;
}

}  // namespace test
