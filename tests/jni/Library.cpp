/*
 * Starts a real Java runtime, has it load the game's library and checks the calls that cross
 * between C++ and Java in both directions. The runtime is started once and shared by the tests,
 * while each test routes the game's Java calls through a bridge of its own. What reached Java is
 * read back as text, and callbacks are judged by what they change in the running game.
 */
#include <jni.h>

#include <thread>

#include "Classes/Ads/ActivityAds.h"
#include "Classes/Ext/Activity.h"
#include "Classes/Ext/Installed.h"
#include "Classes/Ext/OpenUrl.h"
#include "Classes/Ext/SnsShare.h"
#include "Classes/Varnix/Varnix.h"
#include "Classes/common/Settings.h"
#include "Classes/dialogs/general/CommonDialog.h"
#include "Classes/scenes/GameApp.h"
#include "engine/storage/Files.h"
#include "jni/Bridge.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace common;
using namespace std::string_literals;

namespace {

/// The one Java runtime that a process can have, with the activity having loaded the library.
struct JavaRuntime {
    static JavaRuntime& instance() {
        // Made when the first test asks for it. If the constructor throws, the static stays unmade
        // and the next test tries again.
        static JavaRuntime runtime;
        return runtime;
    }

    JavaRuntime() {
        // The loopback server sets a signal's handler, which the checks would otherwise report.
        std::string options[] = {"-Xcheck:jni", "-XX:+AllowUserSignalHandlers",
                                 "-Djava.class.path=" MOSSBELL_JAR};
        // The list only points into the strings of options, so both must live until the runtime
        // has been created.
        std::vector<JavaVMOption> list;
        for (std::string& option : options) list.push_back({option.data(), nullptr});
        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(list.size()), list.data(), JNI_FALSE};
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK)
            throw std::runtime_error("the Java runtime does not start");

        jni::Bridge(*vm).callStatic(
            {settings::kActivityClass, "load", "(Ljava/lang/String;)V", {MOSSBELL_LIBRARY}});
        // Asked at once and kept, because the fixture's constructor then sets its own bridge,
        // after which nothing would show what loading alone has connected.
        startedUp = dynamic_cast<GameApp*>(Application::instance()) && Ads::AdfurikunMovie::canShowVideo();
    }

    JavaVM* vm = nullptr;
    // Valid only on the thread that created the runtime.
    JNIEnv* env = nullptr;
    bool startedUp = false;
};

class Library : public GameTest {
protected:
    Library() { setJavaBridge(&bridge); }
    // An exception left pending would disturb the JNI calls of the next test, which uses the same
    // runtime.
    ~Library() override { EXPECT_FALSE(runtime.env->ExceptionCheck()); }

    static JavaResult askForText(const char* method) {
        return callJava({settings::kActivityClass, method, "()Ljava/lang/String;"});
    }
    static std::string received() { return askForText("takeReceived").asString(); }

    JavaRuntime& runtime = JavaRuntime::instance();
    // Must stay below runtime, from which it is built, as members are initialised in the order of
    // their declaration.
    jni::Bridge bridge{*runtime.vm};
};

TEST_F(Library, LoadingItMakesTheApplicationAndConnectsTheBridge) { EXPECT_TRUE(runtime.startedUp); }

// JNI's own UTF-8 is a modified one, which writes an emoji as two surrogates and a zero as two
// bytes. The emoji and the embedded zero would show a mix-up of the two forms, while a stray byte
// or half a pair has to arrive as U+FFFD.
TEST_F(Library, CallsEachKindOfMethodWithTextIntactBothWays) {
    Ads::MyAdfurikun::showBanner();
    Ext::OpenUrl::show("");
    Ext::OpenUrl::show("bad\xff");
    Ext::SnsShare::showShareDialog("看看我家的喵🐱", Ext::ShareTarget::Twitter);
    EXPECT_EQ(received(), "banner; link ; link bad\uFFFD; 看看我家的喵🐱 to twitter.android");

    // The s suffix keeps the zero as part of the text. If it were cut off there, this line and the
    // next would ask the same question.
    EXPECT_TRUE(Ext::Installed::isInstalled("小猫🐱\0"s));
    EXPECT_FALSE(Ext::Installed::isInstalled("小猫🐱"));
    EXPECT_EQ(askForText("cat").asString(), "小猫🐱");
    EXPECT_EQ(askForText("halfACat").asString(), "小猫\uFFFD");
    EXPECT_EQ(askForText("nothing").asString(), "");
    EXPECT_FALSE(Ext::Activity::ask("isAnyStringHeld"));
}

TEST_F(Library, SkipsWhatIsMissingOrThrows) {
    EXPECT_EQ(Varnix::getVersionNo(), "");  // no such class
    EXPECT_FALSE(Ext::Activity::call("showIntersZucksAd"));
    EXPECT_FALSE(Ext::Activity::call("showBannerAd", {"one argument too many"}));
    EXPECT_FALSE(Ext::Activity::call("hideBannerAd"));
    EXPECT_FALSE(askForText("refuse").called);
    // A new std::thread is not attached to the Java runtime, so the call gives false there, while
    // the test's own thread still gets its answer right after.
    std::thread([] { EXPECT_FALSE(Ads::AdfurikunMovie::canShowVideo()); }).join();
    EXPECT_TRUE(Ads::AdfurikunMovie::canShowVideo());
}

TEST_F(Library, CallbacksReachTheRunningGame) {
    host.fixChance(0);
    startGame();
    player.tap("btnShare");
    player.wait(0.1s);
    player.tap("btnLine");
    EXPECT_THAT(received(), testing::EndsWith("#Mossbell to screenshot"));
    EXPECT_FALSE(player.sees<CommonDialog>());
    player.tap("btnClose");

    player.tap("imgMovieChara31/button");
    player.confirm();
    EXPECT_EQ(data.getCharacterMovieCount(31), 1);
    EXPECT_EQ(heard("bgm_main"), 2);

    // Set by hand so that the callback has something to undo; otherwise the check below could pass
    // without it.
    saved::kMovieCharacter.set(true);
    Ext::Activity::call("failVideo");
    EXPECT_FALSE(saved::kMovieCharacter.get());
}

TEST_F(Library, AFaultInACallbackBecomesAJavaException) {
    startGame();
    files::setRoots(host.writableDir(), host.writableDir());  // The reward notice's layout is gone.
    // A C++ exception must not run through Java's frames. It becomes a Java one, which makes the
    // call give false, and the logged line starts with the callback's name.
    EXPECT_FALSE(Ext::Activity::call("adfurikunShowVideo"));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::StartsWith("movieFinishedPlaying: ")));
}

}  // namespace
