// The game's side of the Java host, against the engine's recording stand-in.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "app/HostCallbacks.h"
#include "app/demoClass.h"
#include "engine/base/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/platform/HostCalls.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/storage/UserDefault.h"

namespace {

engine::UserDefault& store() { return *engine::UserDefault::getInstance(); }

class HostBridgeTest : public ::testing::Test {
protected:
    // The globals outlive a test, so each one starts from their defaults. The driver is a fixture
    // member and already exists when this runs.
    void SetUp() override { resetGameGlobals(); }
    // Lines the engine's log got since the test began, texts only.
    std::vector<std::string> logTexts() const {
        // Lines with other tags are dropped, so the tests can compare the whole list exactly.
        std::vector<std::string> out;
        for (const auto& line : engine::Engine::current().service<engine::LogSink>().lines())
            if (line.tag == "engine") out.push_back(line.text);
        return out;
    }
    // The scene is returned so that a test can set and read its scale; it has one plain layer as
    // content.
    engine::Scene* runEmptyScene() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Layer::create());
        driver.runScene(scene);
        return scene;
    }

    engine::HeadlessDriver driver;
};

// One row of the table: the call to make, and the class and method the host should see.
// std::function takes both plain static functions and the lambdas that bind an argument.
struct HostOperation {
    const char* name;
    std::function<void()> call;
    const char* className;
    const char* method;
};

class DemoClassCalls : public HostBridgeTest, public ::testing::WithParamInterface<HostOperation> {};

TEST_P(DemoClassCalls, CallTheHostsStaticVoidMethod) {
    GetParam().call();
    const auto& calls = driver.host().calls();
    // ASSERT rather than EXPECT, because the lines below read calls[0] and must not run on an
    // empty list.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, GetParam().className);
    EXPECT_EQ(calls[0].methodName, GetParam().method);
    // JNI notation for a method without arguments that returns void.
    EXPECT_EQ(calls[0].signature, "()V");
    EXPECT_TRUE(calls[0].args.empty());
}

// The last argument builds the test names from the rows, so each name must be unique in its table
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, DemoClassCalls,
    ::testing::Values(
        HostOperation{"getInstance", &demoClass::getInstance, "AppActivity", "getInstance"},
        HostOperation{"ShowMore", &demoClass::ZelPromotion_ShowMoreButton, "AppActivity", "showMore"},
        HostOperation{"HideMore", &demoClass::ZelPromotion_HideMoreButton, "AppActivity", "hideMore"},
        HostOperation{"PopupTrue", [] { demoClass::ZelPromotion_ShowHomeScreenPopup(true); }, "AppActivity",
                      "mainScreenTrue"},
        HostOperation{"PopupFalse", [] { demoClass::ZelPromotion_ShowHomeScreenPopup(false); }, "AppActivity",
                      "mainScreenFalse"},
        HostOperation{"FullScreenAd", &demoClass::ShowFullScreenAd, "ZelActivity", "showInterstitialAd"},
        HostOperation{"ShowBanner", &demoClass::Show_Banner, "AppActivity", "adshow"},
        HostOperation{"HideBanner", &demoClass::Hide_Banner, "AppActivity", "adhide"},
        HostOperation{"MultiTouchOn", [] { demoClass::setMultiTouchOn(true); }, "EngineGLSurfaceView",
                      "multitouchon"},
        HostOperation{"MultiTouchOff", [] { demoClass::setMultiTouchOn(false); }, "EngineGLSurfaceView",
                      "multitouchoff"},
        HostOperation{"RateThisApp", &demoClass::rateThisApp, "AndroidJNI", "rateThisApp"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostBridgeTest, SoundDurationAsksTheHostWithThePath) {
    // 2.5 has an exact binary form, so the result can be compared with plain equality.
    driver.host().setFloatResult("MediaManager", "getTotalDuration", 2.5f);
    EXPECT_EQ(demoClass::GetSoundDuration("Sound Particle.ogg"), 2.5f);
    const auto& calls = driver.host().calls();
    ASSERT_EQ(calls.size(), 1u);
    // JNI notation for one String argument and a float result.
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;)F");
    ASSERT_EQ(calls[0].args.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].args[0]), "Sound Particle.ogg");
}

// A failed lookup must neither stop the game nor be recorded as a call. With only a class given,
// the lookup fails for the method used here; with a method given, the rest of the class still
// works, so showMore gets through while hideMore doesn't.
TEST_F(HostBridgeTest, MissingHostMethodsAreSkipped) {
    driver.host().failLookup("MediaManager");
    driver.host().failLookup("AppActivity", "hideMore");
    EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 0.0f);
    demoClass::ZelPromotion_HideMoreButton();
    demoClass::ZelPromotion_ShowMoreButton();
    EXPECT_EQ(driver.host().callNames(), std::vector<std::string>{"AppActivity.showMore"});
}

