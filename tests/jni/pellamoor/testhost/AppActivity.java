package pellamoor.testhost;

// Stands in for the host activity: each of its seven methods writes what reached it to `calls`,
// which the test reads back through JNI; `online` is the network answer, and `throwing` makes
// every method throw instead, as a host that is shutting down might.
public class AppActivity {
    public static String calls = "";
    public static boolean online = false;
    public static boolean throwing = false;

    private static void arrived(String call) {
        if (throwing) throw new IllegalStateException("the host is closing");
        calls += call + "\n";
    }

    public static void sendMSG_ShowFullADS() { arrived("sendMSG_ShowFullADS()"); }

    public static void sendMSG_showAd() { arrived("sendMSG_showAd()"); }

    public static void sendMSG_ColoseAPPDialog() { arrived("sendMSG_ColoseAPPDialog()"); }

    public static void sendMSG_PlayVideoIndex(int video) {
        arrived("sendMSG_PlayVideoIndex(" + video + ")");
    }

    public static void sendMSG_toMore() { arrived("sendMSG_toMore()"); }

    public static void sendUpdateMediaImagesMessage(String path) {
        arrived("sendUpdateMediaImagesMessage(" + path + ")");
    }

    public static boolean isNetworkConnected() {
        arrived("isNetworkConnected()");
        return online;
    }
}
