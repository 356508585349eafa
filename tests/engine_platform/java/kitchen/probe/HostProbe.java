package kitchen.probe;

// Stands in for the host's static methods in the JNI tests.
public final class HostProbe {
    static int pings;
    static String lastText = "";
    static String threadName = "";

    public static void ping() {
        pings++;
        threadName = Thread.currentThread().getName();
    }

    public static void greet(String text, int times, boolean loud, float ratio) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < times; i++) b.append(text);
        lastText = b + (loud ? "!" : "") + ":" + ratio;
    }

    public static float getTotalDuration(String path) {
        return path.length() / 2.0f;
    }

    public static void fail() {
        throw new IllegalStateException("thrown on purpose");
    }

    public static int liveThreads() {
        return Thread.activeCount();
    }

    public static int pings() {
        return pings;
    }

    public static String lastText() {
        return lastText;
    }

    // Implemented by the test, as the bridge's native callbacks are.
    static native void getMoreAppImgPath(String[] paths, String[] links);
    static native void getMoreAppExtras(int[] values);

    public static void sendLists() {
        getMoreAppImgPath(new String[] {"a.png", "b c.png"}, new String[] {"https://x.example/1"});
        getMoreAppExtras(new int[] {3, 5});
    }
}