// These operations may be called but must leave the host alone; one recorded call from any of them
// fails the last check.
TEST_F(HostBridgeTest, OperationsWithoutEffectCallNothing) {
    demoClass::LoadZelPromotion();
    demoClass::Initialize_AdmobBanner();
    demoClass::saveToGallry("x.png");
    demoClass::My_LanguageCodeIs(13);
    demoClass::StartAnimation();
    demoClass::StopAnimation();
    demoClass::Open_Share_Sheet();
    demoClass::OpenCamera();
    demoClass::CloseCamera();
    demoClass::CheckInternetConnection();
    demoClass::isGameAvailable("com.example");
    demoClass::isAdVisible();
    EXPECT_EQ(demoClass::addPath(), "");
    EXPECT_TRUE(driver.host().calls().empty());
}

// Needs no driver or globals, so it is a plain TEST without the fixture.
TEST(ReadLeadingInt, ReadsAsAtoiWouldButClamps) {
    struct Case {
        const char* text;
        int value;
    };
    // The edges of the parser: leading blanks and one sign are accepted, but "- 5" gives 0 because
    // a blank follows the sign. "0x1A" stops at the x, and 2147483648, one above INT_MAX, clamps.
    const Case cases[] = {
        {"84", 84},           {"  \t\n-12x", -12}, {"+7", 7},          {"abc", 0},
        {"", 0},              {nullptr, 0},        {"- 5", 0},         {"0x1A", 0},
        {"12.9", 12},         {"007", 7},          {"2147483647", INT_MAX}, {"2147483648", INT_MAX},
        {"99999999999999999999", INT_MAX},         {"-2147483648", INT_MIN}, {"-99999999999", INT_MIN},
    };
    // The message swaps a null text for "(null)", since a null char pointer must not be streamed.
    for (const Case& c : cases)
        EXPECT_EQ(HostCallbacks::readLeadingInt(c.text), c.value) << (c.text != nullptr ? c.text : "(null)");
}

// One height sent by the host, the state before it, and what must hold afterwards. An empty
// optional stands for a null Java string.
struct Banner {
    const char* name;
    std::optional<std::string> value;
    float sceneScaleBefore;
    bool gravityBottom;
    float scalePixels;
    float sceneScaleAfter;
    bool storesRatio;
};

class ScaleMyViewTest : public HostBridgeTest, public ::testing::WithParamInterface<Banner> {};

TEST_P(ScaleMyViewTest, SquashesTheRunningScene) {
    const Banner& b = GetParam();
    engine::Scene* scene = runEmptyScene();
    scene->setScaleY(b.sceneScaleBefore);
    store().setBoolForKey("Ad_Gravity_Bottom", b.gravityBottom);
    // Set to 1.0 beforehand so the check at the end can tell a stored 0.85 from a value left
    // alone.
    store().setFloatForKey("Scale_Ratio", 1.0f);

    HostCallbacks::ScaleMyView(b.value);
    EXPECT_FALSE(IsScaleWithAnimation);  // the game thread has not run it yet
    // Runs the work that ScaleMyView queued; before this step the globals must be unchanged.
    driver.step();

    EXPECT_TRUE(IsScaleWithAnimation);
    EXPECT_EQ(ScalePixels, b.scalePixels);
    // Scaling works about the anchor, so y 1.0 holds the top edge in place and frees room at the
    // bottom, while 0.0 does the reverse.
    EXPECT_EQ(scene->getAnchorPoint(), engine::Vec2(0.5f, b.gravityBottom ? 1.0f : 0.0f));
    EXPECT_EQ(scene->getScaleY(), b.sceneScaleAfter);
    EXPECT_EQ(scene->getScaleX(), 1.0f);
    EXPECT_EQ(store().getFloatForKey("Scale_Ratio"), b.storesRatio ? 0.85f : 1.0f);
    EXPECT_TRUE(driver.host().calls().empty());
}

// ScalePixels is the number read plus one: "84" gives 85, and text without digits or a null gives
// 0 + 1 = 1. The huge value clamps to 2147483647, and one more is 2147483648, which a float holds
// exactly. The scene ends at 0.85 in each case but "99", where it keeps 1.0 and nothing is stored.
INSTANTIATE_TEST_SUITE_P(
    Heights, ScaleMyViewTest,
    ::testing::Values(Banner{"Unsquashed84", "84", 1.0f, false, 85, 0.85f, true},
                      Banner{"AlreadySquashed84", "84", 0.85f, false, 85, 0.85f, false},
                      Banner{"Ratio0_5StillSquashesTo0_85", "49", 1.0f, false, 50, 0.85f, true},
                      Banner{"BannerAtTheBottom", "84", 1.0f, true, 85, 0.85f, true},
                      Banner{"NoDigits", "tall", 1.0f, false, 1, 0.85f, true},
                      Banner{"NullText", std::nullopt, 1.0f, false, 1, 0.85f, true},
                      Banner{"EqualRatioLeavesScale", "99", 1.0f, false, 100, 1.0f, false},
                      Banner{"HugeValueClampsWithoutOverflow", "99999999999", 1.0f, false, 2147483648.0f, 0.85f,
                             true}),
    [](const auto& info) { return std::string(info.param.name); });

