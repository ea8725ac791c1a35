package org.makeover.app;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.channels.Channels;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;

/** File helpers of the desktop stand-in: names resolved in the game's writable folder, atomic writes. */
final class DesktopFiles {
    private DesktopFiles() {}

    /**
     * Temporaries are ".incoming-PID-N.tmp": the engine's start-up clean-up removes those of writers that no longer
     * run, and leaves a running writer's alone.
     */
    static final String TEMP_PREFIX = ".incoming-";
    static final String TEMP_SUFFIX = ".tmp";

    /** A bare name is taken inside the writable folder; an absolute path as it is. */
    static Path resolve(String name) {
        Path p = Paths.get(name);
        if (p.isAbsolute()) {
            return p;
        }
        return Paths.get(StoreBridge.writablePath()).resolve(name);
    }

    interface Writer {
        void write(OutputStream out) throws IOException;
    }

    /**
     * Writes through a temporary file in the same folder, synced, then renamed into place and the folder synced, as
     * the engine writes its files: the game never reads half a picture, and a kill leaves the old file or the new
     * one. On any failure the temporary is removed and the target is left as it was.
     */
    static boolean writeAtomically(Path target, Writer w) {
        Path tmp = null;
        try {
            Path dir = target.toAbsolutePath().getParent();
            Files.createDirectories(dir);
            tmp = Files.createTempFile(dir, TEMP_PREFIX + ProcessHandle.current().pid() + "-", TEMP_SUFFIX);
            try (FileChannel channel = FileChannel.open(tmp, StandardOpenOption.WRITE);
                    OutputStream out = Channels.newOutputStream(channel)) {
                w.write(out);
                channel.force(true);
            }
            Files.move(tmp, target, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
            tmp = null;
            syncFolder(dir);
            return true;
        } catch (IOException e) {
            return false;
        } finally {
            if (tmp != null) {
                try {
                    Files.deleteIfExists(tmp);
                } catch (IOException e) {
                    // Nothing more to do here; the next start's clean-up takes it.
                }
            }
        }
    }

    /** Makes the rename itself survive a power cut. */
    private static void syncFolder(Path dir) {
        try (FileChannel channel = FileChannel.open(dir, StandardOpenOption.READ)) {
            channel.force(true);
        } catch (IOException e) {
            // A file system that cannot sync a folder still has the renamed file.
        }
    }

    /** Copies a file into a folder under the first free name "base_N.ext" (N from 1); null when it cannot. */
    static Path copyNumbered(Path source, Path folder) {
        if (!Files.isRegularFile(source)) {
            return null;
        }
        String file = source.getFileName().toString();
        int dot = file.lastIndexOf('.');
        String base = dot > 0 ? file.substring(0, dot) : file;
        String ext = dot > 0 ? file.substring(dot) : "";
        for (int n = 1;; ++n) {
            Path target = folder.resolve(base + "_" + n + ext);
            if (!Files.exists(target, LinkOption.NOFOLLOW_LINKS)) {
                return writeAtomically(target, out -> Files.copy(source, out)) ? target : null;
            }
        }
    }
}
