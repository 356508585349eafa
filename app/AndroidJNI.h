#pragma once
// The native side of the host's bridge class AndroidJNI (in the host
// package, a build setting), and the library's entry routine.
//
// JNI_OnLoad (declared by jni.h) is the entry routine: it logs one line under
// the tag "main", hands the VM to the engine's JNI helper, keeps the host's
// class loader (that of AndroidJNI) for lookups from any thread, registers the
// natives below on AndroidJNI and creates the application object, which a
// process-wide owner keeps until the entry routine runs again.
//
// Natives (all static on AndroidJNI): PauseView(), ResumeView(),
// FullAdClosedCallback(boolean), getMoreAppImgPath(String[], String[]),
// getMoreAppBtnImgPath(String[], String[]), getMoreAppExtras(int[]),
// ScaleMyView(String). Each copies its arguments out of Java and hands the
// work to the game thread (see HostCallbacks).

#include <jni.h>

// Registers the natives on the host's AndroidJNI class; false, with no Java
// exception left pending, when the class is missing.
bool registerAndroidJNINatives(JNIEnv* env);
