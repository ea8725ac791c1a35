// The Java side on the desktop behaves as a person expects: the camera writes a picture and calls back (or comes
// back empty, or waits for the shutter), the gallery keeps numbered copies, sharing copies and reports back.
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "BridgeFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniHelper.h"
#include "game/bridge/demoClass.h"

namespace {

using harness::JavaSide;
namespace fs = std::filesystem;

// Binary mode keeps line endings as they are, so files compare byte for byte. A file that cannot
// be opened reads as an empty string, so tests that care whether it is there ask fs::exists.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Opening replaces what the file held before, and the stream closes on return, so the bytes are in
// place before the next bridge call reads them.
void writeAll(const fs::path& p, const std::string& data) {
    std::ofstream out(p, std::ios::binary);
    out << data;
}

// Width and height from a PNG's header; (0, 0) when it is not a PNG.
std::pair<int, int> pngSize(const std::string& data) {
    // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length and its type at
    // offset 12. Width and height follow at 16 and 20, so 24 bytes are the least that can be read.
    if (data.size() < 24 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || data.compare(12, 4, "IHDR") != 0) {
        return {0, 0};
    }
    // PNG numbers are big-endian. Each byte goes through unsigned char, or one of 128 and above
    // could turn negative and spoil the higher bits: a width of 384 is stored as 0, 0, 1, 128,
    // which gives 256 + 128.
    auto be = [&](std::size_t at) {
        return int((unsigned char)data[at]) << 24 | int((unsigned char)data[at + 1]) << 16 |
            int((unsigned char)data[at + 2]) << 8 | int((unsigned char)data[at + 3]);
    };
    return {be(16), be(20)};
}

// Names in a folder that the Java side's writes use for their temporaries.
std::vector<std::string> javaTemporaries(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(".incoming", 0) == 0) out.push_back(name);
    }
    return out;
}

// What happened to the names in one folder, as the kernel reports it.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~FolderWatch() { ::close(fd_); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    struct Event {
        uint32_t mask;
        std::string name;
    };
    std::vector<Event> events() const {
        std::vector<Event> out;
        alignas(inotify_event) char buf[1 << 16];
        for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                out.push_back({e->mask, e->len ? std::string(e->name) : std::string()});
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return out;
    }

private:
    int fd_;
};

class Desktop : public BridgeTest {
protected:
    fs::path writable() const { return fs::path(h.writablePath()); }
    // Reads 0 while nothing has been stored, which is how the tests below tell that the callback
    // has not run yet.
    int photoTake() const { return engine::KeyValueStore::getInstance().getIntegerForKey("Photo_Take"); }
};

