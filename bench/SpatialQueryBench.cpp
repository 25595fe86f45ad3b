// Box queries over 10,000 boxes: the game's 2-D tree against Box2D's
// b2DynamicTree holding the same boxes, against a plain scan of a vector of
// the same boxes as numbers, and against the game's own flat set (which tests
// every shape through its shared handle), all measured in one run. Prints the
// time ratios of the medians at the end.

#include <benchmark/benchmark.h>
#include <box2d/b2_dynamic_tree.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "foundation/math/RandomGenerator.h"
#include "foundation/math/RandomHelpers.h"
#include "foundation/misc/WeakOperator.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/BSPTree2D.h"
#include "geometry/spatial/FiledBounds.h"
#include "geometry/spatial/SpatialRelation.h"
#include "geometry/spatial/SpatialSet.h"

using Project::Math::RandomGenerator;
using Project::Math::Vector2;
using Project::Math::randomDouble;
using namespace Project::Spatial;

namespace {

// Also printed in the summary line at the end of main.
const int shapeCount = 10000;
const double worldSize = 1000.0;  // world units; shapes of 1 to 10 units
const int queryCount = 1024;
const double querySize = 24.0;

// The same 10,000 boxes are held four ways, so each benchmark queries identical data with
// identical queries.
struct Scene {
    std::vector<std::shared_ptr<AlignedBox2D>> shapes;
    std::vector<AlignedBox2D> queries;
    std::vector<FiledBounds> boxes;  // the same shapes, for the plain scan
    std::unique_ptr<BSPTree2D> tree;  // as the game's collision space builds it
    std::unique_ptr<SpatialSet> flat;
    b2DynamicTree box2dTree;

