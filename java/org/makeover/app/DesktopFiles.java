package org.makeover.app;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;

/** File helpers of the desktop stand-in: names resolved in the game's writable folder, atomic writes. */
final class DesktopFiles {
    private DesktopFiles() {}

    /** A bare name is taken inside the writable folder; an absolute path as it is. */
    static Path resolve(String name) {
        Path p = Paths.get(name);
        if (p.isAbsolute()) {
            return p;
        }
        return Paths.get(StoreBridge.writablePath()).resolve(name);
    }

    /** Writes through a temporary file in the same folder, so the game never reads half a picture. */
    interface Writer {
        void write(OutputStream out) throws IOException;
    }

    static boolean writeAtomically(Path target, Writer w) {
        try {
            Path dir = target.toAbsolutePath().getParent();
            Files.createDirectories(dir);
            Path tmp = Files.createTempFile(dir, ".incoming", ".tmp");
            try (OutputStream out = Files.newOutputStream(tmp)) {
                w.write(out);
            }
            Files.move(tmp, target, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
            return true;
        } catch (IOException e) {
            return false;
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
        try {
            Files.createDirectories(folder);
            for (int n = 1;; ++n) {
                Path target = folder.resolve(base + "_" + n + ext);
                if (!Files.exists(target)) {
                    Files.copy(source, target);
                    return target;
                }
            }
        } catch (IOException e) {
            return null;
        }
    }
}