TEST_F(Desktop, CameraWritesAPictureThenCallsBack) {
    demoClass::OpenGallerySingle("Camera_Screen_Full_main.png");
    const fs::path picture = writable() / "Camera_Screen_Full_main.png";
    // An ASSERT, because the size check would otherwise report (0, 0) and hide the fact that there
    // is no file.
    ASSERT_TRUE(fs::exists(picture));
    EXPECT_EQ(pngSize(readAll(picture)), std::make_pair(384, 512));
    EXPECT_EQ(photoTake(), 1);
    EXPECT_EQ(JavaSide::cameraOpened(), 1);
    // No half-written temporary file is left beside it.
    for (const auto& e : fs::directory_iterator(writable())) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

// A picture that cannot be put in place leaves the folder as it was, without a temporary, and the camera comes back
// without a picture.
TEST_F(Desktop, ACameraPictureThatCannotBePutInPlaceLeavesNoTemporary) {
    struct Case {
        const char* name;
        void (*prepare)(const fs::path& writable);
    };
    const Case cases[] = {
        {"the name is taken by a folder",
         [](const fs::path& w) { fs::create_directories(w / "Camera_Screen_Full_main.png" / "inside"); }},
        {"the chosen picture cannot be read", [](const fs::path& w) { JavaSide::setCameraSource(w / "gone.png"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::KeyValueStore::getInstance().setIntegerForKey("BackToPicView", 0);
        c.prepare(writable());
        demoClass::OpenGallerySingle("Camera_Screen_Full_main.png");
        EXPECT_EQ(engine::KeyValueStore::getInstance().getIntegerForKey("BackToPicView"), 1);
        EXPECT_EQ(photoTake(), 0);
        EXPECT_EQ(javaTemporaries(writable()), std::vector<std::string>{});
        fs::remove_all(writable() / "Camera_Screen_Full_main.png");
        JavaSide::setCameraSource("");
    }
}

TEST_F(Desktop, CameraHandsBackAChosenPicture) {
    const fs::path source = writable() / "holiday.png";
    // The content is no valid image on purpose: it can arrive unchanged only if the camera copies
    // the bytes without decoding them.
    writeAll(source, "not really a picture, but bytes to copy");
    JavaSide::setCameraSource(source.string());
    demoClass::OpenGallerySingle("Camera_Screen_Full_main.png");
    EXPECT_EQ(readAll(writable() / "Camera_Screen_Full_main.png"), readAll(source));
    EXPECT_EQ(photoTake(), 1);
}

TEST_F(Desktop, CameraClosedWithoutAPictureTellsThePhotoBooth) {
    // Coming back empty takes another way than a picture does: the Java side sets BackToPicView
    // itself and makes no native callback.
    JavaSide::setCamera(JavaSide::Camera::RETURN_EMPTY);
    demoClass::OpenGallerySingle("Camera_Screen_Full_main.png");
    EXPECT_FALSE(fs::exists(writable() / "Camera_Screen_Full_main.png"));
    EXPECT_EQ(engine::KeyValueStore::getInstance().getIntegerForKey("BackToPicView"), 1);
    // Looks for writes and not for the value, so even storing an unchanged Photo_Take would be
    // noticed.
    EXPECT_TRUE(writesOf("Photo_Take").empty());
    EXPECT_TRUE(JavaSide::callsTo("CamaraCallback").empty());
}

TEST_F(Desktop, CameraWaitsForTheShutter) {
    JavaSide::setCamera(JavaSide::Camera::MANUAL);
    EXPECT_FALSE(JavaSide::pressShutter());  // not open yet
    demoClass::OpenGallerySingle("Camera_Screen_Full_main.png");
    // Several frames pass to show that the open camera waits for the shutter and does not deliver
    // after a while.
    h.frames(10);
    EXPECT_FALSE(fs::exists(writable() / "Camera_Screen_Full_main.png"));
    EXPECT_EQ(photoTake(), 0);

    ASSERT_TRUE(JavaSide::pressShutter());
    EXPECT_TRUE(fs::exists(writable() / "Camera_Screen_Full_main.png"));
    EXPECT_EQ(photoTake(), 1);
    EXPECT_FALSE(JavaSide::pressShutter());  // one picture per opening

    // The picture ended the first opening, so the camera has to be opened again before it can be
    // closed empty.
    demoClass::OpenGallerySingle("Camera_Screen_Full_main.png");
    ASSERT_TRUE(JavaSide::closeCameraEmpty());
    EXPECT_EQ(engine::KeyValueStore::getInstance().getIntegerForKey("BackToPicView"), 1);
}

TEST_F(Desktop, CameraOnItsOwnThreadIsSeenAtTheNextFrame) {
    // The second argument moves the camera to a thread of its own. The file is there when the call
    // returns, but the flag goes through the engine's thread and so needs a frame.
    JavaSide::setCamera(JavaSide::Camera::DELIVER, true);
    demoClass::OpenGallerySingle("Camera_Screen_Full_main.png");
    EXPECT_TRUE(fs::exists(writable() / "Camera_Screen_Full_main.png"));
    EXPECT_EQ(photoTake(), 0);
    h.frames(1);
    EXPECT_EQ(photoTake(), 1);

    // Coming back empty from that thread writes the store through the engine's thread as well.
    JavaSide::setCamera(JavaSide::Camera::RETURN_EMPTY, true);
    demoClass::OpenGallerySingle("Camera_Screen_Full_main.png");
    // Still 0 until a frame has run, although the camera has already closed.
    EXPECT_EQ(engine::KeyValueStore::getInstance().getIntegerForKey("BackToPicView"), 0);
    h.frames(1);
    EXPECT_EQ(engine::KeyValueStore::getInstance().getIntegerForKey("BackToPicView"), 1);
}

TEST_F(Desktop, GalleryKeepsANumberedCopyOfEachSave) {
    writeAll(writable() / "Image_Save.png", "first");
    demoClass::saveToGallry("Image_Save.png");
    // The same name is saved again with new content, so a gallery that overwrote its copy would
    // lose "first".
    writeAll(writable() / "Image_Save.png", "second");
    demoClass::saveToGallry("Image_Save.png");
    EXPECT_EQ(readAll(writable() / "Gallery" / "Image_Save_1.png"), "first");
    EXPECT_EQ(readAll(writable() / "Gallery" / "Image_Save_2.png"), "second");
    EXPECT_EQ(JavaSide::galleryFiles().size(), 2u);

    // A file that is not there is not copied, and nothing breaks.
    demoClass::saveToGallry("Missing.png");
    // The count stays at two, so the failed save leaves no empty copy behind.
    EXPECT_EQ(JavaSide::galleryFiles().size(), 2u);
    EXPECT_TRUE(logWith("threw").empty());
}

// The gallery's and the share sheet's copies appear under their names only whole, by a rename of a temporary that
// names its writer, so a kill while copying never leaves a torn picture there.
TEST_F(Desktop, CopiesAppearOnlyWholeByARename) {
    struct Case {
        const char* folder;
        void (*copy)();
    };
    const Case cases[] = {
        {"Gallery", [] { demoClass::saveToGallry("Image_Save.png"); }},
        {"Shared", [] { demoClass::Open_Share_Sheet(); }},
    };
    writeAll(writable() / "Image_Save.png", "a whole picture");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const fs::path folder = writable() / c.folder;
        fs::create_directories(folder);
        const FolderWatch watch(folder);
        c.copy();
        std::vector<uint32_t> onCopy;
        std::string temporary;
        for (const FolderWatch::Event& e : watch.events()) {
            if (e.name == "Image_Save_1.png") onCopy.push_back(e.mask & ~IN_ISDIR);
            if ((e.mask & IN_CREATE) && e.name != "Image_Save_1.png") temporary = e.name;
        }
        EXPECT_EQ(onCopy, std::vector<uint32_t>{IN_MOVED_TO}) << "never created, written or closed in place";
        EXPECT_EQ(readAll(folder / "Image_Save_1.png"), "a whole picture");
        const std::string writer = ".incoming-" + std::to_string(::getpid()) + "-";
        EXPECT_EQ(temporary.rfind(writer, 0), 0u) << temporary;
        EXPECT_TRUE(temporary.ends_with(".tmp")) << temporary;
        EXPECT_EQ(javaTemporaries(folder), std::vector<std::string>{});
    }
}

TEST_F(Desktop, DeferredGalleryCopiesWhatTheFileHoldsWhenItRuns) {
    // Deferred, a save is merely noted, and the file is read when completeGallery runs. The copy
    // therefore holds "framed", not the "capture" that was there when the save was asked for.
    JavaSide::setGalleryDeferred(true);
    writeAll(writable() / "Image_Save.png", "capture");
    demoClass::saveToGallry("Image_Save.png");
    EXPECT_TRUE(JavaSide::galleryFiles().empty());
    writeAll(writable() / "Image_Save.png", "framed");  // the photo booth overwrites the file meanwhile
    // The result is the number of saves carried out, here the one that was waiting.
    EXPECT_EQ(JavaSide::completeGallery(), 1);
    EXPECT_EQ(readAll(writable() / "Gallery" / "Image_Save_1.png"), "framed");
}

TEST_F(Desktop, SharingCopiesThePictureAndReportsBack) {
    writeAll(writable() / "Image_Save.png", "dressed up");
    demoClass::Open_Share_Sheet();
    EXPECT_EQ(readAll(writable() / "Shared" / "Image_Save_1.png"), "dressed up");
    EXPECT_EQ(engine::LogRecord::count("Sharing Done"), 1);
    EXPECT_EQ(JavaSide::callsTo("saveShareCallback").size(), 1u);

    // Nothing to share: no report.
    fs::remove(writable() / "Image_Save.png");
    demoClass::Open_Share_Sheet();
    EXPECT_EQ(engine::LogRecord::count("Sharing Done"), 1);
}

// Writes killed before their rename leave temporaries of the engine's and of the Java side's kind, in the writable
// folder and in the Java side's folders inside it; the next start removes them all, but not those of a writer that
// still runs, nor anything else.
TEST_F(Desktop, TheNextStartRemovesTheTemporariesOfBothSides) {
    const fs::path folder = writable() / "next-start";
    // 2147483646 is above the kernel's largest pid: no process has it.
    const std::vector<fs::path> left = {
        folder / "Camera_Screen_Full_main.png.tmp-2147483646-0",
        folder / ".incoming-2147483646-4811590273.tmp",
        folder / ".incoming7150378266.tmp",  // written before the Java side named its pid
        folder / "Gallery" / ".incoming-2147483646-12.tmp",
        folder / "Shared" / "Image_Save.png.tmp-2147483646-3",
    };
    const std::vector<fs::path> kept = {
        folder / (".incoming-" + std::to_string(::getppid()) + "-5.tmp"),
        folder / "Gallery" / "Image_Save_1.png",
        folder / "incoming.tmp",
        folder / ".incoming-x-1.tmp",
    };
    fs::create_directories(folder / "Gallery");
    fs::create_directories(folder / "Shared");
    for (const auto& list : {left, kept}) {
        for (const fs::path& p : list) writeAll(p, "half");
    }
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(folder.string());
    files.getWritablePath();
    files.setWritablePath(h.writablePath());
    for (const fs::path& p : left) EXPECT_FALSE(fs::exists(p)) << p;
    for (const fs::path& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
    EXPECT_EQ(logWith("removed 5 temporary file(s)").size(), 1u);
}

TEST_F(Desktop, ALoadedBannerSqueezesTheScene) {
    engine::KeyValueStore::getInstance().setBoolForKey("Ad_Gravity_Bottom", true);
    engine::Scene* scene = runScene();
    // Sets the text that the Java side sends once a banner is shown. Show_Banner thus leads back
    // into ScaleMyView with "89", and the scene ends at 0.9 after the same 31 frames as a direct
    // callback.
    JavaSide::setBannerSqueeze("89");
    demoClass::Show_Banner();
    h.frames(31);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.9f);
}

TEST_F(Desktop, TheStoreIsOneStoreForBothSides) {
    using engine::JniHelper;
    // Values go in from the native side and are read through Java first, then the other way round,
    // so two separate stores that were merely alike could not pass.
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.setIntegerForKey("Photo_Take", 3);
    store.setBoolForKey("Gallary_Open", true);
    store.setStringForKey("Note", "Grüße");
    EXPECT_EQ(JniHelper::callStaticIntMethod("StoreBridge", "getIntegerForKey", "(Ljava/lang/String;)I", "Photo_Take"),
              3);
    EXPECT_TRUE(
        JniHelper::callStaticBooleanMethod("StoreBridge", "getBoolForKey", "(Ljava/lang/String;)Z", "Gallary_Open"));
    EXPECT_EQ(JniHelper::callStaticStringMethod("StoreBridge", "getStringForKey",
                                                "(Ljava/lang/String;)Ljava/lang/String;", "Note"),
              "Grüße");
    // A key of another type reads as the default, as in the game.
    EXPECT_EQ(JniHelper::callStaticIntMethod("StoreBridge", "getIntegerForKey", "(Ljava/lang/String;)I", "Note"), 0);

    // Emptied here so that the single flush counted at the end is the one made through
    // StoreBridge.
    store.clearWrites();
    JniHelper::callStaticVoidMethod("StoreBridge", "setIntegerForKey", "(Ljava/lang/String;I)V", "BackToPicView", 1);
    JniHelper::callStaticVoidMethod("StoreBridge", "setFloatForKey", "(Ljava/lang/String;F)V", "Scale_Ratio", 0.5f);
    JniHelper::callStaticVoidMethod("StoreBridge", "setBoolForKey", "(Ljava/lang/String;Z)V", "Gallary_Open", false);
    JniHelper::callStaticVoidMethod("StoreBridge", "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V", "Note",
                                    "done");
    JniHelper::callStaticVoidMethod("StoreBridge", "flush", "()V");
    EXPECT_EQ(store.getIntegerForKey("BackToPicView"), 1);
    EXPECT_FLOAT_EQ(store.getFloatForKey("Scale_Ratio"), 0.5f);
    EXPECT_FALSE(store.getBoolForKey("Gallary_Open"));
    EXPECT_EQ(store.getStringForKey("Note"), "done");
    EXPECT_EQ(flushes(), 1);
    EXPECT_EQ(JniHelper::callStaticStringMethod("StoreBridge", "writablePath", "()Ljava/lang/String;"),
              h.writablePath());
}

TEST_F(Desktop, DeviceLanguageIsWhatTheTestSets) {
    const char* sig = "()Ljava/lang/String;";
    // Read before anything is set, so this also pins "en" as the language a fresh Java side
    // reports.
    EXPECT_EQ(engine::JniHelper::callStaticStringMethod("PlatformUtils", "getCurrentLanguage", sig), "en");
    JavaSide::setDeviceLanguage("he");
    EXPECT_EQ(engine::JniHelper::callStaticStringMethod("PlatformUtils", "getCurrentLanguage", sig), "he");
    // A Java side that cannot tell gives "".
    JavaSide::useVariant("PlatformUtils", "throwing");
    // An exception in Java and, below, a class without the method give the same empty text, so
    // callers have one failure result to handle.
    EXPECT_EQ(engine::JniHelper::callStaticStringMethod("PlatformUtils", "getCurrentLanguage", sig), "");
    JavaSide::useVariant("PlatformUtils", "bare");
    EXPECT_EQ(engine::JniHelper::callStaticStringMethod("PlatformUtils", "getCurrentLanguage", sig), "");
}

}  // namespace
