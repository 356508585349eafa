// The scene skeleton, through scenes of the test's own with the hubs'
// numbers and a repair scene of the kind the activities are.
#include <functional>

#include "app/LevelSelectionView.h"
#include "app/SceneSkeleton.h"
#include "app/StandInScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelButton.h"
#include "kit/ZelButtonImage.h"
#include "tests/title/GameFixture.h"

namespace {

using title_test::GameFixture;

// A scene of the test's own on a skeleton table: the settings group and
// the menu button, nothing else.
template <class X>
using TableScene = SceneFactory<X, StandInScene>;

// The kitchen hub's skeleton numbers (the hubs themselves play prompts and
// move things).
class CookingHub : public TableScene<CookingHub> {
public:
    // The first three numbers return in the column test: Setting rests at (100, 580) and the first
    // item of the open column stands at y 480.
    CookingHub()
        : SceneFactory(SkeletonTable::cooking(100, 580, 480, 500000, "setting button.mp3", "selection .mp3")) {}
};

// The repair hub's: the repair form with Next hidden.
class RepairHub : public TableScene<RepairHub> {
public:
    // The lambda is called on the spot, so the table is already changed when the base class
    // receives it. With nextHidden set, the item tagged 1002 does nothing when clicked.
    RepairHub() : SceneFactory([] {
        SkeletonTable t = SkeletonTable::repair(60, 151, {240, 330, 420}, 200);
        t.nextHidden = true;
        return t;
    }()) {}
};

// A repair activity as the later ones are written: the repair form with a
// working Next item.
class RepairActivity : public TableScene<RepairActivity> {
public:
    // Lists four heights where the hub above lists three, since Next is in use here.
    RepairActivity() : SceneFactory(SkeletonTable::repair(60, 151, {240, 330, 420, 510}, 300)) {}
};

// The eating scene's form: nothing guards the Setting slide, and the
// leaving items keep the touch switch on.
class UnguardedScene : public TableScene<UnguardedScene> {
public:
    // Starts from the cooking form, so the tags and the number of items match CookingHub and the
    // two can be compared item by item. What differs for those tests is guardsSettings: when it is
    // false, the touch switch stays on and the group stays enabled during the Setting slide.
    UnguardedScene() : SceneFactory([] {
        SkeletonTable t = SkeletonTable::cooking(60, 560, 465, 22000, "setting button.mp3", "selection .mp3");
        t.guardsSettings = false;
        t.startCalls = {StartCall::HideMoreButton, StartCall::ForbidPopup};
        return t;
    }()) {}
};

// The name must equal the one the driver reports for the running scene, because tests compare it
// with sceneName() and build expected log lines from it.
struct SkeletonScene {
    const char* name;
    std::function<SceneSkeleton*(engine::HeadlessDriver&)> run;
};

// The order is part of the contract: the cases in SettingsItemsLeaveHalfASecondLater pick their
// scene by index, so a new entry belongs at the end.
const std::vector<SkeletonScene> kScenes = {
    {"CookingHub", [](engine::HeadlessDriver& d) -> SceneSkeleton* { return d.runLayer<CookingHub>(); }},
    {"RepairHub", [](engine::HeadlessDriver& d) -> SceneSkeleton* { return d.runLayer<RepairHub>(); }},
    {"RepairActivity", [](engine::HeadlessDriver& d) -> SceneSkeleton* { return d.runLayer<RepairActivity>(); }},
};

// Gives the tests a way to start a scene from the list above and to find a settings item by tag.
// Tests that loop over scenes call fresh() before each start, so that logs, globals and clock
// begin anew.
class Skeleton : public GameFixture {
protected:
    // A null scene is reported with EXPECT because ASSERT returns without a value and cannot be
    // used in a function that returns one. The test runs on after such a failure, with a null
    // pointer in hand.
    SceneSkeleton* run(const SkeletonScene& s) {
        SceneSkeleton* scene = s.run(*driver);
        EXPECT_NE(scene, nullptr) << s.name;
        return scene;
    }
    // Searches just the settings group, because the menu button carries tag 1001 too. Returns null
    // when the scene has no item with that tag; the callers pass tags that their form contains.
    ZelButtonImage* itemByTag(SceneSkeleton* scene, int tag) {
        for (ZelButtonImage* item : scene->fetchSettingItems())
            if (item->getTag() == tag) return item;
        return nullptr;
    }
};

TEST_F(Skeleton, MenuButtonTappedTwiceGivesOneAdvertisementAndOneFade) {
    for (const SkeletonScene& s : kScenes) {
        SCOPED_TRACE(s.name);
        fresh();
        run(s);
        driver->advance(0.2);
        driver->tap(70, 650);
        driver->tap(70, 650);
        // The first two taps fall in the same frame; after this step the third arrives in the next
        // one, when the fade has begun. Both repeats must be ignored.
        driver->step();
        driver->tap(70, 650);
        driver->advance(0.5);

        EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 1);
        EXPECT_EQ(timesPlayed("other button.mp3"), 1);
        const auto scenes = sceneLines();
        // One line is the start of the scene and the other the fade; the check also protects the
        // index below.
        ASSERT_EQ(scenes.size(), 2u);
        EXPECT_EQ(scenes[1], "0.210 scene " + std::string(s.name) + " -> LevelSelectionView via TransitionFade 0.100");
        EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
    }
}

