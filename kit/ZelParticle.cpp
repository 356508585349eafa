#include "kit/ZelParticle.h"

ZelParticle* ZelParticle::particleAdd(engine::Node* parent, const std::string& plist, float x, float y) {
    ZelParticle* p = engine::createInitialised<ZelParticle>([&](ZelParticle& s) { return s.initWithFile(plist); });
    if (p == nullptr) return nullptr;
    p->setPosition(x, y);
    if (parent != nullptr) parent->addChild(p);
    return p;
}