// The ratio is logged with six decimals, and the exact list also proves that nothing else is
// logged under this tag.
TEST_F(HostBridgeTest, ScaleMyViewLogsTheRatio) {
    runEmptyScene();
    HostCallbacks::ScaleMyView(std::string("84"));
    driver.step();
    EXPECT_EQ(logTexts(), std::vector<std::string>{"Scale : 0.850000"});
}

// With no scene to squash, the globals are still set and the host gets one callback instead. The
// parameterised test above checks the opposite, that a running scene causes no host call.
TEST_F(HostBridgeTest, ScaleMyViewWithoutARunningSceneTellsTheHost) {
    HostCallbacks::ScaleMyView(std::string("84"));
    driver.step();
    EXPECT_EQ(ScalePixels, 85.0f);
    EXPECT_TRUE(IsScaleWithAnimation);
    const auto& calls = driver.host().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, "AndroidJNI");
    EXPECT_EQ(calls[0].methodName, "taskbarRemoveCallback");
    EXPECT_EQ(calls[0].signature, "()V");
}

// Both calls only queue their work: the director is still running right after PauseView and
// changes state in the next step.
TEST_F(HostBridgeTest, PauseAndResumeTheDirectorOnTheGameThread) {
    runEmptyScene();
    HostCallbacks::PauseView();
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    driver.step();
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    HostCallbacks::ResumeView();
    driver.step();
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

// True first, then false, to show that the flag follows each call and doesn't stick once set.
TEST_F(HostBridgeTest, FullAdClosedKeepsTheLastValue) {
    runEmptyScene();
    HostCallbacks::FullAdClosedCallback(true);
    driver.step();
    EXPECT_TRUE(FullAdClosed);
    HostCallbacks::FullAdClosedCallback(false);
    driver.step();
    EXPECT_FALSE(FullAdClosed);
}

TEST_F(HostBridgeTest, PromotionListsAreReplacedAsAWholeAndLogged) {
    runEmptyScene();
    // Old entries are planted so that appending would show up. The button URLs must end empty,
    // because an empty list replaces too.
    MoreAppImgPath = {"old.png"};
    MoreAppBTNImgUrl = {"http://old"};
    // The "%s" in a name must reach the log unchanged, which shows that the text isn't used as a
    // format string.
    HostCallbacks::getMoreAppImgPath({"a.png", "b %s.png"}, {"http://a"});
    HostCallbacks::getMoreAppBtnImgPath({"btn.png"}, {});
    driver.step();

    EXPECT_EQ(MoreAppImgPath, (std::vector<std::string>{"a.png", "b %s.png"}));
    EXPECT_EQ(MoreAppImgUrl, (std::vector<std::string>{"http://a"}));
    EXPECT_EQ(MoreAppBTNImgPath, (std::vector<std::string>{"btn.png"}));
    EXPECT_TRUE(MoreAppBTNImgUrl.empty());
    // The order and the marker lines are part of the check. URLs are logged under the label
    // MoreAppImgPath too, and only the button call is expected to log "img Path 2".
    EXPECT_EQ(logTexts(), (std::vector<std::string>{
                              "img Path", "MoreAppImgPath : a.png", "MoreAppImgPath : b %s.png", "img Path 1",
                              "MoreAppImgPath : http://a", "img Path over",
                              "img Path", "MoreAppBTNImgPath : btn.png", "img Path 1", "img Path 2", "img Path over"}));
}

// The rates are listed as interstitial display, interstitial refresh and button refresh, the order
// in which the values fill them.
struct Extras {
    const char* name;
    std::vector<int> values;
    std::array<int, 3> rates;
};

class ExtrasTest : public HostBridgeTest, public ::testing::WithParamInterface<Extras> {};

TEST_P(ExtrasTest, SetAsManyRatesAsThereAreValues) {
    runEmptyScene();
    // A leftover value, to prove that the list is replaced even by an empty one.
    MoreAppExtras = {99};
    HostCallbacks::getMoreAppExtras(GetParam().values);
    driver.step();
    EXPECT_EQ(MoreAppExtras, GetParam().values);
    EXPECT_EQ((std::array<int, 3>{MoreInterstitialDisplayRate, MoreInterstitialRefreshRate, MoreBTNRefreshRate}),
              GetParam().rates);
}

// Rates without a value keep their default of 3, so {5, 6} gives 5, 6, 3. A fourth value stays in
// the list but sets no rate.
INSTANTIATE_TEST_SUITE_P(Lists, ExtrasTest,
                         ::testing::Values(Extras{"Empty", {}, {3, 3, 3}}, Extras{"One", {5}, {5, 3, 3}},
                                           Extras{"Two", {5, 6}, {5, 6, 3}}, Extras{"Three", {5, 6, 7}, {5, 6, 7}},
                                           Extras{"Four", {5, 6, 7, 8}, {5, 6, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A negative value is logged as it is, and the closing markers follow the last value.
TEST_F(HostBridgeTest, ExtrasAreLoggedOnePerValue) {
    runEmptyScene();
    HostCallbacks::getMoreAppExtras({4, -1});
    driver.step();
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"img Path", "MoreAppExtras : 4", "MoreAppExtras : -1",
                                                    "img Path 2", "img Path over"}));
}

}  // namespace