TEST_F(Skeleton, TapOnTheScaleZeroSettingItemDoesNothing) {
    for (const SkeletonScene& s : kScenes) {
        SCOPED_TRACE(s.name);
        fresh();
        SceneSkeleton* scene = run(s);
        const auto setting = engine::HeadlessDriver::worldPosition(scene->fetchSettingItems()[0]);
        EXPECT_EQ(setting, (scene->table().column));  // I5_Height is 0 here
        // Building the scene has made host calls already, so the test asks for no change rather
        // than for an empty list.
        const auto before = hostCalls();
        // The item sits at this very point, but at scale 0 it covers no area that a touch could
        // hit.
        driver->tap(setting.x, setting.y);
        driver->advance(1.0);

        EXPECT_EQ(scene->fetchSettingsOpen(), 0);
        EXPECT_TRUE(played().empty());
        EXPECT_EQ(hostCalls(), before);
        EXPECT_EQ(driver->sceneName(), s.name);
    }
}

TEST_F(Skeleton, BackKeyDoesNothing) {
    for (const SkeletonScene& s : kScenes) {
        SCOPED_TRACE(s.name);
        fresh();
        run(s);
        // The calls made by the build are the baseline here; the back key must add none, unlike on
        // the selection, where it leads to the title.
        const auto before = hostCalls();
        driver->back();
        driver->advance(1.0);
        EXPECT_EQ(driver->sceneName(), s.name);
        EXPECT_EQ(hostCalls(), before);
        EXPECT_TRUE(played().empty());
    }
}

TEST_F(Skeleton, SoundItemShowsTheSoundSwitch) {
    struct Case {
        int isPlaySound;
        const char* image;
    };
    for (const SkeletonScene& s : kScenes) {
        for (const Case& c : {Case{1, "BTN_sound-on.png"}, Case{0, "BTN_Sound-off.png"}}) {
            SCOPED_TRACE(std::string(s.name) + " " + c.image);
            fresh();
            // Set after fresh(), which resets the globals, and before the scene is built, since
            // the build picks the picture from it.
            isPlaySound = c.isPlaySound;
            SceneSkeleton* scene = run(s);
            // The repair form has Next at 1002, which moves the sound item on to 1003.
            const int soundTag = scene->table().variant == SettingsVariant::Repair ? 1003 : 1002;
            auto* normal = dynamic_cast<engine::Sprite*>(itemByTag(scene, soundTag)->getNormalImage());
            ASSERT_NE(normal, nullptr);
            EXPECT_EQ(normal->getTexture()->getPath(), c.image);
        }
    }
}

TEST_F(Skeleton, BuildRunsTheCommonSteps) {
    for (const SkeletonScene& s : kScenes) {
        SCOPED_TRACE(s.name);
        fresh();
        SceneSkeleton* scene = run(s);
        EXPECT_EQ(hostCalls(), (std::vector<std::string>{"AppActivity.hideMore", "AppActivity.mainScreenFalse"}));
        const bool repair = scene->table().variant == SettingsVariant::Repair;
        // The repair form has one item more, Next. The check is fatal because the loop below
        // indexes the menus by the same position.
        ASSERT_EQ(scene->fetchSettingItems().size(), repair ? 5u : 4u);
        for (std::size_t i = 0; i < scene->fetchSettingItems().size(); ++i) {
            EXPECT_EQ(scene->fetchSettingItems()[i]->getTag(), 1000 + static_cast<int>(i));
            EXPECT_EQ(scene->fetchSettingItems()[i]->getScale(), 0.0f);
            // The z falls by one per item, so Setting lies on top and the others can sit behind it
            // when the column is closed.
            EXPECT_EQ(scene->fetchSettingMenus()[i]->getLocalZOrder(), scene->table().z - static_cast<int>(i));
        }
        engine::MenuItemImage* button = scene->fetchMenuButton();
        // The same tag as the second settings item, so a tag alone does not tell which of the two
        // was clicked.
        EXPECT_EQ(button->getTag(), 1001);
        EXPECT_EQ(button->getScaleX(), 0.8f);
        EXPECT_EQ(scene->fetchMenuButtonMenu()->getPosition(), engine::Vec2(70, 650));
        EXPECT_EQ(scene->fetchMenuButtonMenu()->getLocalZOrder(), 100);
    }
}

