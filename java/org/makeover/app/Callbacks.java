package org.makeover.app;

/** Makes the native callbacks of AndroidJNI, recording each one, on the caller's thread or on a thread of its own. */
public final class Callbacks {
    private Callbacks() {}

    /** Makes the callback now, on this thread; false for a name AndroidJNI does not declare. */
    public static boolean fire(String name, String arg) {
        switch (name) {
            case "ScaleMyView":
                CallLog.record(CallLog.CALLBACK, "AndroidJNI", name, "(Ljava/lang/String;)V", arg);
                AndroidJNI.ScaleMyView(arg);
                return true;
            case "CamaraCallback":
                CallLog.record(CallLog.CALLBACK, "AndroidJNI", name, "()V");
                AndroidJNI.CamaraCallback();
                return true;
            case "isAdColonyAdAvailable":
                CallLog.record(CallLog.CALLBACK, "AndroidJNI", name, "()V");
                AndroidJNI.isAdColonyAdAvailable();
                return true;
            case "AdColonyVideoShown":
                CallLog.record(CallLog.CALLBACK, "AndroidJNI", name, "()V");
                AndroidJNI.AdColonyVideoShown();
                return true;
            case "saveShareCallback":
                CallLog.record(CallLog.CALLBACK, "AndroidJNI", name, "()V");
                AndroidJNI.saveShareCallback();
                return true;
            default:
                return false;
        }
    }

    /**
     * Makes the callback from a fresh thread, as the phone's UI thread would, and waits for that thread, so the
     * callback has been handed to the game when this returns.
     */
    public static boolean fireOffThread(String name, String arg) {
        boolean[] known = new boolean[1];
        Thread t = new Thread(() -> known[0] = fire(name, arg), "java-callback");
        t.start();
        joinQuietly(t);
        return known[0];
    }

    static void joinQuietly(Thread t) {
        boolean interrupted = false;
        while (true) {
            try {
                t.join();
                break;
            } catch (InterruptedException e) {
                interrupted = true;
            }
        }
        if (interrupted) {
            Thread.currentThread().interrupt();
        }
    }
}
