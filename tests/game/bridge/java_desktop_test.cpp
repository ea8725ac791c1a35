// The Java side on the desktop behaves as a person expects: the camera writes a picture and calls back (or comes
// back empty, or waits for the shutter), the gallery keeps numbered copies, sharing copies and reports back.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BridgeFixture.h"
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
