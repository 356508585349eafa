#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"
#include "engine/base/Clock.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

using namespace engine;
using namespace particle_test;

namespace {

struct ParticleSystemTest : AssetFixture {
    ParticleSystem* make(const Keys& keys, const std::string& name = "fx.plist") {
        writePlist(name, keys);
        return ParticleSystem::create(name);
    }
};

TEST_F(ParticleSystemTest, EachEmitterModeEmitsTheSameParticlesOnEveryRun) {
    struct Case {
        const char* name;
        Keys keys;
        EmitterMode mode;
    };
    const Case cases[] = {{"gravity", gravityKeys(), EmitterMode::Gravity},
                          {"radius", radiusKeys(), EmitterMode::Radius}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* a = make(c.keys, std::string(c.name) + ".plist");
        ParticleSystem* b = make(c.keys, std::string(c.name) + ".plist");
        ASSERT_EQ(a->getConfig().emitterMode, c.mode);
        EXPECT_TRUE(a->isActive());
        step(a, 70);
        step(b, 70);
        ASSERT_GT(a->getParticleCount(), 10u);
        ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
        for (std::size_t i = 0; i < a->getParticleCount(); ++i) {
            EXPECT_EQ(a->getParticles()[i].pos, b->getParticles()[i].pos) << "particle " << i;
            EXPECT_EQ(a->getParticles()[i].size, b->getParticles()[i].size) << "particle " << i;
        }
        // The variances are used: not every particle is in the same place.
        EXPECT_NE(a->getParticles().front().pos, a->getParticles().back().pos);
    }
}

TEST_F(ParticleSystemTest, EmitsMaxParticlesOverLifespanPerSecond) {
    ParticleSystem* ps = make(gravityKeys());  // 50 particles, 1 s: 50 a second
    step(ps, 50);  // 0.5 s: nobody has died yet (life >= 0.8 s)
    EXPECT_NEAR(static_cast<double>(ps->getParticleCount()), 25.0, 1.0);
    step(ps, 300);  // the pool stays capped
    EXPECT_LE(ps->getParticleCount(), 50u);
    EXPECT_GT(ps->getParticleCount(), 40u);
}

TEST_F(ParticleSystemTest, GravityParticlesFlyAlongTheirAngleAndFall) {
    Keys k = gravityKeys();
    k["particleLifespan"] = "3";
    k["particleLifespanVariance"] = "0";
    ParticleSystem* ps = make(k);
    step(ps, 20);
    double meanY = 0;
    for (const Particle& p : ps->getParticles()) meanY += p.pos.y;
    EXPECT_GT(meanY / static_cast<double>(ps->getParticleCount()), 2.0);  // launched upwards at ~100/s
    step(ps, 250);  // gravity -50 takes over after about 2 s of flight
    const Particle& oldest = ps->getParticles().front();
    EXPECT_LT(oldest.dir.y, 0.0f);
}

TEST_F(ParticleSystemTest, RadiusParticlesStayWithinTheirShrinkingRadius) {
    ParticleSystem* ps = make(radiusKeys());
    step(ps, 150);
    ASSERT_GT(ps->getParticleCount(), 0u);
    for (const Particle& p : ps->getParticles()) {
        EXPECT_LE(p.pos.length(), 110.5f);
        EXPECT_NEAR(p.pos.length(), std::fabs(p.radius), 1e-3f);
    }
    // Early particles start near the outer radius.
    ParticleSystem* fresh = make(radiusKeys(), "fresh.plist");
    step(fresh, 10);
    ASSERT_GT(fresh->getParticleCount(), 0u);
    EXPECT_GT(fresh->getParticles().front().pos.length(), 85.0f);
}

TEST_F(ParticleSystemTest, StopLetsParticlesInFlightFinishAndKeepsTheSystem) {
    Node* parent = Node::create();
    ParticleSystem* ps = make(gravityKeys());
    parent->addChild(ps);
    step(ps, 60);
    const std::size_t before = ps->getParticleCount();
    ASSERT_GT(before, 0u);
    ps->stopSystem();
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), before);  // nothing is cut short
    std::size_t last = before;
    for (int i = 0; i < 130; ++i) {
        step(ps, 1);
        EXPECT_LE(ps->getParticleCount(), last);
        last = ps->getParticleCount();
    }
    EXPECT_EQ(ps->getParticleCount(), 0u);  // all lives (<= 1.2 s) are over
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->getParent(), parent);  // never removed on finishing
}

