/*
 * Exercises the project's Map, Set, List, Vector and Stack through their own methods and through
 * the AbstractContainer interface they share. The expected results fix their rules. Maps and sets
 * keep sorted order and refuse duplicate keys on add, while sequence containers take duplicates.
 * Copies are deep, and List positions stay usable for erasing while walking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/container/List.h"
#include "foundation/container/Map.h"
#include "foundation/container/Set.h"
#include "foundation/container/Stack.h"
#include "foundation/container/Vector.h"

using namespace Project;
using namespace Project::Container;

namespace {

// Drains the container's iterator into a std::vector so a test can compare both the contents and
// their order.
template <typename T>
std::vector<T> walk(const AbstractContainer<T>& container) {
    std::vector<T> items;
    Iterator::Iterator<T> it = container.getIterator();
    while (it.hasNext()) items.push_back(it.next());
    return items;
}

// add returns false for a key already present and keeps the old value; set returns true when it
// replaced a value and false when it inserted one.
TEST(Map, AddKeepsTheFirstValueAndSetOverwrites) {
    Map<std::string, int> map;
    EXPECT_TRUE(map.add("b", 2));
    EXPECT_TRUE(map.add(std::make_pair(std::string("a"), 1)));
    EXPECT_FALSE(map.add("b", 20));
    EXPECT_EQ(map.get("b"), 2);
    EXPECT_EQ(map.size(), 2u);

    EXPECT_TRUE(map.set("b", 30));
    EXPECT_EQ(map.get("b"), 30);
    EXPECT_FALSE(map.set("c", 3));
    EXPECT_EQ(map.get("c"), 3);

    // Walking visits entries by ascending key, whatever the order of insertion.
    std::vector<std::pair<std::string, int>> expected = {{"a", 1}, {"b", 30}, {"c", 3}};
    EXPECT_EQ((walk<std::pair<std::string, int>>(map)), expected);
}

// get on a missing key gives an empty value (here a null shared_ptr) and getPointer gives null;
// neither inserts, so the size stays 1.
TEST(Map, AbsentKeysYieldEmptyValuesWithoutInserting) {
    Map<std::string, std::shared_ptr<int>> map;
    map.add("here", std::make_shared<int>(5));
    EXPECT_EQ(map.get("missing"), nullptr);
    EXPECT_EQ(map.getPointer("missing"), nullptr);
    EXPECT_EQ(map.size(), 1u);
    ASSERT_NE(map.getPointer("here"), nullptr);
    EXPECT_EQ(**map.getPointer("here"), 5);

    // A Map also serves as an AbstractSet of its keys.
    const AbstractSet<std::string>& keys = map;
    EXPECT_TRUE(keys.contains("here"));
    EXPECT_FALSE(keys.contains("missing"));
    EXPECT_FALSE(map.remove("missing"));
    EXPECT_TRUE(map.remove("here"));
    EXPECT_TRUE(map.isEmpty());
}

TEST(Map, BoundsKeysValuesAndErase) {
    Map<double, char> map;
    map.add(2.0, 'b');
    map.add(1.0, 'a');
    map.add(3.0, 'c');
    // lowerBound finds the first key not below 2.0 and upperBound the first key above it; no key
    // is at least 3.5, so that search gives end().
    EXPECT_EQ(map.lowerBound(2.0)->second, 'b');
    EXPECT_EQ(map.upperBound(2.0)->second, 'c');
    EXPECT_EQ(map.lowerBound(3.5), map.end());
    map.eraseAt(map.find(2.0));

    std::vector<double> keys;
    Iterator::Iterator<double> k = map.getKeyIterator();
    while (k.hasNext()) keys.push_back(k.next());
    EXPECT_EQ(keys, (std::vector<double>{1.0, 3.0}));

    std::string values;
    Iterator::Iterator<char> v = map.getValueIterator();
    while (v.hasNext()) values += v.next();
    EXPECT_EQ(values, "ac");
}

// Changing the inner map through the copy leaves the original at 10, so the copy holds its own
// nested maps; assigning the copy to itself keeps its 99.
TEST(Map, CopiesAreDeepAndSelfAssignmentIsHarmless) {
    Map<std::string, Map<int, int>> outer;
    Map<int, int> inner;
    inner.add(1, 10);
    outer.add("x", inner);

    Map<std::string, Map<int, int>> copy(outer);
    copy.getPointer("x")->set(1, 99);
    EXPECT_EQ(outer.getPointer("x")->get(1), 10);

    Map<std::string, Map<int, int>>& alias = copy;
    copy = alias;
    EXPECT_EQ(copy.getPointer("x")->get(1), 99);
}

// A duplicate add returns false and leaves the size at 2; items come out sorted, 1 before 3.
TEST(Set, RefusesDuplicatesAndWalksInOrder) {
    Set<int> set;
    EXPECT_TRUE(set.add(3));
    EXPECT_TRUE(set.add(1));
    EXPECT_FALSE(set.add(3));
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(walk<int>(set), (std::vector<int>{1, 3}));
    EXPECT_FALSE(set.remove(7));
    EXPECT_TRUE(set.remove(1));
    EXPECT_FALSE(set.contains(1));

    Set<int> copy(set);
    copy.add(5);
    EXPECT_EQ(set.size(), 1u);
}

// Through the common interface, list, vector and stack each accept the same value twice.
TEST(SequenceContainers, AddAlwaysSucceedsEvenForDuplicates) {
    List<int> list;
    Vector<int> vector;
    Stack<int> stack;
    AbstractContainer<int>* all[] = {&list, &vector, &stack};
    for (AbstractContainer<int>* c : all) {
        EXPECT_TRUE(c->add(4));
        EXPECT_TRUE(c->add(4));
        EXPECT_EQ(c->size(), 2u);
        c->clear();
        EXPECT_TRUE(c->isEmpty());
    }
}

// addAll converts each item to the target's type: shared_ptr to weak_ptr, and pairs to map
// entries. The map follows add's rule, so (1, 'a') stays, (1, 'b') is dropped and the size is 2.
TEST(AddAll, ConvertsItemsAndKeepsTheFirstOfEqualKeys) {
    List<std::shared_ptr<int>> shared;
    shared.add(std::make_shared<int>(1));
    shared.add(std::make_shared<int>(2));
    Vector<std::weak_ptr<int>> weak;
    weak.addAll(shared.getIterator());
    ASSERT_EQ(weak.size(), 2u);
    EXPECT_EQ(*weak.get(1).lock(), 2);

    Vector<std::pair<int, char>> pairs;
    pairs.add({1, 'a'});
    pairs.add({1, 'b'});
    pairs.add({0, 'z'});
    Map<int, char> map;
    map.addAll(pairs.getIterator());
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.get(1), 'a');
}

TEST(List, InsertEraseAndEraseWhileWalking) {
    List<int> list;
    list.pushBack(2);
    list.pushFront(1);
    list.insert(list.end(), 3);
    list.insert(list.begin(), 0);
    EXPECT_EQ(walk<int>(list), (std::vector<int>{0, 1, 2, 3}));

    // Erasing at end() is refused and leaves all four items.
    EXPECT_FALSE(list.eraseAt(list.end()));
    EXPECT_EQ(list.size(), 4u);

    // The event handler's pattern: drop odd entries while walking positions.
    for (List<int>::Position p = list.begin(); p != list.end();) {
        // The next position is taken before eraseAt, since the erased position can no longer be
        // advanced.
        List<int>::Position following = std::next(p);
        if (*p % 2 != 0) list.eraseAt(p);
        p = following;
    }
    EXPECT_EQ(walk<int>(list), (std::vector<int>{0, 2}));
    list.popFront();
    EXPECT_EQ(walk<int>(list), (std::vector<int>{2}));
}

TEST(Vector, IndexOperations) {
    Vector<int> reserved(100);
    EXPECT_EQ(reserved.size(), 0u);

    Vector<int> v;
    for (int i = 0; i < 4; ++i) v.pushBack(i * 10);
    EXPECT_EQ(v.first(), 0);
    EXPECT_EQ(v.last(), 30);
    EXPECT_EQ(v.at(2), 20);
    v.set(1, 11);
    EXPECT_EQ(v.get(1), 11);

    v.removeAt(0);  // the last item moves into the hole
    EXPECT_EQ(walk<int>(v), (std::vector<int>{30, 11, 20}));
    v.removeAt(2);
    EXPECT_EQ(walk<int>(v), (std::vector<int>{30, 11}));

    // Growing fills with value-initialized items, 0 for int and null for pointers; shrinking drops
    // items from the back.
    v.resize(4);
    EXPECT_EQ(walk<int>(v), (std::vector<int>{30, 11, 0, 0}));
    Vector<int*> pointers;
    pointers.resize(1);
    EXPECT_EQ(pointers.get(0), nullptr);
    v.resize(1);
    EXPECT_EQ(walk<int>(v), (std::vector<int>{30}));
}

// top is the newest item, while walking starts from the oldest.
TEST(Stack, TopIsNewestAndWalkStartsAtTheBottom) {
    Stack<std::string> stack;
    stack.add("old");
    stack.add("new");
    EXPECT_EQ(stack.top(), "new");
    EXPECT_EQ(walk<std::string>(stack), (std::vector<std::string>{"old", "new"}));
    stack.pop();
    EXPECT_EQ(stack.top(), "old");
}

TEST(Ownership, SharedItemsLiveWithTheContainerWeakOnesDoNot) {
    Vector<std::shared_ptr<int>> holder;
    List<std::weak_ptr<int>> observer;
    std::shared_ptr<int> item = std::make_shared<int>(7);
    holder.add(item);
    observer.add(item);
    std::weak_ptr<int> watch = item;
    // The holder's copy still owns the item after the local pointer is reset; clearing the holder
    // drops the last owner, and the weak entry in observer expires but stays.
    item.reset();
    EXPECT_FALSE(watch.expired());
    holder.clear();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(observer.size(), 1u);  // expired entries stay until their user drops them
}

}  // namespace
