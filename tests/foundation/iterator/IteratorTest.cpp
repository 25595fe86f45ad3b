/*
 * Tests for the project's iterator handle, both over its List, Vector and Map containers and over
 * plain standard containers. rest drains a handle it takes by value, so the caller's handle keeps
 * its place. The tests show that empty handles report nothing left and that copies and assignments
 * advance on their own. Map pairs come out through one pair cached in the handle, while map values
 * are references into the map. Cast and shared wrappers keep the count, order and identity of the
 * items.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/container/List.h"
#include "foundation/container/Map.h"
#include "foundation/container/Vector.h"
#include "foundation/iterator/CastIterator.h"
#include "foundation/iterator/Iterator.h"
#include "foundation/iterator/STLContainerIterator.h"
#include "foundation/iterator/STLMapValueIterator.h"
#include "foundation/iterator/SharedIterator.h"

using namespace Project;

namespace {

template <typename T>
using Walk = Iterator::Iterator<T>;

// The handle is taken by value, so draining it here moves only this copy, and tests use that to
// read what remains without moving their own handle.
template <typename T>
std::vector<T> rest(Walk<T> it) {
    std::vector<T> items;
    while (it.hasNext()) items.push_back(it.next());
    return items;
}

// A default handle, empty containers and a cast over an empty source all report no next item, and
// a copy of the exhausted cast does too.
TEST(Iterator, EmptyHandlesAreExhausted) {
    EXPECT_FALSE(Walk<int>().hasNext());
    EXPECT_FALSE(Container::Vector<int>().getIterator().hasNext());
    EXPECT_FALSE((Container::Map<int, int>().getIterator().hasNext()));
    typedef Iterator::CastIterator<std::shared_ptr<const int>, std::shared_ptr<int>> ConstCast;
    Walk<std::shared_ptr<const int>> cast = ConstCast::create(Walk<std::shared_ptr<int>>());
    EXPECT_FALSE(cast.hasNext());
    Walk<std::shared_ptr<const int>> castCopy(cast);
    EXPECT_FALSE(castCopy.hasNext());
}

TEST(Iterator, CopiesContinueIndependently) {
    Container::List<int> list;
    for (int i = 1; i <= 4; ++i) list.add(i);
    Walk<int> first = list.getIterator();
    first.next();
    // The copy is made after one next, so both handles stand before item 2, and advancing first
    // twice leaves second where it was.
    Walk<int> second(first);
    EXPECT_EQ(first.next(), 2);
    EXPECT_EQ(first.next(), 3);
    EXPECT_EQ(rest(second), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(rest(first), std::vector<int>{4});

    Walk<int> assigned = list.getIterator();
    // Assignment copies the position, so advancing second afterwards does not move assigned.
    assigned = second;
    second.next();
    EXPECT_EQ(assigned.next(), 2);
    Walk<int> self = list.getIterator();
    self.next();
    Walk<int>& alias = self;
    // Assigning a handle to itself through a reference keeps its place after item 1.
    self = alias;
    EXPECT_EQ(rest(self), (std::vector<int>{2, 3, 4}));
}

TEST(Iterator, MapPairsAreCopiesInACachedPair) {
    Container::Map<std::string, int> map;
    map.add("b", 2);
    map.add("a", 1);
    // Entries come out in key order, a before b, although they were added the other way round.
    Walk<std::pair<std::string, int>> pairs = map.getIterator();
    std::pair<std::string, int>& pair = pairs.next();
    EXPECT_EQ(pair, std::make_pair(std::string("a"), 1));
    // The returned pair is the handle's own copy, so writing to it leaves the map's value at 1.
    pair.second = 100;
    EXPECT_EQ(map.get("a"), 1);

    // A clone made before the second next yields the b entry on its own, so the handles do not
    // share a position.
    Walk<std::pair<std::string, int>> clone(pairs);
    std::pair<std::string, int>& again = pairs.next();
    EXPECT_EQ(&again, &pair);  // the same cached pair, now holding the next entry
    EXPECT_EQ(pair, std::make_pair(std::string("b"), 2));
    EXPECT_EQ(clone.next(), std::make_pair(std::string("b"), 2));
    EXPECT_FALSE(pairs.hasNext());
}

// Values come by reference: a write through first changes the map, and a later set on the map
// shows through first.
TEST(Iterator, MapValuesAreReferencesIntoTheMap) {
    Container::Map<int, std::string> map;
    map.add(2, "two");
    map.add(1, "one");
    Walk<std::string> values = map.getValueIterator();
    std::string& first = values.next();
    EXPECT_EQ(first, "one");
    first = "uno";
    EXPECT_EQ(map.get(1), "uno");
    map.set(1, "eins");
    EXPECT_EQ(first, "eins");
}

TEST(Iterator, SubIteratorsOverBareContainers) {
    std::vector<int> vector = {5, 6};
    EXPECT_EQ(rest(Iterator::STLContainerIterator<std::vector<int>>::create(vector)), vector);

    std::multimap<int, char> multimap = {{2, 'b'}, {1, 'a'}, {2, 'c'}};
    Walk<char> values = Iterator::STLMapValueIterator<std::multimap<int, char>>::create(multimap);
    // For a multimap, values come in key order, with equal keys in insertion order, so b comes
    // before c.
    EXPECT_EQ(rest(values), (std::vector<char>{'a', 'b', 'c'}));

    // Erasing another list item leaves a walk in progress valid.
    std::list<int> list = {1, 2, 3};
    Walk<int> walk = Iterator::STLContainerIterator<std::list<int>>::create(list);
    walk.next();
    // pop_back removes 3, which the walk standing after 1 has not reached yet, and the appended 4
    // is then found, giving 2 and 4.
    list.pop_back();
    list.push_back(4);
    EXPECT_EQ(rest(walk), (std::vector<int>{2, 4}));
}

TEST(Iterator, CastKeepsCountOrderAndObjects) {
    Container::Vector<std::shared_ptr<int>> shapes;
    for (int i = 0; i < 3; ++i) shapes.add(std::make_shared<int>(i));
    Walk<std::shared_ptr<int>> source = shapes.getIterator();
    source.next();
    Walk<std::shared_ptr<const int>> cast =
        Iterator::CastIterator<std::shared_ptr<const int>, std::shared_ptr<int>>::create(source);
    EXPECT_TRUE(source.hasNext());  // the cast walks a clone; the source keeps its place
    std::vector<std::shared_ptr<const int>> seen = rest(cast);
    ASSERT_EQ(seen.size(), 2u);
    // Comparing shared pointers compares the objects they point to by identity, so the cast yields
    // the very objects stored in the vector.
    EXPECT_EQ(seen[0], shapes.get(1));
    EXPECT_EQ(seen[1], shapes.get(2));
}

TEST(Iterator, SharedIteratorYieldsTheObjects) {
    Container::List<std::shared_ptr<std::string>> actions;
    actions.add(std::make_shared<std::string>("jump"));
    actions.add(std::make_shared<std::string>("run"));
    // Each string comes by reference through its shared pointer, so appending "!" changes the
    // list's string, and the copy made earlier sees the change.
    Walk<std::string> it = Iterator::SharedIterator<std::string>::create(actions.getIterator());
    Walk<std::string> copy(it);
    it.next() += "!";
    EXPECT_EQ(*actions.getIterator().next(), "jump!");
    EXPECT_EQ(rest(copy), (std::vector<std::string>{"jump!", "run"}));
}

}  // namespace