TEST_F(ParticleSystemTest, StoppedAtCreationEmitsNothingUntilReset) {
    ParticleSystem* ps = make(gravityKeys());
    ps->stopSystem();
    step(ps, 100);
    EXPECT_EQ(ps->getParticleCount(), 0u);
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    step(ps, 10);
    EXPECT_GT(ps->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ResetRestartsFromTheBeginningEvenWhileRunning) {
    ParticleSystem* fresh = make(gravityKeys());
    step(fresh, 10);
    const std::size_t afterTenth = fresh->getParticleCount();

    ParticleSystem* ps = make(gravityKeys());
    step(ps, 80);
    ASSERT_TRUE(ps->isActive());
    ASSERT_GT(ps->getParticleCount(), afterTenth);
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 0u);
    step(ps, 10);
    EXPECT_EQ(ps->getParticleCount(), afterTenth);  // emission timing starts over too
}

TEST_F(ParticleSystemTest, FiniteDurationEndsEmissionAndResetRunsItAgain) {
    Keys k = gravityKeys();
    k["duration"] = "0.3";
    ParticleSystem* ps = make(k);
    step(ps, 29);
    EXPECT_TRUE(ps->isActive());
    step(ps, 3);
    EXPECT_FALSE(ps->isActive());
    const std::size_t emitted = ps->getParticleCount();
    EXPECT_NEAR(static_cast<double>(emitted), 15.0, 1.0);
    step(ps, 20);
    EXPECT_EQ(ps->getParticleCount(), emitted);  // no more born, none died yet
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 0u);
}

