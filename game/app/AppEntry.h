#pragma once

struct JNIEnv_;

// The native entry hook, called once when the library is loaded: logs one line and makes the GameApp (kept for
// the life of the process). A second call changes nothing.
void makeoverAppEntry(JNIEnv_* env);