// The settings handler is out of reach in play (scale 0); called directly,
// each leaving item takes its scene where the table says, 0.5 s later.
TEST_F(Skeleton, SettingsItemsLeaveHalfASecondLater) {
    struct Case {
        int scene;  // index in kScenes
        int tag;
        const char* lands;  // scene after 0.6 s
        bool advert;
    };
    // The tags shift between the forms: leaving for the selection is 1003 in the cooking form and
    // 1004 in the repair form, where 1002 is Next. Those exits request an advertisement, while
    // going to the title or on to the hub does not.
    const Case cases[] = {
        {0, 1001, "HelloWorld", false},       {0, 1003, "LevelSelectionView", true},
        {1, 1001, "HelloWorld", false},       {1, 1002, "RepairHub", false},  // hidden Next: nothing
        {1, 1004, "LevelSelectionView", true}, {2, 1002, "MainRepairingView", false},
        {2, 1004, "LevelSelectionView", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kScenes[c.scene].name) + " tag " + std::to_string(c.tag));
        fresh();
        SceneSkeleton* scene = run(kScenes[c.scene]);
        driver->advance(0.1);
        scene->ClickSettingButton(itemByTag(scene, c.tag));
        // One frame short of the half second, so the old scene must still be there; the 0.11 s
        // below passes the limit.
        driver->advance(0.49);
        EXPECT_EQ(driver->sceneName(), kScenes[c.scene].name);
        driver->advance(0.11);
        EXPECT_EQ(driver->sceneName(), c.lands);
        EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), c.advert ? 1 : 0);
        // A hidden Next gives no click sound either, so the handler ignores it altogether.
        const bool hiddenNext = c.scene == 1 && c.tag == 1002;
        EXPECT_EQ(timesPlayed("selection .mp3"), hiddenNext ? 0 : 1);
    }
}

TEST_F(Skeleton, SettingColumnOpensAndCloses) {
    SceneSkeleton* scene = driver->runLayer<CookingHub>();
    ZelButtonImage* setting = itemByTag(scene, 1000);
    const auto& menus = scene->fetchSettingMenus();

    scene->ClickSettingButton(setting);
    EXPECT_EQ(scene->fetchSettingsOpen(), 1);
    EXPECT_EQ(played(), std::vector<std::string>{"setting button.mp3"});
    // The guarded form switches the whole group off while the column slides, so a second click
    // cannot reverse it halfway; it is on again once the slide has ended.
    for (ZelButton* menu : menus) EXPECT_FALSE(menu->isEnabled());
    driver->advance(0.5);
    // Starts at 1 because Setting itself does not move. The other three stand 110 apart, at y 480,
    // 370 and 260.
    for (std::size_t k = 1; k < menus.size(); ++k)
        EXPECT_EQ(menus[k]->getPosition(), engine::Vec2(100, 480 - 110.0f * static_cast<float>(k - 1)));
    for (ZelButton* menu : menus) EXPECT_TRUE(menu->isEnabled());

    scene->ClickSettingButton(setting);
    EXPECT_EQ(scene->fetchSettingsOpen(), 0);
    driver->advance(0.5);
    // A closed column is parked far off the screen rather than left behind Setting.
    for (std::size_t k = 1; k < menus.size(); ++k) EXPECT_EQ(menus[k]->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_EQ(menus[0]->getPosition(), engine::Vec2(100, 580));
}

TEST_F(Skeleton, SoundItemTogglesTheSwitchAndTheVolumes) {
    SceneSkeleton* scene = driver->runLayer<CookingHub>();
    ZelButtonImage* sound = itemByTag(scene, 1002);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();

    scene->ClickSettingButton(sound);
    EXPECT_EQ(isPlaySound, 0);
    EXPECT_EQ(audio->getEffectsVolume(), 0.0f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(sound->getNormalImage())->getTexture()->getPath(), "BTN_Sound-off.png");

    scene->ClickSettingButton(sound);
    EXPECT_EQ(isPlaySound, 1);
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
    // Music returns to 0.7 and not to full volume like the effects.
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.7f);
    // The click is logged for both presses, also for the one that mutes the sound.
    EXPECT_EQ(played(), (std::vector<std::string>{"selection .mp3", "selection .mp3"}));
}