struct ClockFixture : ParticleSystemTest {
    Layer* layer = nullptr;
    void SetUp() override {
        ParticleSystemTest::SetUp();
        Scene* scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(0);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop(10'000);
    }
};

TEST_F(ClockFixture, RunsOnTheEngineClockAndStandsStillWhenPaused) {
    ParticleSystem* ps = make(gravityKeys());
    layer->addChild(ps, 50000);
    frames(50);
    const std::size_t count = ps->getParticleCount();
    EXPECT_NEAR(static_cast<double>(count), 25.0, 2.0);
    Director::getInstance()->pause();
    const Vec2 where = ps->getParticles().front().pos;
    frames(50);
    EXPECT_EQ(ps->getParticleCount(), count);
    EXPECT_EQ(ps->getParticles().front().pos, where);
    Director::getInstance()->resume();
    frames(5);
    EXPECT_NE(ps->getParticles().front().pos, where);
}

TEST_F(ClockFixture, KeepsRunningAfterBeingTakenOutAndAddedAgain) {
    ParticleSystem* ps = make(gravityKeys());
    ps->retain();
    layer->addChild(ps);
    frames(10);
    ps->removeFromParent();  // cleanup drops its timers
    layer->addChild(ps);
    ps->release();
    ps->resetSystem();
    frames(20);
    EXPECT_GT(ps->getParticleCount(), 5u);
}

TEST_F(ParticleSystemTest, DrawsEachParticleAsATintedTurnedSquareAtItsPlace) {
    Keys k = gravityKeys();
    k.erase("textureFileName");
    ParticleSystem* ps = make(k);
    // A 4 x 4 white texture.
    RefPtr<Texture2D> tex = Texture2D::make(4, 4, std::vector<std::uint32_t>(16, 0xffffffffu));
    ps->setTexture(tex.get());
    ps->setPosition(100, 200);
    step(ps, 40);

    RecordingContext ctx;
    DrawState root;
    root.alpha = 0.5f;
    ps->visit(ctx, root);
    ASSERT_EQ(ctx.calls.size(), ps->getParticleCount());
    for (std::size_t i = 0; i < ctx.calls.size(); ++i) {
        const Particle& p = ps->getParticles()[i];
        const DrawCall& call = ctx.calls[i];
        EXPECT_EQ(call.texture, tex.get());
        EXPECT_EQ(call.rect, Rect(0, 0, 4, 4));
        EXPECT_EQ(call.size, Size(p.size, p.size));
        EXPECT_NEAR(call.centre().x, 100 + p.pos.x, 1e-2);
        EXPECT_NEAR(call.centre().y, 200 + p.pos.y, 1e-2);
        EXPECT_NEAR(call.state.alpha, 0.5f * p.color.a, 1e-5);
        EXPECT_EQ(call.state.color.r, static_cast<std::uint8_t>(std::lround(255 * std::clamp(p.color.r, 0.f, 1.f))));
        // Rotation: the square's x axis turns clockwise by the particle's rotation.
        const double turned = std::atan2(-call.state.transform.b, call.state.transform.a) * 180.0 / M_PI;
        EXPECT_NEAR(std::remainder(turned - p.rotation, 360.0), 0.0, 1e-2);
    }
}

TEST_F(ParticleSystemTest, TextureSwapIsUsedFromTheNextDrawOn) {
    ParticleSystem* ps = make(gravityKeys());
    step(ps, 20);
    RefPtr<Texture2D> other = Texture2D::make(2, 2, std::vector<std::uint32_t>(4, 0xff0000ffu));
    ps->setTexture(other.get());
    RecordingContext ctx;
    ps->visit(ctx, DrawState{});
    ASSERT_FALSE(ctx.calls.empty());
    for (const DrawCall& c : ctx.calls) {
        EXPECT_EQ(c.texture, other.get());
        EXPECT_EQ(c.rect, Rect(0, 0, 2, 2));
    }
}

TEST_F(ParticleSystemTest, MovingTheEmitterLeavesFreeParticlesBehindAndTakesGroupedOnes) {
    struct Case {
        const char* type;
        bool followsEmitter;
    };
    for (const Case& c : {Case{"0", false}, Case{"1", false}, Case{"2", true}}) {
        SCOPED_TRACE(std::string("positionType ") + c.type);
        Node* parent = Node::create();
        parent->setPosition(30, 40);
        Keys k = gravityKeys();
        k["positionType"] = c.type;
        ParticleSystem* ps = make(k, std::string("pt") + c.type + ".plist");
        parent->addChild(ps);
        ps->setPosition(100, 100);
        step(ps, 20);
        ps->stopSystem();
        RecordingContext before, after;
        ps->visit(before, DrawState{});
        ps->setPosition(300, 100);
        ps->visit(after, DrawState{});
        ASSERT_EQ(before.calls.size(), after.calls.size());
        ASSERT_FALSE(before.calls.empty());
        for (std::size_t i = 0; i < before.calls.size(); ++i) {
            const float moved = after.calls[i].centre().x - before.calls[i].centre().x;
            EXPECT_NEAR(moved, c.followsEmitter ? 200.0f : 0.0f, 1e-2);
        }
    }
}

TEST_F(ParticleSystemTest, AnEmittingSystemIsDrawnIntoAPhotoAdditivelyOrNot) {
    struct Case {
        const char* name;
        const char* blendDestination;
        bool additive;
    };
    for (const Case& c : {Case{"additive", "1", true}, Case{"source-over", "771", false}}) {
        SCOPED_TRACE(c.name);
        Keys k = gravityKeys();
        k.erase("textureFileName");
        k["blendFuncSource"] = "1";
        k["blendFuncDestination"] = c.blendDestination;
        k["startColorAlpha"] = "0.5";
        k["finishColorAlpha"] = "0.5";
        ParticleSystem* ps = make(k, std::string(c.name) + ".plist");
        ps->setTexture(Texture2D::make(4, 4, std::vector<std::uint32_t>(16, 0xffffffffu)).get());
        ps->setPosition(128, 64);
        step(ps, 40);
        ASSERT_GT(ps->getParticleCount(), 5u);

        // Over an opaque blue ground, still emitting, as a dish photo takes it.
        RefPtr<Texture2D> blue = Texture2D::make(256, 256, std::vector<std::uint32_t>(256 * 256, 0xffff0000u));
        Sprite* ground = Sprite::createWithTexture(blue.get());
        ground->setPosition(128, 128);
        RenderTexture* rt = RenderTexture::create(256, 256);
        rt->begin();
        rt->visit(ground);
        rt->visit(ps);
        rt->end();
        RefPtr<Image> img(rt->newImage());
        int touched = 0, blueKept = 0;
        for (std::size_t i = 0; i < img->getData().size(); i += 4) {
            const std::uint8_t* p = img->getData().data() + i;
            if (p[0] == 0) continue;  // untouched ground has no red
            ++touched;
            blueKept += p[2] == 255;
        }
        EXPECT_GT(touched, 50);
        // Adding keeps the ground's full blue under every particle; source-over dims it.
        if (c.additive)
            EXPECT_EQ(blueKept, touched);
        else
            EXPECT_LT(blueKept, touched);
        EXPECT_TRUE(ps->isActive());
    }
}

TEST_F(ParticleSystemTest, WithoutAnyTextureParticlesAreDrawnAsColouredSquares) {
    Keys k = gravityKeys();
    ParticleSystem* ps = make(k);
    EXPECT_EQ(ps->getTexture(), nullptr);
    step(ps, 20);
    RecordingContext ctx;
    ps->visit(ctx, DrawState{});
    ASSERT_EQ(ctx.calls.size(), ps->getParticleCount());
    EXPECT_EQ(ctx.calls.front().texture, nullptr);
}

}  // namespace