    Scene() {
        // The fixed seed 7 makes every run build the same shapes and queries, so timings and match
        // counts compare across runs.
        RandomGenerator random(7);
        for (int i = 0; i < shapeCount; ++i) {
            Vector2 min(randomDouble(random, 0, worldSize), randomDouble(random, 0, worldSize));
            // Sides run from 1 to 10 units, so a shape starting near 1000 can reach up to 1010,
            // past the world square.
            Vector2 size(randomDouble(random, 1, 10), randomDouble(random, 1, 10));
            shapes.push_back(std::make_shared<AlignedBox2D>(min, min + size));
        }
        for (int i = 0; i < queryCount; ++i) {
            // The minimum runs from 0 to 976, so a 24-unit query square always ends inside the
            // 1000-unit world.
            Vector2 min(randomDouble(random, 0, worldSize - querySize), randomDouble(random, 0, worldSize - querySize));
            queries.emplace_back(min, min + Vector2(querySize, querySize));
        }
        // The tree is bounded by the whole world square.
        tree.reset(new BSPTree2D(AlignedBox2D(Vector2(0, 0), Vector2(worldSize, worldSize)), 8, 0.01, 8));
        flat.reset(new SpatialSet());
        for (const auto& shape : shapes) {
            tree->add(shape);
            boxes.push_back(FiledBounds::of(*shape));
            flat->add(shape);
            b2AABB aabb;
            // b2AABB holds floats, so each double bound is narrowed here; the other three
            // structures keep doubles.
            aabb.lowerBound.Set(static_cast<float>(shape->getMinX()), static_cast<float>(shape->getMinY()));
            aabb.upperBound.Set(static_cast<float>(shape->getMaxX()), static_cast<float>(shape->getMaxY()));
            // No user data is attached: the query callback only counts the proxy ids it is handed.
            box2dTree.CreateProxy(aabb, nullptr);
        }
    }
};

// A function-local static is built once, on the first call; main makes that call before timing so
// the construction cost stays out of every benchmark.
Scene& scene() {
    static Scene instance;
    return instance;
}

class CountMatches : public Project::Misc::WeakOperator<SpatialObject2D> {
public:
    // The object itself is ignored; only the number of calls is kept.
    void applyWeak(const std::weak_ptr<SpatialObject2D>&) override { ++count; }
    long count = 0;
};

struct Box2DCount {
    // Returning true tells b2DynamicTree to keep searching, so every overlapping proxy is counted.
    bool QueryCallback(int) {
        ++count;
        return true;
    }
    long count = 0;
};

void queryContainer(benchmark::State& state, const SpatialContainer2D& container) {
    const std::vector<AlignedBox2D>& queries = scene().queries;
    // The index walks the 1024 queries in turn and wraps from 1023 back to 0, so long runs average
    // over all of them.
    std::size_t next = 0;
    long found = 0;
    for (auto _ : state) {
        // A fresh counter per iteration makes count hold one query's matches only.
        CountMatches count;
        container.query(queries[next], BoundsOverlap, count);
        found += count.count;
        next = (next + 1) % queries.size();
    }
    // Keeps found, and so the query work, from being optimised away.
    benchmark::DoNotOptimize(found);
    // The average matches per query lets the four results be checked against each other; the same
    // counter is kept by every benchmark.
    state.counters["matches"] = benchmark::Counter(static_cast<double>(found) / state.iterations());
}

void BM_BSPTree2D(benchmark::State& state) { queryContainer(state, *scene().tree); }

void BM_FlatSet(benchmark::State& state) { queryContainer(state, *scene().flat); }

// The floor for any index: every box tested, nothing else done. Edges count,
// as they do for the tree's BoundsOverlap.
void BM_PlainScan(benchmark::State& state) {
    Scene& s = scene();
    std::vector<FiledBounds> queries;
    // The queries are converted once, before timing, so the loop measures only the overlap tests.
    for (const AlignedBox2D& q : s.queries) queries.push_back(FiledBounds::of(q));
    std::size_t next = 0;
    long found = 0;
    for (auto _ : state) {
        const FiledBounds& q = queries[next];
        long count = 0;
        // Every iteration tests all 10,000 boxes, whatever the query.
        for (const FiledBounds& box : s.boxes) count += q.overlaps(box) ? 1 : 0;
        found += count;
        next = (next + 1) % queries.size();
    }
    benchmark::DoNotOptimize(found);
    state.counters["matches"] = benchmark::Counter(static_cast<double>(found) / state.iterations());
}

void BM_b2DynamicTree(benchmark::State& state) {
    Scene& s = scene();
    std::size_t next = 0;
    long found = 0;
    for (auto _ : state) {
        const AlignedBox2D& q = s.queries[next];
        b2AABB aabb;
        // Unlike the plain scan, this conversion to floats runs inside the timed loop for each
        // query.
        aabb.lowerBound.Set(static_cast<float>(q.getMinX()), static_cast<float>(q.getMinY()));
        aabb.upperBound.Set(static_cast<float>(q.getMaxX()), static_cast<float>(q.getMaxY()));
        Box2DCount count;
        s.box2dTree.Query(&count, aabb);
        found += count.count;
        next = (next + 1) % s.queries.size();
    }
    benchmark::DoNotOptimize(found);
    state.counters["matches"] = benchmark::Counter(static_cast<double>(found) / state.iterations());
}

BENCHMARK(BM_BSPTree2D)->Apply(Project::Bench::repeated);
BENCHMARK(BM_b2DynamicTree)->Apply(Project::Bench::repeated);
BENCHMARK(BM_PlainScan)->Apply(Project::Bench::repeated);
BENCHMARK(BM_FlatSet)->Apply(Project::Bench::repeated);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    scene();  // built before any timing
    Project::Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    double tree = reporter.time("BM_BSPTree2D");
    double box2d = reporter.time("BM_b2DynamicTree");
    double plain = reporter.time("BM_PlainScan");
    double flat = reporter.time("BM_FlatSet");
    // The ratios are printed only when all four times are above zero, so no zero ever becomes a
    // divisor.
    if (tree > 0 && box2d > 0 && plain > 0 && flat > 0) {
        std::printf("\nmedians of %d runs, %d boxes:\n", Project::Bench::repetitions, shapeCount);
        std::printf("BSPTree2D / b2DynamicTree: %.2fx the time (target: at most 1.1x)\n", tree / box2d);
        // For example, a plain scan of 500 µs against a tree of 20 µs prints 25.0x, just meeting
        // the target.
        std::printf("plain scan / BSPTree2D: %.1fx faster in the tree (target: at least 25x)\n", plain / tree);
        // The second ratio shows what the flat set's per-shape handle tests cost over the plain
        // scan of the same boxes.
        std::printf("flat set / BSPTree2D: %.1fx faster in the tree (the flat set takes %.1fx the plain scan's time)\n",
                    flat / tree, flat / plain);
    }
    return 0;
}