TEST_F(Skeleton, ButtonAnimationOpensTheColumnThenShakesIt) {
    SceneSkeleton* scene = driver->runLayer<CookingHub>();
    scene->ButtonAnimation();
    EXPECT_EQ(scene->fetchSettingsOpen(), 1);
    driver->advance(0.5);
    const auto& menus = scene->fetchSettingMenus();
    // The animation uses a layout of its own: y 465, 375 and 285, 90 apart, where a click on
    // Setting opens this scene's column at 480 in steps of 110.
    for (std::size_t k = 1; k < menus.size(); ++k)
        EXPECT_EQ(menus[k]->getPosition(), engine::Vec2(100, 465 - 90.0f * static_cast<float>(k - 1)));

    // With the column open, a second call shakes the items instead of closing it, so the open
    // state stays at 1.
    scene->ButtonAnimation();
    EXPECT_EQ(scene->fetchSettingsOpen(), 1);
    // One frame is enough to see the shake running; waiting longer could let it finish.
    driver->step();
    for (std::size_t k = 1; k < menus.size(); ++k) EXPECT_GT(menus[k]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(played(), (std::vector<std::string>{"setting button.mp3", "setting button.mp3"}));
}

// Leaving items disable the group in every form; only the guarded form
// also switches the touch switch off and guards the Setting slide.
TEST_F(Skeleton, LeavingItemsDisableTheGroupWhetherGuardedOrNot) {
    struct Case {
        const char* name;
        std::function<SceneSkeleton*(engine::HeadlessDriver&)> run;
        bool guarded;
    };
    const Case cases[] = {
        {"CookingHub", [](engine::HeadlessDriver& d) -> SceneSkeleton* { return d.runLayer<CookingHub>(); }, true},
        {"unguarded", [](engine::HeadlessDriver& d) -> SceneSkeleton* { return d.runLayer<UnguardedScene>(); },
         false},
    };
    for (const Case& c : cases) {
        // The two leaving items of the cooking form, which both scenes use: Home and the way back
        // to the selection.
        for (int tag : {1001, 1003}) {
            SCOPED_TRACE(std::string(c.name) + " tag " + std::to_string(tag));
            fresh();
            SceneSkeleton* scene = c.run(*driver);
            // Switched on first, because otherwise the check below could not tell whether the
            // handler had turned it off.
            scene->setTouchEnabled(true);
            scene->ClickSettingButton(itemByTag(scene, tag));
            EXPECT_EQ(scene->isTouchEnabled(), !c.guarded);
            for (ZelButton* menu : scene->fetchSettingMenus()) EXPECT_FALSE(menu->isEnabled());
        }
        SCOPED_TRACE(std::string(c.name) + " Setting");
        // The loop above has left the scene with its items disabled, so the Setting part needs a
        // new one.
        fresh();
        SceneSkeleton* scene = c.run(*driver);
        scene->ClickSettingButton(itemByTag(scene, 1000));
        EXPECT_EQ(scene->fetchSettingsOpen(), 1);
        // Read before time advances, while the column is still sliding: the guarded form has its
        // menus off, the other leaves them on.
        for (ZelButton* menu : scene->fetchSettingMenus()) EXPECT_EQ(menu->isEnabled(), !c.guarded);
    }
}

// A Home item scheduled in the scene being left must not replace the
// selection the menu button fades to.
TEST_F(Skeleton, CallbackPendingInTheLeftSceneCannotReplaceTheSelection) {
    SceneSkeleton* scene = driver->runLayer<CookingHub>();
    scene->ClickSettingButton(itemByTag(scene, 1001));  // GoHome due at 0.5 s
    // The fade takes 0.1 s, so a tap at 0.45 s puts the due time of 0.5 s in the middle of it,
    // while the old scene has not yet gone.
    driver->advanceTo(0.45);
    driver->tap(70, 650);
    driver->advance(1.0);
    EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
    // The final scene name alone would miss a title that appeared briefly, so the whole scene log
    // is searched.
    for (const std::string& line : sceneLines()) EXPECT_EQ(line.find("HelloWorld"), std::string::npos) << line;
}

TEST_F(Skeleton, SpriteHelpersPlaceAnchorAndOrder) {
    SceneSkeleton* scene = driver->runLayer<CookingHub>();
    // The fourth argument decides the variant: an int sets the z order, a Vec2 sets the anchor
    // point and leaves z at 0, and without one the sprite keeps its scale of 1.
    engine::Sprite* plain = scene->Create_Sprite(scene, "a.png", {10, 20});
    engine::Sprite* ordered = scene->Create_Sprite(scene, "b.png", {30, 40}, 7);
    engine::Sprite* anchored = scene->Create_Sprite(scene, "c.png", {50, 60}, engine::Vec2(0, 1));
    EXPECT_EQ(plain->getParent(), scene);
    EXPECT_EQ(plain->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(plain->getScaleX(), 1.0f);
    EXPECT_EQ(ordered->getLocalZOrder(), 7);
    EXPECT_EQ(anchored->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(anchored->getLocalZOrder(), 0);
}

}  // namespace
