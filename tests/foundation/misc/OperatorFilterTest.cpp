/*
 * Tests four helpers for filtering and visiting objects held by shared or weak pointers. They are
 * a filter list that needs every filter to accept, an operator that appends weak references to a
 * container, an operator that passes objects on as const, and a comparator that orders a multimap
 * from the largest key. FixedFilter and ConstRecorder record what they receive, so the tests can
 * count calls and inspect the pointers passed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/container/Vector.h"
#include "foundation/misc/AndWeakFilterList.h"
#include "foundation/misc/AppendWeakOperator.h"
#include "foundation/misc/ConstWeakOperator.h"
#include "foundation/misc/GreaterComparator.h"

using namespace Project;
using namespace Project::Misc;

namespace {

// Answers a fixed verdict and counts how often it was asked.
class FixedFilter : public WeakFilter<int> {
public:
    explicit FixedFilter(bool verdict) : verdict(verdict) {}
    bool accepts(const std::weak_ptr<int>&) override {
        ++asked;
        return verdict;
    }
    bool verdict;
    int asked = 0;
};

TEST(AndWeakFilterList, AcceptsWhenAllDoAndStopsAtTheFirstRefusal) {
    std::shared_ptr<int> object = std::make_shared<int>(1);
    AndWeakFilterList<int> list;
    // A list with no filters accepts.
    EXPECT_TRUE(list.accepts(object));

    auto accept = std::make_shared<FixedFilter>(true);
    auto refuse = std::make_shared<FixedFilter>(false);
    auto last = std::make_shared<FixedFilter>(true);
    EXPECT_TRUE(list.addFilter(accept));
    list.addFilter(refuse);
    list.addFilter(last);
    EXPECT_FALSE(list.accepts(object));
    EXPECT_EQ(accept->asked, 1);
    EXPECT_EQ(refuse->asked, 1);
    // The second filter's refusal ends the check, so the third is never asked.
    EXPECT_EQ(last->asked, 0);
}

TEST(AppendWeakOperator, AppendsOneWeakReferencePerVisitInOrder) {
    Container::Vector<std::weak_ptr<int>> found;
    AppendWeakOperator<int> append(&found);
    SharedOperator<int>& visitor = append;

    std::vector<std::shared_ptr<int>> objects = {std::make_shared<int>(3), std::make_shared<int>(1)};
    for (const auto& o : objects) visitor.apply(o);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found.get(0).lock(), objects[0]);
    EXPECT_EQ(found.get(1).lock(), objects[1]);
    EXPECT_EQ(objects[0].use_count(), 1);  // weak references keep nothing alive

    // An empty weak pointer still adds an entry, and that entry reports expired.
    append.applyWeak(std::weak_ptr<int>());
    ASSERT_EQ(found.size(), 3u);
    EXPECT_TRUE(found.get(2).expired());
}

class ConstRecorder : public ConstWeakOperator<int> {
public:
    void applyConst(std::weak_ptr<const int> object) override { seen.push_back(object); }
    std::vector<std::weak_ptr<const int>> seen;
};

TEST(ConstWeakOperator, PassesTheSameObjectAsConstAndExpiredAsExpired) {
    ConstRecorder recorder;
    std::shared_ptr<int> object = std::make_shared<int>(8);
    recorder.apply(object);
    // The temporary shared pointer is destroyed at the end of the statement, so gone is already
    // expired when passed.
    std::weak_ptr<int> gone = std::make_shared<int>(9);
    recorder.applyWeak(gone);
    ASSERT_EQ(recorder.seen.size(), 2u);
    EXPECT_EQ(recorder.seen[0].lock(), object);
    EXPECT_TRUE(recorder.seen[1].expired());
}

TEST(GreaterComparator, MultimapRunsFromTheLargestKeyAndKeepsInsertionOrderOfTies) {
    std::multimap<double, std::string, GreaterComparator<double>> byPriority;
    byPriority.emplace(1.0, "one");
    byPriority.emplace(3.0, "first three");
    byPriority.emplace(2.0, "two");
    byPriority.emplace(3.0, "second three");
    std::vector<std::string> order;
    for (const auto& entry : byPriority) order.push_back(entry.second);
    // Equal keys keep their insertion order because a multimap inserts each at the end of its
    // equal range.
    EXPECT_EQ(order, (std::vector<std::string>{"first three", "second three", "two", "one"}));
}

}  // namespace
