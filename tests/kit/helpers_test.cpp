/*
 * Calls the kit's wrappers for sound, images, items, menus and actions, and checks what comes out
 * on the engine side, such as recorded sounds, textures, parents, action counts and end positions.
 * Images are registered under a name first, and the kit's factories are then given that name.
 * Actions need frames to pass before their result can be read, so those tests run the clock
 * between the call and the check. Lists of items or actions end at their first null, and what
 * stands after it is left out.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "kit/ZelActions.h"
#include "kit/ZelArray.h"
#include "kit/ZelMenuPanel.h"
#include "kit/ZelButton.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelImage.h"
#include "kit/ZelImageNames.h"
#include "kit/ZelSound.h"
#include "tests/kit/KitFixture.h"

using namespace kit_test;

namespace {

using HelpersFixture = KitFixture;

TEST_F(HelpersFixture, PlayEffectAtVolumeZeroStillStartsAndReturnsAnId) {
    ZelSound::applyEffectsVolume(0);
    EXPECT_FLOAT_EQ(ZelSound::fetchEffectsVolume(), 0);
    // The space before the dot belongs to the name and must reach the backend unchanged, as the
    // list of played files below shows.
    const unsigned id = ZelSound::playEffect("selection .mp3");
    EXPECT_NE(id, 0u);
    const unsigned loop = ZelSound::playEffect("Pouring.mp3", true);
    EXPECT_NE(loop, id);
    engine::RecordingAudioBackend* rec = engine::AudioEngine::getInstance()->recorder();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->playedFiles(), (std::vector<std::string>{"selection .mp3", "Pouring.mp3"}));
    EXPECT_EQ(rec->effectFile(id), "selection .mp3");
    EXPECT_FLOAT_EQ(rec->effectVolume(id), 0);
    ZelSound::pauseEffect(loop);
    EXPECT_EQ(rec->effectState(loop), engine::SoundState::Paused);
    ZelSound::resumeEffect(loop);
    EXPECT_EQ(rec->effectState(loop), engine::SoundState::Playing);
    ZelSound::stopAllEffects();
    EXPECT_TRUE(rec->soundingEffects().empty());
    ZelSound::applyMusicVolume(0.7f);
    EXPECT_FLOAT_EQ(ZelSound::fetchMusicVolume(), 0.7f);
}

TEST_F(HelpersFixture, ImageAddPositionsAndAddsAtZeroAndImageChangeKeepsEverythingElse) {
    // The two images have one size and different shades: the rect of the first also fits the
    // second, while their names keep the textures apart.
    const std::string first = image("a100x50.png", 100, 50, 10);
    const std::string second = image("b100x50.png", 100, 50, 20);
    ZelImage* img = ZelImage::imageAdd(layer, first, 120, 80);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->getParent(), layer);
    EXPECT_EQ(img->getLocalZOrder(), 0);
    EXPECT_EQ(img->fetchPosition(), engine::Vec2(120, 80));
    img->applyScale(1.5f);
    img->applyAnchorPoint(0.2f, 0.7f);
    const engine::Rect rect = img->getTextureRect();
    engine::Texture2D* before = img->getTexture();

    img->imageChange(second);
    EXPECT_NE(img->getTexture(), before);
    // addImage with a known name hands back the cached texture, so this checks that the new
    // picture is the one registered above and not a second copy.
    EXPECT_EQ(img->getTexture(), engine::TextureCache::getInstance()->addImage(second));
    EXPECT_EQ(img->getTextureRect(), rect);
    EXPECT_EQ(img->fetchPosition(), engine::Vec2(120, 80));
    EXPECT_FLOAT_EQ(img->fetchScale(), 1.5f);
    EXPECT_EQ(img->getAnchorPoint(), engine::Vec2(0.2f, 0.7f));
    // Width and height are those before scaling: at scale 1.5 the picture is drawn 150 wide, yet
    // 100 is reported.
    EXPECT_FLOAT_EQ(img->fetchWidth(), 100);
    EXPECT_FLOAT_EQ(img->fetchHeight(), 50);

    EXPECT_EQ(ZelImage::imageAdd(first)->getParent(), nullptr);
    EXPECT_EQ(ZelImage::imageAdd(layer, first)->fetchPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(ZelImage::imageAddWithSpriteFrame(nullptr), nullptr);
    engine::SpriteFrame* frame = engine::SpriteFrame::create(second, engine::Rect(10, 5, 30, 20));
    ZelImage* framed = ZelImage::imageAddWithSpriteFrame(frame);
    ASSERT_NE(framed, nullptr);
    // A frame cuts its part out of the 100 x 50 picture, so the size reported is the 30 x 20 of
    // the cut.
    EXPECT_EQ(framed->getTextureRect(), engine::Rect(10, 5, 30, 20));
    EXPECT_FLOAT_EQ(framed->fetchWidth(), 30);
}

TEST_F(HelpersFixture, HiddenAndIgnoreAnchorFlagsReadBackAsTheirPartSays) {
    ZelImage* img = ZelImage::imageAdd(layer, image("a.png", 10, 10), 0, 0);
    img->applyHidden(true);
    EXPECT_TRUE(img->fetchHidden());
    EXPECT_FALSE(img->isVisible());
    img->applyHidden(false);
    EXPECT_FALSE(img->fetchHidden());
    // This getter answers with the opposite of the value applied: true reads back as false. A
    // caller that saves and restores the flag through it has to turn it round.
    img->applyIgnoreAnchorePoint(true);
    EXPECT_FALSE(img->fetchIgnoreAnchorePoint());
    img->applyIgnoreAnchorePoint(false);
    EXPECT_TRUE(img->fetchIgnoreAnchorePoint());
}

TEST_F(HelpersFixture, AlphaAndColourConversionsTruncateAndClamp) {
    ZelImage* img = ZelImage::imageAdd(layer, image("a.png", 10, 10), 0, 0);
    struct AlphaCase {
        float in;
        float out;
    };
    // Fractions are cut off, not rounded, and values beyond the ends stop there: 128.7 gives 128,
    // 300 gives 255 and -4 gives 0.
    for (const AlphaCase& c : std::vector<AlphaCase>{{128.7f, 128}, {255, 255}, {0, 0}, {300, 255}, {-4, 0}, {255.9f, 255}}) {
        img->applyAlpha(c.in);
        EXPECT_FLOAT_EQ(img->fetchAlpha(), c.out) << c.in;
    }
    img->applyColor(300, -1, 128);
    EXPECT_EQ(img->getColor(), engine::Color3B(255, 0, 128));
    // 256 tells clamping from wrapping: cut down to one byte it would become 0, but 255 is
    // expected.
    img->applyColor(256, 511, 7);
    EXPECT_EQ(img->getColor(), engine::Color3B(255, 255, 7));

    ZelButtonImage* item = ZelButtonImage::imageAdd(image("a.png", 10, 10), image("a.png", 10, 10));
    item->applyColor(12.9f, 1000.0f, -0.5f);
    EXPECT_EQ(item->getColor(), engine::Color3B(12, 255, 0));
    item->applyAlpha(999);
    EXPECT_FLOAT_EQ(item->fetchAlpha(), 255);
}

struct Handler : engine::Layer {
    std::vector<int> tags;
    void onItem(ZelButtonImage* item) { tags.push_back(item->fetchTag()); }
};

TEST_F(HelpersFixture, SelectorGetsTheTappedItemTypedAsZelButtonImage) {
    auto* handler = engine::createAutoreleased<Handler>();
    layer->addChild(handler);
    const std::string art = image("btn.png", 60, 40);
    ZelButtonImage* item = ZelButtonImage::imageAdd(art, art, handler, &Handler::onItem);
    item->applyTag(1002);
    ZelButton* menu = ZelButton::btnAdd(item, layer, 0, 0);
    // The item is placed after it has joined the menu. As the menu is at (0, 0), the item's own
    // position is also where the tap must land.
    item->applyPosition(200, 200);
    EXPECT_EQ(menu->getPosition(), engine::Vec2(0, 0));
    tap(200, 200);
    EXPECT_EQ(handler->tags, std::vector<int>{1002});  // a plain menu: once, at lift-off

    item->applyEnabled(false);
    EXPECT_FALSE(item->fetchEnable());
    tap(200, 200);
    EXPECT_EQ(handler->tags.size(), 1u);

    item->changeNormalImage(image("wide.png", 90, 30));
    EXPECT_FLOAT_EQ(item->fetchWidth(), 90);
    EXPECT_FLOAT_EQ(item->fetchHeight(), 30);
}

TEST_F(HelpersFixture, BtnAddHoldsTheFirstItemOnlyAndIgnoresTheRest) {
    const std::string art = image("btn.png", 60, 40);
    ZelButtonImage* a = ZelButtonImage::imageAdd(art, art);
    ZelButtonImage* b = ZelButtonImage::imageAdd(art, art);
    ZelButtonImage* c = ZelButtonImage::imageAdd(art, art);
    // b and c have no effect here, unlike the items after the position in ZelMoveMenu::btnAdd,
    // which do join the menu. They stay without a parent and so can go into menus of their own
    // below.
    ZelButton* menu = ZelButton::btnAdd(a, layer, 10, 20, b, c, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(menu->getParent(), layer);
    EXPECT_EQ(menu->getLocalZOrder(), 0);
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    EXPECT_EQ(a->getParent(), menu);
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(c->getParent(), nullptr);

    EXPECT_EQ(ZelButton::btnAdd(b, layer)->getPosition(), engine::Vec2(512, 384));
    EXPECT_EQ(ZelButton::btnAdd(layer, c)->getPosition(), engine::Vec2(512, 384));
    ZelButton* all = ZelButton::btnAddWithArray({ZelButtonImage::imageAdd(art, art), ZelButtonImage::imageAdd(art, art)});
    EXPECT_EQ(all->getParent(), nullptr);
    EXPECT_EQ(all->getChildrenCount(), 2u);

    // The kit's alignment helpers leave the items where they are.
    all->getChildren()[0]->setPosition(7, 8);
    all->alignItemsVerticallyWithPadding(10);
    all->alignItemsHorizontally();
    EXPECT_EQ(all->getChildren()[0]->getPosition(), engine::Vec2(7, 8));

    menu->applyTouchEnabled(true);
    EXPECT_TRUE(menu->fetchTouchEnable());
    menu->applyEnabled(false);
    EXPECT_FALSE(menu->fetchEnable());
}

// Its vectors keep the arguments as pointers, so a check can tell that the very same node or data
// came through.
struct Counter : engine::Layer {
    int plain = 0;
    std::vector<engine::Node*> nodes;
    std::vector<int*> data;
    std::vector<engine::Node*> objects;
    void onPlain() { ++plain; }
    void onNode(engine::Node* n) { nodes.push_back(n); }
    void onData(engine::Node* n, int* d) {
        nodes.push_back(n);
        data.push_back(d);
    }
    void onObject(engine::Node* o) { objects.push_back(o); }
};

TEST_F(HelpersFixture, CallWrappersBuildRealActionsThatCallTheirSelectors) {
    auto* counter = engine::createAutoreleased<Counter>();
    layer->addChild(counter);
    // The action passes on the address alone, so value has to outlive the actions that carry it.
    // Here it lives to the end of the test.
    int value = 5;
    engine::Node* object = engine::Node::create();
    // Nothing in the scene holds this node, so the reference taken by the action is what keeps it
    // valid until the callback runs.
    const unsigned refsBefore = object->referenceCount();
    engine::CallFunc* withObject = ZelCallFuncO::create(counter, &Counter::onObject, object);
    ASSERT_NE(withObject, nullptr);
    EXPECT_GT(object->referenceCount(), refsBefore);  // kept alive with the action

    counter->runAction(ZelSequence::applySequence(ZelCallFunc::create(counter, &Counter::onPlain),
                                                  ZelCallFuncN::create(counter, &Counter::onNode),
                                                  ZelCallFuncND::create(counter, &Counter::onData, &value),
                                                  withObject, nullptr));
    // The four actions take no time, so one frame runs the whole sequence.
    advance(0.01);
    EXPECT_EQ(counter->plain, 1);
    EXPECT_EQ(counter->nodes, (std::vector<engine::Node*>{counter, counter}));
    EXPECT_EQ(counter->data, std::vector<int*>{&value});
    EXPECT_EQ(counter->objects, std::vector<engine::Node*>{object});

    // A scene's handlers often live in its base class.
    struct SubCounter : Counter {};
    // The selectors below belong to Counter while the target is a SubCounter, so the wrappers must
    // accept a target type that differs from the class of the selector.
    auto* sub = engine::createAutoreleased<SubCounter>();
    layer->addChild(sub);
    object = engine::Node::create();
    sub->runAction(ZelSequence::applySequence(ZelCallFunc::create(sub, &Counter::onPlain),
                                              ZelCallFuncND::create(sub, &Counter::onData, &value),
                                              ZelCallFuncO::create(sub, &Counter::onObject, object)));
    advance(0.01);
    EXPECT_EQ(sub->plain, 1);
    EXPECT_EQ(sub->data, std::vector<int*>{&value});
    EXPECT_EQ(sub->objects, std::vector<engine::Node*>{object});
}

TEST_F(HelpersFixture, SequenceAndSpawnListsEndAtTheFirstNull) {
    // Delay and hide count, and the show after the null is dropped. Hide takes no time, so the
    // whole lasts 0.5.
    auto* seq = ZelSequence::applySequence(ZelDelayTime::applyDelayTime(0.5), ZelHide::create(), nullptr,
                                           ZelShow::create());
    EXPECT_EQ(seq->getActionCount(), 2u);
    EXPECT_FLOAT_EQ(seq->getDuration(), 0.5f);
    EXPECT_EQ(ZelSequence::applyWithTwoActions(ZelDelayTime::applyDelayTime(0.1), ZelDelayTime::applyDelayTime(0.2))
                  ->getDuration(),
              0.3f);
    EXPECT_EQ(ZelSequence::applyWithVariableList(ZelHide::create(), {ZelShow::create(), nullptr, ZelHide::create()})
                  ->getActionCount(),
              2u);
    // The parts of a spawn run side by side, so it lasts as long as the longest one: 1 and 2
    // seconds give 2, not 3.
    auto* spawn = ZelSpawn::applySpawn(ZelMoveTo::applyMove(1.0, 5, 5), ZelScaleTo::applyScale(2.0, 3), nullptr);
    EXPECT_EQ(spawn->getActionCount(), 2u);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 2.0f);
}

// The lists are documented as null-terminated, and scenes end them with
// NULL as often as with nullptr.
TEST_F(HelpersFixture, NullEndsEveryListAsNullptrDoes) {
    // A template deduces NULL as an integer type, not as a pointer, so the check for the end of a
    // list has to know both.
    EXPECT_EQ(ZelSequence::applySequence(ZelDelayTime::applyDelayTime(0.5), ZelHide::create(), NULL, ZelShow::create())
                  ->getActionCount(),
              2u);
    EXPECT_EQ(ZelSpawn::applySpawn(ZelMoveTo::applyMove(1.0, 5, 5), NULL)->getActionCount(), 1u);
    ZelButtonImage* a = ZelButtonImage::imageAdd(image("a.png", 10, 10), image("a.png", 10, 10));
    ZelButtonImage* b = ZelButtonImage::imageAdd(image("b.png", 10, 10), image("b.png", 10, 10));
    EXPECT_EQ(ZelMenuPanel::btnAdd(layer, 0, 0, a, NULL, b)->getChildrenCount(), 1u);
    // A repeated object counts again: layer stands twice before the NULL and gives 2. The third is
    // not reached.
    ZelArray* list = ZelArray::setObjects(layer, layer, NULL, layer);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->fetchObjectCount(), 2);
}

TEST_F(HelpersFixture, RotateToIsRelativeAndOtherWrappersPassTheirArguments) {
    ZelImage* img = ZelImage::imageAdd(layer, image("a.png", 10, 10), 0, 0);
    img->applyRotation(30);
    // Each run adds its angle to the present one, 30 + 90 + 90 = 210, where an absolute target
    // would stop at 90.
    img->applyAction(ZelRotateTo::applyRotate(1, 90));
    advance(1.0);
    img->applyAction(ZelRotateTo::applyRotate(1, 90));
    advance(1.0);
    EXPECT_FLOAT_EQ(img->fetchRotation(), 210);

    img->applyAlpha(10);
    // The move takes 0.5 s and the other two none, so one more frame is given before they are
    // checked. The fade's 300 is clamped to 255.
    img->applyAction(ZelSequence::applySequence(ZelMoveTo::applyMove(0.5, 100, 50),
                                                ZelScaleTo::applyScale(0, 2, 3), ZelFadeTo::applyFade(0, 300)));
    advance(0.5);
    EXPECT_EQ(img->fetchPosition(), engine::Vec2(100, 50));
    advance(0.01);
    EXPECT_FLOAT_EQ(img->fetchScaleX(), 2);
    EXPECT_FLOAT_EQ(img->fetchScaleY(), 3);
    EXPECT_FLOAT_EQ(img->fetchAlpha(), 255);
    EXPECT_EQ(img->fetchRunAction(), 0);

    // The height of 100 and the 2 jumps shape only the way there. The end is the point given,
    // (300, 50).
    img->applyAction(ZelJumpTo::applyJump(0.4, 300, 50, 100, 2));
    advance(0.4);
    EXPECT_EQ(img->fetchPosition(), engine::Vec2(300, 50));

    EXPECT_FLOAT_EQ(ZelEaseElasticInOut::applyEaseElasticInOut(ZelMoveBy::applyMove(1, 1, 1))->getPeriod(), 0.3f);
    EXPECT_FLOAT_EQ(ZelEaseElasticOut::applyEaseElasticOut(ZelMoveBy::applyMove(1, 1, 1), 0.5f)->getPeriod(), 0.5f);
    EXPECT_FLOAT_EQ(ZelEaseIn::applyEaseIn(ZelMoveBy::applyMove(1, 1, 1), 2.5f)->getRate(), 2.5f);
    EXPECT_EQ(ZelRepeat::applyRepeat(ZelDelayTime::applyDelayTime(0.1), 3)->getTimes(), 3u);
}

// The stem form puts the number before ".png"; the format form where its %d stands.
TEST(ImageNames, NumbersGoWhereEachFormPutsThem) {
    // These names come from string work alone, so no engine is set up. The number is written
    // without padding, and 0 is written out like the others.
    EXPECT_EQ(numbered("BULB_", 5), "BULB_5.png");
    EXPECT_EQ(numbered("Stove_dust-", 12), "Stove_dust-12.png");
    EXPECT_EQ(numbered("Thumb_BULB_", 0), "Thumb_BULB_0.png");
    // The %d may stand in the middle of the name. The 14 further on is plain text and stays as it
    // is.
    EXPECT_EQ(numberedImage("char%d_lips_14.png", 2), "char2_lips_14.png");
    EXPECT_EQ(numberedImage("cloud_popup_%d.png", 10), "cloud_popup_10.png");
}

}  // namespace
