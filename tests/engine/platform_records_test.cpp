/*
 * Checks the switch that turns off the in-memory records kept by the audio engine, key-value
 * store, file utilities, message box and particle system. Each record starts empty and a shared
 * counter is hooked to the observers, so events can be counted while nothing is stored. The switch
 * and the services are global, so the test turns recording back on and removes its observers
 * before it ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "engine/base/Ref.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/ServiceRecords.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

// With records off (a long run nobody reads back) nothing grows, and the observers still hear every event.
TEST(ServiceRecords, OffKeepsNothingAndObserversStillHearEverything) {
    TempFolder folder("records-test");
    ASSERT_FALSE(folder.path().empty());
    auto& audio = AudioEngine::getInstance();
    auto& store = KeyValueStore::getInstance();
    auto& files = FileUtils::getInstance();
    // Points the store at the temporary folder, so the writes below stay away from the default
    // store file.
    store.open((folder.path() / "store.txt").string());
    audio.clearCalls();
    store.clearWrites();
    files.clearWrittenFiles();
    MessageBoxRecord::shown().clear();
    ParticleRecord::clear();
    int heard = 0;
    audio.setCallObserver([&](const AudioEngine::Call&) { ++heard; });
    store.setWriteObserver([&](const KeyValueStore::Write&) { ++heard; });
    files.setWriteObserver([&](const std::string&) { ++heard; });
    MessageBoxRecord::setObserver([&](const std::string&, const std::string&) { ++heard; });

    // The systems schedule themselves, so they live on a node whose clean-up ends them, as a scene's would.
    RefPtr<Node> holder = Node::create();
    keepServiceRecords(false);
    for (int i = 0; i < 3; ++i) {
        audio.playEffect("Other button.mp3");
        store.setIntegerForKey("Photo_Take", i);
        files.writeFileAtomically((folder.path() / "a.png").string(), "x");
        MessageBox("message", "title");
        holder->addChild(ParticleSystem::createWithDictionary({{"maxParticles", Value(5)}}, "dots"));
    }
    holder->removeAllChildrenWithCleanup(true);
    // Releases what the autorelease pool still holds from the loop before the records are
    // examined.
    AutoreleasePool::instance().drain();
    keepServiceRecords(true);
    // Four observed events in each of three rounds make 12. The particle systems have no observer
    // here, so they add nothing.
    EXPECT_EQ(heard, 12);
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_TRUE(store.writes().empty());
    EXPECT_TRUE(files.writtenFiles().empty());
    EXPECT_TRUE(MessageBoxRecord::shown().empty());
    EXPECT_TRUE(ParticleRecord::entries().empty());

    audio.playEffect("Other button.mp3");
    EXPECT_EQ(audio.calls().size(), 1u);
    // The observers capture the local counter by reference and the services outlive this test, so
    // a later event would otherwise write to a dead variable.
    audio.setCallObserver(nullptr);
    store.setWriteObserver(nullptr);
    files.setWriteObserver(nullptr);
    MessageBoxRecord::setObserver(nullptr);
}

}  // namespace
