/*
 * Shows a rotating set of pictures supplied by the host and opens the matching link when one is
 * touched. update polls until the first picture's file exists, shows it, starts the RefreshMoreBTN
 * timer and then unschedules itself. currentIndex_ ties the two global lists together: the picture
 * on show and the link opened share that index.
 */
#include "kit/MoreAppBTNCommon.h"

#include "app/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr int kPictureZ = 20;

// The host's lists come from outside the game: only web links are followed.
void openHostLink(const std::string& url) {
    if (!engine::UrlOpener::isWebAddress(url)) return;
    if (engine::Application* app = engine::Application::getInstance())
        app->openURL(url);
    else
        engine::UrlOpener::get().openURL(url);
}

}  // namespace

MoreAppBTNCommon* MoreAppBTNCommon::createWithScene(const engine::Vec2& position) {
    return engine::createInitialised<MoreAppBTNCommon>(
        [&](MoreAppBTNCommon& b) { return b.initWithScene(position); });
}

bool MoreAppBTNCommon::initWithScene(const engine::Vec2&) {
    if (!Layer::init()) return false;
    currentIndex_ = 0;

    // Created without a picture and hidden. Its visibility doubles as the sign that the rotation
    // has started, which update checks.
    picture_ = engine::Sprite::create();
    if (picture_ == nullptr) return false;
    addChild(picture_, kPictureZ);
    picture_->setVisible(false);

    touchListener_ = engine::EventListenerTouchOneByOne::create();
    if (!touchListener_) return false;
    // Touches also go on to whatever lies beneath, since this layer claims none for itself.
    touchListener_->setSwallowTouches(false);
    touchListener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchesBegan(t, e); };
    touchListener_->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchesMoved(t, e); };
    touchListener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchesEnded(t, e); };
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
    // This switches on the director's shared dispatcher, not just this layer's listener.
    dispatcher->setEnabled(true);

    scheduleUpdate();
    return true;
}

void MoreAppBTNCommon::update(float) {
    if (MoreAppBTNImgPath.empty() || picture_->isVisible() || currentIndex_ >= MoreAppBTNImgPath.size()) return;
    // The index is still 0 here, because only the timer started below advances it. Until that file
    // exists, the check repeats on every update.
    if (!engine::FileUtils::getInstance()->isFileExist(MoreAppBTNImgPath[currentIndex_])) return;
    currentIndex_ = 0;
    picture_->setTexture(MoreAppBTNImgPath[0]);
    picture_->setVisible(true);
    // A zero or negative rate falls back to one second. The rate is read once, so later changes to
    // the global do not affect the running timer.
    const float rate = MoreBTNRefreshRate > 0 ? static_cast<float>(MoreBTNRefreshRate) : 1.0f;
    schedule(&MoreAppBTNCommon::RefreshMoreBTN, rate);
    unscheduleUpdate();
}

void MoreAppBTNCommon::RefreshMoreBTN(float) {
    // The host may empty the list at any time; keep the picture shown.
    if (MoreAppBTNImgPath.empty()) return;
    ++currentIndex_;
    // Three pictures run 0, 1, 2, 0. The same test brings the index back to 0 if the list has
    // shrunk since the last tick.
    if (currentIndex_ >= MoreAppBTNImgPath.size()) currentIndex_ = 0;
    picture_->setTexture(MoreAppBTNImgPath[currentIndex_]);
}

void MoreAppBTNCommon::EnableTouch() { touchListener_->setEnabled(true); }

void MoreAppBTNCommon::DisableTouch() { touchListener_->setEnabled(false); }

void MoreAppBTNCommon::Tap_Sound() {
    engine::AudioEngine::getInstance()->playEffect("Other button.mp3", false, 1.0f, 0.0f, 1.0f);
}

// Converted to this layer's space because the picture is its child, and the bounding box it is
// tested against is in the parent's coordinates.
void MoreAppBTNCommon::storeLocation(engine::Touch* touch) { touchLocation_ = convertToNodeSpace(touch->getLocation()); }

bool MoreAppBTNCommon::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeLocation(touch);
    // The link opens on touch down, not on release. The link list may be shorter than the picture
    // list, and a picture without a link then does nothing.
    if (picture_->getBoundingBox().containsPoint(touchLocation_) && currentIndex_ < MoreAppBTNImgUrl.size())
        openHostLink(MoreAppBTNImgUrl[currentIndex_]);
    // Claiming the touch even on a miss is what makes the moved and ended callbacks arrive, which
    // keep touchLocation_ current.
    return true;
}

void MoreAppBTNCommon::onTouchesMoved(engine::Touch* touch, engine::Event*) { storeLocation(touch); }

void MoreAppBTNCommon::onTouchesEnded(engine::Touch* touch, engine::Event*) { storeLocation(touch); }
