/*
 * Tests ShapeList, a named list of entries. Each entry holds a shape, a name property, free text
 * and a solid flag. The tests cover writing and reading its text form, how reading stops at the
 * first bad entry, and combining entries into one shape. They also cover bounds, and loading lists
 * by name through the resource system from a fixture file. The text form round-trips: writing what
 * was read reproduces the text exactly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypeRegistry.h"
#include "foundation/resource/ResourceTypes.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/LineStrip2D.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/Triangle2D.h"
#include "geometry/spatial/Vertex2D.h"

using namespace Project;
using Math::Vector2;
using Spatial::AlignedBox2D;
using Spatial::Circle;
using Spatial::ShapeList;
using Spatial::SpatialObject2D;

namespace {

// The fixture directory comes from the build as PROJECT_FIXTURE_DIR.
const std::string fixtures = std::string(PROJECT_FIXTURE_DIR) + "/collision";

// Returns the text form, so two lists can be compared as strings.
std::string written(const ShapeList& list) {
    std::ostringstream out;
    list.write(out, std::string());
    return out.str();
}

// Three entries of different shape types. Entry 0 gets custom text and entry 1 is made non-solid,
// so the round trip must carry both fields.
ShapeList threeShapes() {
    Container::Vector<Vector2> points;
    points.add(Vector2(0, 0));
    points.add(Vector2(2, 1));
    points.add(Vector2(4, 0));
    ShapeList list("three");
    list.addShape(Circle(Vector2(1, 2), 3), "round one");
    list.addShape(Spatial::LineStrip2D(points.getIterator(), true), "strip");
    list.addShape(Spatial::Triangle2D(Vector2(0, 0), Vector2(0, 1), Vector2(1, 0)), "tri");
    list.setEntryText(0, "< density: 2 >");
    list.setEntrySolid(1, false);
    return list;
}

TEST(ShapeList, WriteThenReadGivesTheSameEntries) {
    const ShapeList original = threeShapes();
    const std::string text = written(original);
    ShapeList copy("copy");
    copy.addShape(Circle(Vector2(), 1), "stale");
    std::istringstream in(text);
    // Reading replaces the stale entry instead of appending, so 3 entries remain.
    ASSERT_TRUE(copy.read(in, std::string()));
    ASSERT_EQ(3u, copy.getEntryCount());
    for (std::uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(original.getShapeProperty(i)->getName(), copy.getShapeProperty(i)->getName());
        EXPECT_EQ(original.getEntry(i).text, copy.getEntry(i).text);
        EXPECT_EQ(original.getEntry(i).solid, copy.getEntry(i).solid);
        ASSERT_TRUE(copy.getShape(i));
        EXPECT_EQ(original.getShape(i)->getType(), copy.getShape(i)->getType());
        EXPECT_EQ(original.getShape(i)->getCenter(), copy.getShape(i)->getCenter());
        EXPECT_EQ(original.getShape(i)->getMaxX(), copy.getShape(i)->getMaxX());
    }
    EXPECT_EQ(text, written(copy));
    EXPECT_FALSE(copy.getEntry(1).solid);
}

TEST(ShapeList, WritesOneItemPerLine) {
    // The layout is the entry count, then for each entry: its name in braces, its shape in angle
    // brackets, its text in braces and its solid flag. An empty list writes only "0".
    EXPECT_EQ("1\n{Aligned Box}\n< point: (0,0) point: (10,5) shape: {abox} >\n{}\n1\n",
              written(ShapeList(AlignedBox2D(Vector2(0, 0), Vector2(10, 5)), "box")));
    EXPECT_EQ("0\n", written(ShapeList("empty")));
}

TEST(ShapeList, ReadStopsAtTheFirstEntryItCannotReadWhateverTheCount) {
    // The first text promises 4000000000 entries and the second promises 3. Both supply only one
    // readable entry. The second's next entry ends with an unreadable flag, "maybe", and is not
    // kept.
    const char* const texts[] = {
        "4000000000\n{a}\n< point: (1,1) shape: {vertex} >\n{}\n1\n",
        "3\n{a}\n< point: (1,1) shape: {vertex} >\n{}\n1\n{b}\n< shape: {vertex} >\n{}\nmaybe\n",
    };
    for (const char* text : texts) {
        ShapeList list("l");
        std::istringstream in(text);
        list.read(in, std::string());
        // A short or bad entry leaves the stream failed and keeps the entries read before it.
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(1u, list.getEntryCount());
    }

    ShapeList none("none");
    none.addShape(Circle(Vector2(), 1), "old");
    // A count that is not a number still clears the old entry, so the list ends empty.
    std::istringstream notANumber("many\n");
    none.read(notANumber, std::string());
    EXPECT_TRUE(none.isEmpty());
}

TEST(ShapeList, EntriesWithoutAUsableShapeKeepAVertexOrNothing) {
    ShapeList list("l");
    // An unknown shape type still yields an entry, holding a vertex at the origin.
    std::istringstream in("2\n{unknown}\n< shape: {blob} >\n{}\n1\n{nested}\n< shape: {composite} >\n{}\n0\n");
    ASSERT_TRUE(list.read(in, std::string()));
    ASSERT_EQ(2u, list.getEntryCount());
    EXPECT_EQ(Spatial::TypeVertex, list.getShape(0)->getType());
    EXPECT_EQ(Vector2(0, 0), list.getShape(0)->getCenter());

    Spatial::CompositeObject2D composite;
    composite.addMember(Circle(Vector2(), 1));
    // A composite given to addShape adds an entry whose shape is null.
    list.addShape(composite, "refused");
    EXPECT_EQ(nullptr, list.getShape(2));
    EXPECT_FALSE(list.getSharedShape(2));
}

TEST(ShapeList, MakeShapeCopiesOrCombinesTheEntries) {
    ShapeList empty("e");
    std::istringstream zero("0\n");
    empty.read(zero, std::string());
    EXPECT_TRUE(empty.isEmpty());
    // An empty list makes no shape.
    EXPECT_FALSE(empty.makeShape());

    ShapeList one(AlignedBox2D(Vector2(0, 0), Vector2(2, 2)), "one");
    // One entry gives an independent copy: moving it leaves the entry's box at minX 0.
    std::shared_ptr<SpatialObject2D> copy = one.makeShape();
    ASSERT_TRUE(copy);
    copy->translate(Vector2(10, 0));
    EXPECT_EQ(0.0, one.getShape(0)->getMinX());

    ShapeList two("two");
    two.addShape(AlignedBox2D(Vector2(0, 0), Vector2(1, 1)), "a");
    two.addShape(Circle(Vector2(10, 0), 1), "b");
    std::shared_ptr<SpatialObject2D> both = two.makeShape();
    ASSERT_TRUE(both);
    EXPECT_EQ(Spatial::TypeComposite, both->getType());
    EXPECT_TRUE(both->containsPoint(Vector2(0.5, 0.5)));
    EXPECT_TRUE(both->containsPoint(Vector2(10.5, 0)));
    // Two entries combine into a composite that contains points of either member, but not (5,0)
    // between them.
    EXPECT_FALSE(both->containsPoint(Vector2(5, 0)));
}

TEST(ShapeList, SharedShapesAreTheEntriesOwn) {
    ShapeList list(AlignedBox2D(Vector2(0, 0), Vector2(10, 5)), "box");
    ASSERT_EQ(1u, list.getEntryCount());
    EXPECT_EQ("Aligned Box", list.getShapeProperty(0)->getName());
    EXPECT_TRUE(list.getEntry(0).solid);
    EXPECT_EQ("", list.getEntry(0).text);
    EXPECT_EQ(list.getShape(0), list.getSharedShape(0).get());
    EXPECT_EQ(Vector2(10, 5), static_cast<const AlignedBox2D*>(list.getShape(0))->getMaxCorner());
}

TEST(ShapeList, BoundsCoverEveryShape) {
    // An empty list gives a zero box at the origin.
    const AlignedBox2D none = Spatial::shapeListBounds(ShapeList("e"));
    EXPECT_EQ(Vector2(0, 0), none.getMinCorner());
    EXPECT_EQ(Vector2(0, 0), none.getMaxCorner());

    ShapeList list("l");
    list.addShape(Circle(Vector2(10, 10), 1), "c");
    list.addShape(Spatial::Vertex2D(Vector2(20, 12)), "v");
    const AlignedBox2D bounds = Spatial::shapeListBounds(list);
    // The circle at (10,10) with radius 1 sets the minimum (9,9), and the vertex sets the maximum
    // (20,12).
    EXPECT_EQ(Vector2(9, 9), bounds.getMinCorner());
    EXPECT_EQ(Vector2(20, 12), bounds.getMaxCorner());

    const Circle around = Spatial::shapeListBoundingCircle(list, Vector2(10, 10));
    EXPECT_EQ(Vector2(10, 10), around.getCenter());
    // The radius reaches the farthest point from the given centre, the vertex at (20,12):
    // sqrt(104).
    EXPECT_DOUBLE_EQ(Vector2(20, 12).distanceTo(Vector2(10, 10)), around.getRadius());
}

class ShapeListResources : public ::testing::Test {
protected:
    // Saves whatever parser was registered for shape lists before installing ShapeList's own, and
    // TearDown restores it. Other tests therefore see the registry unchanged.
    void SetUp() override {
        saved = Resource::findResourceParser(Resource::shapeListType);
        ShapeList::registerResourceType();
    }
    void TearDown() override { Resource::registerResourceParser(Resource::shapeListType, saved); }

    Resource::ResourceParserFactory saved = nullptr;
};

TEST_F(ShapeListResources, ShdFilesLoadIntoTheResourceMapAndRoundTrip) {
    std::unique_ptr<Resource::ResourceMap> map = Resource::createResourceMap(Resource::shapeListType);
    ASSERT_TRUE(map->loadList(fixtures + "/shapes.shd", false));

    // shapes.shd holds prop/crate, level/ramp and a broken/count entry. The crate keeps its entry
    // text and its non-solid second entry as written.
    std::shared_ptr<const ShapeList> crate = std::dynamic_pointer_cast<const ShapeList>(map->get("prop/crate"));
    ASSERT_TRUE(crate);
    ASSERT_EQ(2u, crate->getEntryCount());
    EXPECT_EQ("Body", crate->getShapeProperty(0)->getName());
    EXPECT_EQ("< density: 1 friction: 0.4 category: {prop} >", crate->getEntry(0).text);
    EXPECT_EQ(Spatial::TypeAlignedBox, crate->getShape(0)->getType());
    EXPECT_EQ(Spatial::TypeCircle, crate->getShape(1)->getType());
    EXPECT_FALSE(crate->getEntry(1).solid);
    std::shared_ptr<const ShapeList> ramp = std::dynamic_pointer_cast<const ShapeList>(map->get("level/ramp"));
    ASSERT_TRUE(ramp);
    EXPECT_EQ(Spatial::TypeTriangle, ramp->getShape(0)->getType());
    // A list whose count promises more than its body holds is dropped.
    EXPECT_FALSE(map->get("broken/count"));

    // Written out and loaded again, the lists are the same.
    std::string text;
    {
        // Rebuilds a list file by hand: each name in braces, followed by that list's written text.
        std::ostringstream out;
        out << "{prop/crate}\n";
        crate->write(out, std::string());
        out << "{level/ramp}\n";
        ramp->write(out, std::string());
        text = out.str();
    }
    std::unique_ptr<Resource::ResourceMap> again = Resource::createResourceMap(Resource::shapeListType);
    std::istringstream in(text);
    ASSERT_TRUE(again->readList(in, std::string(), false));
    std::shared_ptr<const ShapeList> crate2 = std::dynamic_pointer_cast<const ShapeList>(again->get("prop/crate"));
    std::shared_ptr<const ShapeList> ramp2 = std::dynamic_pointer_cast<const ShapeList>(again->get("level/ramp"));
    ASSERT_TRUE(crate2);
    ASSERT_TRUE(ramp2);
    EXPECT_EQ(written(*crate), written(*crate2));
    EXPECT_EQ(written(*ramp), written(*ramp2));
}

}  // namespace
