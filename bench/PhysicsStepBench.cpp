// Stepping 500 dynamic bodies piling up in a walled pit: the game's physics
// layer (bodies made from the game's shapes, contact routing with handlers
// on some bodies) against raw Box2D stepping a copy of the very same bodies
// and fixtures, in the same run. Prints the time ratio at the end.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "foundation/math/RandomGenerator.h"
#include "foundation/math/RandomHelpers.h"
#include "foundation/timing/Time.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/ContactEvent.h"
#include "geometry/physics/ContactHandler.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsWorld.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/Triangle2D.h"

using Project::Math::RandomGenerator;
using Project::Math::Vector2;
using Project::Math::randomDouble;
using namespace Project::Physics;
using namespace Project::Spatial;

namespace {

const int bodyCount = 500;
const int stepsPerRun = 180;  // three seconds of play
const float stepSeconds = 1.0f / 60.0f;
const int handledEvery = 10;  // one body in ten has begin and end handlers, as props and switches do

// Counts what it hears, as a game object's handler would look at it.
class CountingHandler : public ContactHandler {
public:
    void BeginContact(b2Contact*) override { ++events; }
    void EndContact(b2Contact*) override { ++events; }
    void PreSolve(b2Contact*, const b2Manifold*) override { ++events; }
    long events = 0;
};

// The level: a pit of static boxes and 500 boxes, balls and triangles above
// it, made through the physics layer.
struct LayerScene {
    PhysicsWorld world;
    std::vector<std::shared_ptr<PhysicsBody>> bodies;
    std::vector<std::unique_ptr<CountingHandler>> handlers;

    LayerScene() {
        world.setGravity(Vector2(0, -640));
        std::shared_ptr<PhysicsBody> pit = world.createBody(BodyDef());
        FixtureDef wallDef;
        pit->addShape(AlignedBox2D(Vector2(-800, -64), Vector2(800, 0)), wallDef);
        pit->addShape(AlignedBox2D(Vector2(-864, -64), Vector2(-800, 1600)), wallDef);
        pit->addShape(AlignedBox2D(Vector2(800, -64), Vector2(864, 1600)), wallDef);
        bodies.push_back(pit);

        RandomGenerator random(11);
        FixtureDef def;
        def.setDensity(1.0f).setFriction(0.4f);
        for (int i = 0; i < bodyCount; ++i) {
            Vector2 position(-760 + 64 * (i % 24) + randomDouble(random, -8, 8), 64 + 48 * (i / 24));
            std::shared_ptr<PhysicsBody> body =
                world.createBody(BodyDef().setType(b2_dynamicBody).setPosition(position));
            double size = randomDouble(random, 16, 32);
            switch (i % 3) {
                case 0:
                    body->addShape(AlignedBox2D(size, size, Vector2(0, 0)), def);
                    break;
                case 1:
                    body->addShape(Circle(Vector2(0, 0), size / 2), def);
                    break;
                default:
                    body->addShape(Triangle2D(Vector2(-size / 2, -size / 2), Vector2(size / 2, -size / 2),
                                              Vector2(0, size / 2)),
                                   def);
                    break;
            }
            bodies.push_back(body);
            if (i % handledEvery == 0) {
                handlers.emplace_back(new CountingHandler());
                handlers.back()->listen(world.getContactListener(), body, ContactBegin);
                handlers.back()->listen(world.getContactListener(), body, ContactEnd);
            }
        }
        // The player's body listens to every pre-solve of its contacts.
        handlers.emplace_back(new CountingHandler());
        handlers.back()->listen(world.getContactListener(), bodies[1], ContactPreSolve);
    }
};

// A raw Box2D world holding copies of the layer scene's bodies and
// fixtures, made in the same order.
struct RawScene {
    b2World world;

    explicit RawScene(const b2World& source) : world(source.GetGravity()) {
        std::vector<const b2Body*> order;
        for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) order.push_back(body);
        for (auto it = order.rbegin(); it != order.rend(); ++it) copyBody(**it);
    }

    void copyBody(const b2Body& source) {
        b2BodyDef def;
        def.type = source.GetType();
        def.position = source.GetPosition();
        def.angle = source.GetAngle();
        b2Body* body = world.CreateBody(&def);
        std::vector<const b2Fixture*> fixtures;
        for (const b2Fixture* f = source.GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it) {
            const b2Fixture& f = **it;
            b2FixtureDef fixtureDef;
            fixtureDef.shape = f.GetShape();
            fixtureDef.density = f.GetDensity();
            fixtureDef.friction = f.GetFriction();
            fixtureDef.restitution = f.GetRestitution();
            fixtureDef.filter = f.GetFilterData();
            body->CreateFixture(&fixtureDef);
        }
    }
};

double seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Ratios of the repetitions, for the summary.
std::vector<double>& ratios() {
    static std::vector<double> values;
    return values;
}

// Both worlds are built before the clock runs and stepped in turn, step by
// step (each going first every other step), so that both see the same load
// of a shared machine; each step is timed on its own. The benchmark's time
// is the layer's; the counters give both and their ratio.
void BM_PhysicsLayerAgainstRawBox2D(benchmark::State& state) {
    double layerTotal = 0.0;
    double rawTotal = 0.0;
    const Project::Timing::Time step(static_cast<double>(stepSeconds));
    for (auto _ : state) {
        auto layer = std::make_unique<LayerScene>();
        auto raw = std::make_unique<RawScene>(*layer->world.getB2World());
        double layerTime = 0.0;
        double rawTime = 0.0;
        for (int i = 0; i < stepsPerRun; ++i) {
            for (int turn = 0; turn < 2; ++turn) {
                bool layerTurn = (turn == 0) == (i % 2 == 0);
                auto start = std::chrono::steady_clock::now();
                if (layerTurn) {
                    layer->world.step(step);
                } else {
                    raw->world.Step(stepSeconds, 10, 6);
                }
                double elapsed = seconds(std::chrono::steady_clock::now() - start);
                (layerTurn ? layerTime : rawTime) += elapsed;
            }
        }
        benchmark::DoNotOptimize(layer->world.getB2World()->GetContactCount());
        benchmark::DoNotOptimize(raw->world.GetContactCount());
        state.SetIterationTime(layerTime);
        layerTotal += layerTime;
        rawTotal += rawTime;
    }
    double iterations = static_cast<double>(state.iterations());
    state.counters["layer_ms"] = 1e3 * layerTotal / iterations;
    state.counters["raw_ms"] = 1e3 * rawTotal / iterations;
    state.counters["ratio"] = layerTotal / rawTotal;
    ratios().push_back(layerTotal / rawTotal);
}

BENCHMARK(BM_PhysicsLayerAgainstRawBox2D)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::vector<double> values = ratios();
    if (!values.empty()) {
        std::sort(values.begin(), values.end());
        std::printf("\nphysics layer / raw Box2D, %d bodies, %d steps: %.3fx the time, median of %zu runs "
                    "(target: at most 1.15x)\n",
                    bodyCount, stepsPerRun, values[values.size() / 2], values.size());
    }
    return 0;
}
