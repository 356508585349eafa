/*
 * Shows one stretched image and passes control to HelloWorld::scene() through a one-shot timer
 * that init() starts. CheckOBB() reaches the same RunMyScene() step from a stored flag instead.
 */
#include "app/SplashScreen.h"

#include "app/HelloWorld.h"
#include "app/demoClass.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"

engine::Scene* SplashScreen::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (SplashScreen* layer = create()) scene->addChild(layer, 0);
    return scene;
}

SplashScreen* SplashScreen::create() { return engine::createAutoreleased<SplashScreen>(); }

bool SplashScreen::init() {
    if (!engine::Layer::init()) return false;

    demoClass::ZelPromotion_HideMoreButton();

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    splash_ = engine::Sprite::create("Splash.png");
    splash_->setPosition(win.width / 2, win.height / 2);
    // Each axis scales on its own against a 1024 by 768 base: a 1280 by 720 window gives 1.25 and
    // 0.9375, so other proportions stretch the art.
    splash_->setScaleX(win.width / 1024);
    splash_->setScaleY(win.height / 768);
    addChild(splash_, 0);

    scheduleOnce(&SplashScreen::RunMyScene, 0.5f);
    return true;
}

void SplashScreen::RunMyScene(float) { engine::Director::getInstance()->replaceScene(HelloWorld::scene()); }

void SplashScreen::CheckOBB(float) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (!store->getBoolForKey("isObbLoaded", false)) return;
    // Cleared and flushed before the handover, so one stored true lets the check pass only once.
    store->setBoolForKey("isObbLoaded", false);
    store->flush();
    unschedule(&SplashScreen::CheckOBB);
    scheduleOnce(&SplashScreen::RunMyScene, 0.5f);
}
