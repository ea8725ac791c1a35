package org.makeover.app;

import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;

/**
 * The gallery and the share sheet on the desktop: the gallery keeps a numbered copy of each picture in its folder;
 * sharing copies the picture into the shared folder and then reports that sharing is done. Both can be held back
 * until completePending, to play a slow phone.
 */
public final class DesktopGallery {
    private static volatile String galleryFolder = null;
    private static volatile String sharedFolder = null;
    private static volatile boolean deferred = false;
    private static final List<Runnable> pending = new ArrayList<>();
    private static final List<String> galleryFiles = new ArrayList<>();
    private static final List<String> sharedFiles = new ArrayList<>();

    private DesktopGallery() {}

    static void saveToGallery(String name) {
        Path source = DesktopFiles.resolve(name);
        run(() -> {
            Path copy = DesktopFiles.copyNumbered(source, folder(galleryFolder, "Gallery"));
            if (copy != null) {
                synchronized (galleryFiles) {
                    galleryFiles.add(copy.toString());
                }
            }
        });
    }

    static void share(String name) {
        Path source = DesktopFiles.resolve(name);
        run(() -> {
            Path copy = DesktopFiles.copyNumbered(source, folder(sharedFolder, "Shared"));
            if (copy != null) {
                synchronized (sharedFiles) {
                    sharedFiles.add(copy.toString());
                }
                Callbacks.fire("saveShareCallback", null);
            }
        });
    }

    private static Path folder(String chosen, String defaultName) {
        return chosen != null ? Paths.get(chosen) : Paths.get(StoreBridge.writablePath()).resolve(defaultName);
    }

    private static void run(Runnable r) {
        if (deferred) {
            synchronized (pending) {
                pending.add(r);
            }
        } else {
            r.run();
        }
    }

    // ---- desktop scripting ----

    /** Holds the copies back until completePending (true) or makes them at once (false). */
    public static void setDeferred(boolean on) {
        deferred = on;
    }

    /** Makes the held-back copies, in order; returns how many ran. */
    public static int completePending() {
        List<Runnable> todo;
        synchronized (pending) {
            todo = new ArrayList<>(pending);
            pending.clear();
        }
        for (Runnable r : todo) {
            r.run();
        }
        return todo.size();
    }

    /** Folders of the gallery and the shared pictures; null keeps "Gallery" and "Shared" in the writable folder. */
    public static void setFolders(String gallery, String shared) {
        galleryFolder = gallery;
        sharedFolder = shared;
    }

    /** The gallery copies made since the last reset, one path a line. */
    public static String galleryFiles() {
        synchronized (galleryFiles) {
            return String.join("\n", galleryFiles);
        }
    }

    /** The shared copies made since the last reset, one path a line. */
    public static String sharedFiles() {
        synchronized (sharedFiles) {
            return String.join("\n", sharedFiles);
        }
    }

    public static void reset() {
        deferred = false;
        galleryFolder = null;
        sharedFolder = null;
        synchronized (pending) {
            pending.clear();
        }
        synchronized (galleryFiles) {
            galleryFiles.clear();
        }
        synchronized (sharedFiles) {
            sharedFiles.clear();
        }
    }
}
