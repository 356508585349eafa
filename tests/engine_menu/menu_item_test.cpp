// Menu items: callbacks, the images shown in each state, and image items
// made from file names (including the empty name).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/Sprite.h"
#include "tests/engine_scene/Stage.h"

using namespace engine;
using stage::Stage;

namespace {

// Puts a plain w x h image in the texture cache under name.
void provideImage(const std::string& name, int w, int h) {
    // The cast comes first so that the whole product is worked out in size_t, not in int. A 120 x
    // 90 image takes 120 * 90 * 4 = 43200 bytes.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 200);
    Image image;
    // A failed ASSERT returns from this helper only, so the calling test would run on with nothing
    // cached under the name.
    ASSERT_TRUE(image.initWithRawData(rgba.data(), w, h));
    TextureCache::getInstance()->addImage(image, name);
}

// Supplies a target object and a member function for the create overloads that take that pair. It
// keeps bare pointers, which the test only compares.
struct Host : Layer {
    std::vector<Ref*> senders;
    void clicked(Ref* sender) { senders.push_back(sender); }
};

TEST(MenuItem, ActivateRunsTheCallbackWithTheItemOnlyWhileEnabled) {
    Stage stage;
    std::vector<Ref*> senders;
    MenuItem* item = MenuItem::create([&](Ref* s) { senders.push_back(s); });
    item->activate();
    item->setEnabled(false);
    item->activate();
    // Two activations leave one entry, because the second came while the item was disabled.
    EXPECT_EQ(senders, (std::vector<Ref*>{item}));
    // Enabled again first, so that only the missing callback can explain why the third activation
    // adds nothing.
    item->setEnabled(true);
    item->setCallback(nullptr);
    item->activate();  // no callback: nothing happens
    EXPECT_EQ(senders.size(), 1u);
}

TEST(MenuItem, TakesATargetAndAnOperationOfItsClass) {
    Stage stage;
    Host* host = createAutoreleased<Host>();
    MenuItem* item = MenuItem::create(host, &Host::clicked);
    item->activate();
    // Empty file names are enough here: the callback needs no image to run.
    MenuItemImage* image = MenuItemImage::create("", "", host, &Host::clicked);
    image->activate();
    EXPECT_EQ(host->senders, (std::vector<Ref*>{item, image}));
}

TEST(MenuItem, RectIsTheBoxInTheMenusSpace) {
    Stage stage;
    MenuItem* item = MenuItem::create();
    item->setContentSize({100, 40});
    item->setPosition(10, 20);
    // The position is the centre of the box: 10 - 100 / 2 = -40 and 20 - 40 / 2 = 0.
    EXPECT_EQ(item->rect(), Rect(-40, 0, 100, 40));
    item->setScale(0.5f);
    // The box shrinks about the same centre: half of 100 x 40 is 50 x 20, so its corner is at 10 -
    // 25 = -15 and 20 - 10 = 10.
    EXPECT_EQ(item->rect(), Rect(-15, 10, 50, 20));
    item->setScale(0);
    EXPECT_TRUE(item->rect().isEmpty());
}

TEST(MenuItemSprite, ShowsTheImageOfItsStateAndTakesItsSizeFromTheNormalOne) {
    Stage stage;
    Node* normal = Node::create();
    normal->setContentSize({80, 60});
    Node* selected = Node::create();
    selected->setContentSize({80, 60});
    Node* disabled = Node::create();
    disabled->setContentSize({80, 60});
    MenuItemSprite* item = MenuItemSprite::create(normal, selected, disabled);
    EXPECT_EQ(item->getContentSize(), Size(80, 60));
    EXPECT_EQ(item->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(normal->getParent(), item);
    // The image covers the item exactly.
    EXPECT_EQ(normal->getPosition(), Vec2(0, 0));
    // With anchor and position both at zero, the image's lower left corner lies on the item's own
    // origin, and equal sizes do the rest.
    EXPECT_EQ(normal->getAnchorPoint(), Vec2(0, 0));

    // Reads the flags in the fixed order normal, selected, disabled, so a correct state has
    // exactly one true at its own place.
    auto shown = [&] {
        std::vector<bool> v;
        for (Node* n : {normal, selected, disabled}) v.push_back(n->isVisible());
        return v;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    item->selected();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

// The item passes its opacity and colour, and those of a cascading menu
// above it, to the image it shows: a menu at opacity 0 hides its items.
TEST(MenuItemSprite, ImagesTakeTheOpacityAndColourOfTheItemAndItsMenu) {
    Stage stage;
    stage::Swatch* image = stage::Swatch::make(Color4F(1, 1, 1, 1), {80, 60});
    MenuItemSprite* item = MenuItemSprite::create(image, nullptr);
    Menu* menu = Menu::createWithItem(item);
    auto drawnAlpha = [&] {
        stage::Recorder recorder;
        menu->visit(recorder, DrawState{});
        // -1 stands for anything but exactly one fill. No real alpha has that value, so a fill
        // that is missing or drawn twice fails each comparison below.
        return recorder.fills.size() == 1 ? recorder.fills[0].alpha : -1.0f;
    };
    EXPECT_FLOAT_EQ(drawnAlpha(), 1.0f);
    menu->setOpacity(0);
    // The image is still drawn at opacity 0, with alpha 0; a skipped draw would give -1 here.
    EXPECT_FLOAT_EQ(drawnAlpha(), 0.0f);
    menu->setOpacity(255);
    item->setOpacity(51);
    // The menu is back at full opacity, so only the item counts: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(drawnAlpha(), 0.2f);
    EXPECT_TRUE(item->isCascadeColorEnabled());
}

TEST(MenuItemSprite, MissingStateImagesFallBackToTheNormalOne) {
    Stage stage;
    Node* normal = Node::create();
    MenuItemSprite* item = MenuItemSprite::create(normal, nullptr);
    item->selected();
    // With no selected image the normal one has to stay visible, or the item would vanish under
    // the finger.
    EXPECT_TRUE(normal->isVisible());
    item->setEnabled(false);
    EXPECT_TRUE(normal->isVisible());
}

TEST(MenuItemSprite, ANewNormalImageReplacesTheOldAndSetsTheSize) {
    Stage stage;
    Node* first = Node::create();
    first->setContentSize({10, 10});
    Node* second = Node::create();
    second->setContentSize({30, 20});
    MenuItemSprite* item = MenuItemSprite::create(first, nullptr);
    item->setNormalImage(second);
    EXPECT_EQ(item->getNormalImage(), second);
    // The old image must be detached, not just hidden, or it would stay a child beside the new
    // one.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(item->getChildren(), (std::vector<Node*>{second}));
    EXPECT_EQ(item->getContentSize(), Size(30, 20));
}

TEST(MenuItemImage, TakesItsImagesAndSizeFromFiles) {
    Stage stage;
    // The two files differ in size, so the item's size tells which one it currently shows.
    provideImage("bowl veg.png", 120, 90);
    provideImage("bowl veg big.png", 200, 150);
    MenuItemImage* item = MenuItemImage::create("bowl veg.png", "bowl veg.png");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(120, 90));
    ASSERT_NE(item->getSelectedImage(), nullptr);
    // Both states name the same file, yet they need two sprites, since each is shown and hidden on
    // its own.
    EXPECT_NE(item->getSelectedImage(), item->getNormalImage()) << "each state has its own sprite";
    auto* normal = dynamic_cast<Sprite*>(item->getNormalImage());
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->getTexture(), TextureCache::getInstance()->getTextureForKey("bowl veg.png"));

    item->setNormalImage("bowl veg big.png");
    EXPECT_EQ(item->getContentSize(), Size(200, 150));
    item->setSelectedImage("bowl veg big.png");
    // Both images were replaced, so a count of 2 proves that the old sprites were taken out; had
    // they stayed it would be 4.
    EXPECT_EQ(item->getChildrenCount(), 2u);
}

TEST(MenuItemImage, AMissingFileGivesAPlaceholderNotANullItem) {
    Stage stage;
    MenuItemImage* item = MenuItemImage::create("no such picture.png", "no such picture.png");
    ASSERT_NE(item, nullptr);
    EXPECT_GT(item->getContentSize().width, 0);
}

TEST(MenuItemImage, AnEmptyNameGivesAValidEmptyItemThatIsNeverHit) {
    Stage stage;
    Scene* scene = Scene::create();
    int fired = 0;
    MenuItemImage* empty = MenuItemImage::create("", "", [&](Ref*) { ++fired; });
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    EXPECT_EQ(empty->getNormalImage(), nullptr);
    empty->selected();  // no image to show: harmless
    empty->setPosition(100, 100);
    Menu* menu = Menu::create({empty});
    // A menu starts at the window centre. Moving it to the origin makes the item's position equal
    // to the stage point, so the tap lands exactly on the item and only its empty box can refuse
    // it.
    menu->setPosition(0, 0);
    scene->addChild(menu);
    stage.boot(scene);
    stage.tap({100, 100});
    EXPECT_EQ(fired, 0);
    // The menu must not have begun to track the touch either.
    EXPECT_EQ(menu->getState(), Menu::State::Waiting);
    // It still fires when activated directly.
    empty->activate();
    // Activation does not look at the box; only hit testing does.
    EXPECT_EQ(fired, 1);
}

}  // namespace
