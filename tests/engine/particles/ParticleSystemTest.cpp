// The particle stand-in stepped by frames: emission over a play, the live
// limit, lifetimes, the pull of a force field and collision reports.

#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystemForceField.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"

namespace {

// Serves both as the layer number of the target and, shifted into a bit, as the collision mask of
// the emitter.
constexpr int kCatcherLayer = 9;

// Counts the collision events of particles with its own object.
class Catcher : public engine::Component, public engine::ParticleCollisionReceiver {
  public:
    // The call itself carries no hit count; the events for this object are fetched from the
    // system. One call can therefore add several to caught while reports grows by one.
    void OnParticleCollision(engine::ParticleSystem& system) override {
        ++reports;
        caught += system.GetCollisionEvents(gameObject());
    }
    int reports = 0;
    int caught = 0;
};

class ParticleSystemTest : public ::testing::Test {
  protected:
    // A fixed seed gives each test the same random sequence, whichever tests ran before it.
    ParticleSystemTest() { engine::Random::InitState(11); }

    // Builds an emitter that is already playing when it is returned. The object is inactive while
    // the component is added and set up, because activating it starts the play; otherwise the play
    // could begin with default settings. The world owns the returned system.
    engine::ParticleSystem* Emitter(float rate, float duration, int maxParticles) {
        engine::Object* object = world.CreateObject("Emitter");
        object->SetActive(false);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->rateOverTime = rate;
        system->duration = duration;
        system->maxParticles = maxParticles;
        system->startLifetime = 2.0f;
        object->SetActive(true);  // plays on awake
        return system;
    }

    engine::World world;
};

TEST_F(ParticleSystemTest, APlayEmitsAtItsRateWithinTheLiveLimitAndEnds) {
    engine::ParticleSystem* burst = Emitter(60.0f, 0.5f, 10);
    EXPECT_TRUE(burst->isPlaying());
    // A frame is 1/60 s, so 15 frames at 60 particles a second make 15 due.
    world.Frames(15);
    EXPECT_EQ(burst->particleCount(), 10) << "15 were due; the live limit holds 10";
    // Frame 35 is about 0.58 s into a play of 0.5 s.
    world.Frames(20);
    EXPECT_FALSE(burst->isPlaying()) << "the play lasts its duration";
    EXPECT_EQ(burst->particleCount(), 10);
    // The particles were born within the first 0.5 s and live 2 s, so they are gone by 2.5 s; this
    // ends at about 2.58 s.
    world.Frames(120);
    EXPECT_EQ(burst->particleCount(), 0) << "particles die at the end of their lifetime";

    engine::ParticleSystem* steady = Emitter(60.0f, 1.0f, 1000);
    world.Frames(60);
    // No particle has reached its 2 s lifetime yet, so the count equals the number emitted, give
    // or take one at the boundary.
    EXPECT_NEAR(steady->particleCount(), 60, 1);
}

TEST_F(ParticleSystemTest, AFieldPullsParticlesIntoACatcherThatHearsEachHit) {
    engine::Object* target = world.CreateObject("Target");
    target->transform().SetPosition({0.0f, 0.0f, 8.0f});
    target->SetLayer(kCatcherLayer);
    target->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    auto* field = target->AddComponent<engine::ParticleSystemForceField>();
    auto* catcher = target->AddComponent<Catcher>();
    engine::Object* decoy = world.CreateObject("Decoy");
    // The decoy stands halfway between the emitter and the target, in the path of the particles,
    // and is not put on the catcher layer.
    decoy->transform().SetPosition({0.0f, 0.0f, 4.0f});
    decoy->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* ignored = decoy->AddComponent<Catcher>();

    // 40 a second for 0.25 s makes exactly the 10 particles expected below, which also fits the
    // live limit.
    engine::ParticleSystem* burst = Emitter(40.0f, 0.25f, 10);
    // These settings are changed after the play has started but before the first frame. The 2 s
    // lifetime from the helper is raised to give the particles time to be drawn across 8 units.
    burst->startLifetime = 10.0f;
    burst->collisionEnabled = true;
    burst->collidesWith = 1 << kCatcherLayer;
    burst->AddForceField(field);
    world.Frames(600);
    EXPECT_EQ(catcher->caught, 10) << "every particle lands";
    EXPECT_GE(catcher->reports, 1);
    // Particles landing in the same step share one report, so the number of reports lies between 1
    // and the number of particles.
    EXPECT_LE(catcher->reports, 10) << "one report per step, however many landed";
    EXPECT_EQ(ignored->caught, 0) << "colliders outside the mask are passed through";
    EXPECT_EQ(burst->particleCount(), 0) << "a landed particle dies";
}

TEST_F(ParticleSystemTest, ACopyTakesTheSettingsButNoParticles) {
    engine::ParticleSystem* original = Emitter(60.0f, 1.0f, 50);
    original->collisionEnabled = true;
    world.Frames(10);
    ASSERT_GT(original->particleCount(), 0);
    // No frame runs between the copying and the checks, so a count above 0 could only have come
    // from the original's particles.
    engine::ParticleSystem* copy = world.Instantiate(*original);
    EXPECT_EQ(copy->particleCount(), 0);
    EXPECT_EQ(copy->maxParticles, 50);
    EXPECT_TRUE(copy->collisionEnabled);
    EXPECT_TRUE(copy->isPlaying()) << "the copy plays on its own awake";
}

}  // namespace
