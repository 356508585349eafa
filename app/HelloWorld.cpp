// STAND-IN: see HelloWorld.h.
#include "app/HelloWorld.h"

engine::Scene* HelloWorld::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (HelloWorld* layer = create()) scene->addChild(layer);
    return scene;
}

HelloWorld* HelloWorld::create() { return engine::createAutoreleased<HelloWorld>(); }

bool HelloWorld::init() { return engine::Layer::init(); }
