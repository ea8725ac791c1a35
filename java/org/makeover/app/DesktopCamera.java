package org.makeover.app;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

/**
 * The full-screen camera on the desktop. By default it "takes" a picture at once: it writes the named file (a copy
 * of a chosen picture, or a drawn one) and calls CamaraCallback. It can instead come back without a picture (it
 * stores "BackToPicView" = 1, as the app does), or wait for the test to press the shutter; either way from the
 * caller's thread or from a thread of its own.
 */
public final class DesktopCamera {
    public static final int DELIVER = 0;
    public static final int RETURN_EMPTY = 1;
    public static final int MANUAL = 2;

    private static volatile int mode = DELIVER;
    private static volatile boolean onThread = false;
    private static volatile String source = null;
    private static volatile Path pending = null;
    private static volatile int opened = 0;
    private static volatile byte[] drawnPng = null;

    private DesktopCamera() {}

    static void open(String fileName) {
        ++opened;
        Path target = DesktopFiles.resolve(fileName);
        pending = target;
        switch (mode) {
            case DELIVER:
                run(() -> deliverTo(target));
                break;
            case RETURN_EMPTY:
                run(DesktopCamera::comeBackEmpty);
                break;
            default:
                break;
        }
    }

    private static void run(Runnable r) {
        if (onThread) {
            Thread t = new Thread(r, "camera");
            t.start();
            Callbacks.joinQuietly(t);
        } else {
            r.run();
        }
    }

    private static void deliverTo(Path target) {
        pending = null;
        if (!writePicture(target)) {
            comeBackEmpty();
            return;
        }
        Callbacks.fire("CamaraCallback", null);
    }

    private static void comeBackEmpty() {
        pending = null;
        StoreBridge.setIntegerForKey("BackToPicView", 1);
        StoreBridge.flush();
    }

    private static boolean writePicture(Path target) {
        String chosen = source;
        if (chosen != null) {
            Path from = Paths.get(chosen);
            return DesktopFiles.writeAtomically(target, out -> Files.copy(from, out));
        }
        byte[] png;
        try {
            png = drawnSnapshot();
        } catch (IOException e) {
            return false;
        }
        return DesktopFiles.writeAtomically(target, out -> out.write(png));
    }

    /**
     * A drawn snapshot: a sky-to-rose gradient with a sun, so a person sees that a picture came back. It is always
     * the same picture, so its file is made once and kept: the answer comes within the frame of the press.
     */
    private static byte[] drawnSnapshot() throws IOException {
        byte[] kept = drawnPng;
        if (kept != null) {
            return kept;
        }
        final int w = 384;
        final int h = 512;
        byte[] rgb = new byte[w * h * 3];
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int i = (y * w + x) * 3;
                double t = y / (double) (h - 1);
                int r = (int) (120 + 120 * t);
                int g = (int) (180 - 40 * t);
                int b = (int) (240 - 60 * t);
                int dx = x - w * 3 / 4;
                int dy = y - h / 5;
                if (dx * dx + dy * dy < 40 * 40) {
                    r = 255;
                    g = 220;
                    b = 60;
                }
                rgb[i] = (byte) r;
                rgb[i + 1] = (byte) g;
                rgb[i + 2] = (byte) b;
            }
        }
        ByteArrayOutputStream file = new ByteArrayOutputStream();
        PngWriter.writeRgb(file, w, h, rgb);
        kept = file.toByteArray();
        drawnPng = kept;
        return kept;
    }

    // ---- desktop scripting ----

    /** What the camera does when opened, and whether it answers from a thread of its own. */
    public static void setMode(int newMode, boolean fromThread) {
        mode = newMode;
        onThread = fromThread;
    }

    /** A picture file the camera hands back; null or "" draws one. */
    public static void setSource(String path) {
        source = path == null || path.isEmpty() ? null : path;
    }

    /** Presses the shutter of a waiting camera; false when none waits. */
    public static boolean deliver() {
        Path target = pending;
        if (target == null) {
            return false;
        }
        run(() -> deliverTo(target));
        return true;
    }

    /** Closes a waiting camera without a picture; false when none waits. */
    public static boolean returnEmpty() {
        if (pending == null) {
            return false;
        }
        run(DesktopCamera::comeBackEmpty);
        return true;
    }

    /** How often the camera was opened since the last reset. */
    public static int timesOpened() {
        return opened;
    }

    public static void reset() {
        mode = DELIVER;
        onThread = false;
        source = null;
        pending = null;
        opened = 0;
    }
}
