package org.makeover.app;

import java.util.ArrayDeque;
import java.util.Iterator;

/**
 * Every call that reaches the Java side, in order, so that the host and the tests can read back what the game
 * asked for. Entries are read as text: one record a line, fields split by U+001F, arguments by U+001E.
 */
public final class CallLog {
    /** Kinds of entries. */
    public static final String STATIC = "static";
    public static final String INSTANCE = "instance";
    public static final String CALLBACK = "callback";

    // A long desktop session calls hideMore every frame; keep the latest entries only.
    private static final int MAX_ENTRIES = 200_000;
    private static final char FIELD = '\u001f';
    private static final char ARG = '\u001e';

    private static final class Entry {
        final long seq;
        final String text;

        Entry(long seq, String text) {
            this.seq = seq;
            this.text = text;
        }
    }

    private static final ArrayDeque<Entry> entries = new ArrayDeque<>();
    private static long nextSeq = 1;

    private CallLog() {}

    /** The engine's frame counter, supplied by the native side. */
    private static native long frame();

    private static long currentFrame() {
        try {
            return frame();
        } catch (UnsatisfiedLinkError e) {
            // The jar used without the game's runtime: there are no frames to tell.
            return -1;
        }
    }

    /** Records one call made on the Java side (or a callback it makes into the game). */
    public static synchronized void record(String kind, String cls, String method, String signature, String... args) {
        long seq = nextSeq++;
        StringBuilder b = new StringBuilder(64);
        b.append(seq).append(FIELD).append(currentFrame()).append(FIELD).append(kind).append(FIELD)
                .append(cls).append(FIELD).append(method).append(FIELD).append(signature).append(FIELD);
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) {
                b.append(ARG);
            }
            b.append(args[i] == null ? "\u0000null" : args[i]);
        }
        b.append(FIELD).append(args.length);
        entries.addLast(new Entry(seq, b.toString()));
        if (entries.size() > MAX_ENTRIES) {
            entries.removeFirst();
        }
    }

    /** The entries whose sequence number is above seq, one a line. */
    public static synchronized String since(long seq) {
        // Newest first until the reader's position, so a reader polling every frame pays for what is new only.
        ArrayDeque<String> fresh = new ArrayDeque<>();
        Iterator<Entry> it = entries.descendingIterator();
        while (it.hasNext()) {
            Entry e = it.next();
            if (e.seq <= seq) {
                break;
            }
            fresh.addFirst(e.text);
        }
        StringBuilder b = new StringBuilder();
        for (String t : fresh) {
            b.append(t).append('\n');
        }
        return b.toString();
    }

    /** The sequence number of the latest entry (0 before any). */
    public static synchronized long lastSeq() {
        return nextSeq - 1;
    }

    /** Forgets every entry; sequence numbers go on. */
    public static synchronized void clear() {
        entries.clear();
    }
}
