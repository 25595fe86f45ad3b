/*
 * Tests that a spatial-object property turns each kind of 2D shape into bracketed key/value text
 * and reads it back. The helpers write a property to a string, read text into a property that
 * starts out holding a marker vertex, and compare two shapes by type, bounds, centre, editable
 * vertices and the fields particular to circles, line strips and curves. The tests cover round
 * trips, exact written forms, defaults filled in on reading, text that builds nothing, limits on
 * values read from files, typedata restrictions, composites, copy behaviour and use inside a
 * property table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"
#include "foundation/property/PropertyFactory.h"
#include "foundation/property/PropertyTable.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/LineStrip2D.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "geometry/spatial/SpatialObjectInheritor.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "geometry/spatial/SubdivisionCurve2D.h"
#include "geometry/spatial/Triangle2D.h"
#include "geometry/spatial/Vertex2D.h"
#include "geometry/spatial/VertexEditable.h"

using namespace Project::Property;
using namespace Project::Spatial;
using Project::Math::Vector2;

namespace {

// Used only with the constructor that takes typedata, which keeps composites; the plain
// two-argument constructor follows a different path, as the composite test shows.
const std::string allTypes;  // an empty typedata allows every type

// Captures everything write emits, so tests can compare whole forms exactly, including spacing and
// key order.
std::string written(const Property& property) {
    std::ostringstream out;
    property.write(out, std::string());
    return out.str();
}

// A property allowing every type, holding a vertex, after reading text.
std::unique_ptr<SpatialObjectProperty> parsed(const std::string& text) {
    // The vertex at (-7,-7) marks the starting shape: a test that still sees it after reading
    // knows the text built no shape and the old one was kept.
    std::unique_ptr<SpatialObjectProperty> property =
        std::make_unique<SpatialObjectProperty>("s", allTypes, Vertex2D(Vector2(-7, -7)));
    std::istringstream in(text);
    property->read(in, std::string());
    return property;
}

// Copies the points in order into the project's container so that shape constructors can take its
// iterator.
Project::Container::Vector<Vector2> vectorOf(const std::vector<Vector2>& points) {
    Project::Container::Vector<Vector2> result;
    for (const Vector2& p : points) result.add(p);
    return result;
}

// Returns no points for shapes that are not VertexEditable, so two such shapes always match here
// and are told apart only by the other checks in expectSameShape.
std::vector<Vector2> editableVertices(const SpatialObject2D& shape) {
    std::vector<Vector2> result;
    const VertexEditable* vertices = dynamic_cast<const VertexEditable*>(&shape);
    if (vertices) {
        for (std::uint32_t i = 0; i < vertices->getVertexCount(); ++i) result.push_back(vertices->getVertex(i));
    }
    return result;
}

// Geometry that differs between shapes of one kind.
void expectSameShape(const SpatialObject2D& expected, const SpatialObject2D& actual) {
    // ASSERT returns from this helper on a type mismatch, so the static_casts below only ever run
    // on shapes of the checked kind.
    ASSERT_EQ(expected.getType(), actual.getType());
    EXPECT_EQ(expected.getMinX(), actual.getMinX());
    EXPECT_EQ(expected.getMinY(), actual.getMinY());
    EXPECT_EQ(expected.getMaxX(), actual.getMaxX());
    EXPECT_EQ(expected.getMaxY(), actual.getMaxY());
    EXPECT_EQ(expected.getCenter(), actual.getCenter());
    EXPECT_EQ(editableVertices(expected), editableVertices(actual));
    if (expected.getType() == TypeCircle) {
        EXPECT_EQ(static_cast<const Circle&>(expected).getRadius(), static_cast<const Circle&>(actual).getRadius());
    }
    // Curves are also checked through the LineStrip2D cast, so the loop flag is compared for both
    // strips and curves.
    if (expected.getType() == TypeLineStrip || expected.getType() == TypeCurve) {
        EXPECT_EQ(static_cast<const LineStrip2D&>(expected).isLoop(), static_cast<const LineStrip2D&>(actual).isLoop());
    }
    if (expected.getType() == TypeCurve) {
        const SubdivisionCurve2D& e = static_cast<const SubdivisionCurve2D&>(expected);
        const SubdivisionCurve2D& a = static_cast<const SubdivisionCurve2D&>(actual);
        EXPECT_EQ(e.getSubdivisionLevel(), a.getSubdivisionLevel());
        EXPECT_EQ(e.getSubdivisionType(), a.getSubdivisionType());
    }
}

// Builds a curve from four fixed control points, so tests can vary only the loop flag, the
// subdivision level and the scheme.
std::unique_ptr<SubdivisionCurve2D> curve(bool loop, int level, int scheme) {
    std::unique_ptr<SubdivisionCurve2D> c = std::make_unique<SubdivisionCurve2D>(
        vectorOf({Vector2(0, 0), Vector2(4, 0), Vector2(4, 3), Vector2(1, 5)}).getIterator(), loop);
    c->setSubdivisionType(scheme);
    c->setSubdivisionLevel(level);
    return c;
}

// Each shape is written, read back into a property that held the marker vertex, compared field by
// field, then written again; the second text must match the first exactly, so reading keeps
// everything that writing emits.
TEST(SpatialObjectProperty, EveryShapeKindRoundTripsThroughItsTextForm) {
    std::vector<std::shared_ptr<SpatialObject2D>> shapes = {
        std::make_shared<Vertex2D>(Vector2(3, -4.5)),
        std::make_shared<LineSegment2D>(Vector2(1, 2), Vector2(-3, 0.25)),
        std::make_shared<Circle>(Vector2(3, 4), 2.5),
        std::make_shared<AlignedBox2D>(Vector2(10, 5), Vector2(-1, -2)),
        std::make_shared<OrientedBox2D>(3.0, 1.5, Vector2(2, 1), Vector2(0, 1)),
        std::make_shared<Triangle2D>(Vector2(0, 0), Vector2(0, 2), Vector2(3, 0)),
        std::make_shared<ConvexPolygon2D>(
            vectorOf({Vector2(0, 0), Vector2(0, 2), Vector2(2, 3), Vector2(4, 1), Vector2(3, -1)}).getIterator()),
        std::make_shared<LineStrip2D>(vectorOf({Vector2(0, 0), Vector2(1, 1), Vector2(2, 0)}).getIterator(), false),
        std::make_shared<LineStrip2D>(vectorOf({Vector2(0, 0), Vector2(1, 1), Vector2(2, 0)}).getIterator(), true),
        curve(false, 0, SchemeQuadratic),
        curve(true, 2, SchemeCubic),
        curve(false, 3, SchemeFourPoint),
    };
    for (const std::shared_ptr<SpatialObject2D>& shape : shapes) {
        // One loop covers all twelve shapes, so the type key labels which one failed.
        SCOPED_TRACE(spatialTypeKey(shape->getType()));
        SpatialObjectProperty original("s", *shape);
        const std::string text = written(original);
        std::unique_ptr<SpatialObjectProperty> back = parsed(text);
        ASSERT_TRUE(back->getShape());
        expectSameShape(*shape, *back->getShape());
        EXPECT_EQ(text, written(*back));
    }
}

// Keys are written in alphabetical order, not in constructor order: the oriented box gives height,
// point, rightdir, shape, width. Whole numbers print without a decimal point, so a radius of 2
// reads "2".
TEST(SpatialObjectProperty, WritesTheDocumentedForms) {
    EXPECT_EQ("< point: (0,0) point: (10,5) shape: {abox} >",
              written(SpatialObjectProperty("s", AlignedBox2D(Vector2(0, 0), Vector2(10, 5)))));
    EXPECT_EQ("< point: (3,4) radius: 2 shape: {circle} >",
              written(SpatialObjectProperty("s", Circle(Vector2(3, 4), 2))));
    EXPECT_EQ("< height: 2 point: (1,1) rightdir: (0,1) shape: {obox} width: 3 >",
              written(SpatialObjectProperty("s", OrientedBox2D(3, 2, Vector2(1, 1), Vector2(0, 1)))));
    LineStrip2D closed(vectorOf({Vector2(0, 0), Vector2(1, 0)}).getIterator(), true);
    // The loop flag is written as the number 1, and a strip's points appear in their stored order.
    EXPECT_EQ("< loop: 1 point: (0,0) point: (1,0) shape: {lineStrip} >", written(SpatialObjectProperty("s", closed)));
    // A curve with a level above 0 also writes its level and its scheme as a braced key, like the
    // shape key.
    EXPECT_EQ("< point: (0,0) point: (4,0) point: (4,3) point: (1,5) shape: {curve} subdivLevel: 2 "
              "subdivType: {cubic} >",
              written(SpatialObjectProperty("s", *curve(false, 2, SchemeCubic))));
}

TEST(SpatialObjectProperty, ReadingFillsWhatTheTextLeavesOut) {
    // A box from a size centred at its one point; a second point wins.
    std::unique_ptr<SpatialObjectProperty> sized = parsed("< shape: {abox} width: 4 height: 2 point: (1,1) >");
    // With one point, the size is centred on it: width 4 and height 2 about (1,1) give x from -1
    // to 3 and y from 0 to 2. With two points, the points span the box and the size is ignored:
    // (1,1) and (-2,5) give min (-2,1) and max (1,5).
    expectSameShape(AlignedBox2D(Vector2(-1, 0), Vector2(3, 2)), *sized->getShape());
    std::unique_ptr<SpatialObjectProperty> spanned =
        parsed("< shape: {abox} width: 4 height: 2 point: (1,1) point: (-2,5) >");
    expectSameShape(AlignedBox2D(Vector2(-2, 1), Vector2(1, 5)), *spanned->getShape());

    // Points the text does not give are at the origin.
    expectSameShape(LineSegment2D(Vector2(5, 5), Vector2(0, 0)), *parsed("< shape: {line} point: (5,5) >")->getShape());
    // A circle with no fields gets its centre at the origin and radius 1; an oriented box gets
    // width 1, height 1 and right direction (1,0).
    expectSameShape(Circle(Vector2(0, 0), 1), *parsed("< shape: {circle} >")->getShape());
    expectSameShape(OrientedBox2D(1, 1, Vector2(0, 0), Vector2(1, 0)), *parsed("< shape: {obox} >")->getShape());

    // An open curve of level 0 is written back without its subdivision.
    std::unique_ptr<SpatialObjectProperty> plain = parsed("< shape: {curve} point: (0,0) point: (1,0) point: (1,1) >");
    ASSERT_EQ(TypeCurve, plain->getShapeType());
    EXPECT_EQ(0, static_cast<const SubdivisionCurve2D*>(plain->getShape())->getSubdivisionLevel());
    // Unlike the level-2 curve in the written-forms test, an open curve at level 0 writes neither
    // subdivLevel nor subdivType.
    EXPECT_EQ("< point: (0,0) point: (1,0) point: (1,1) shape: {curve} >", written(*plain));
}

// Each text fails to build a shape in a different way: the shape key is missing, the key is
// unknown, the kind is one that reading never builds, or there is no table. The marker vertex must
// survive every case.
TEST(SpatialObjectProperty, ReadingKeepsTheShapeWhenTheTextBuildsNone) {
    const char* const texts[] = {
        "< point: (1,1) >",                         // no key
        "< shape: {hexagon} point: (1,1) >",        // no such key
        "< shape: {composite} point: (1,1) >",      // composites are never read
        "< shape: {inheritor} >",
        "no table at all",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::unique_ptr<SpatialObjectProperty> property = parsed(text);
        expectSameShape(Vertex2D(Vector2(-7, -7)), *property->getShape());
    }
}

TEST(SpatialObjectProperty, TextFromFilesCannotBuildShapesThatBreakTheirUsers) {
    // Each subdivision step doubles a curve's points: the level is bounded.
    std::unique_ptr<SpatialObjectProperty> deep =
        parsed("< shape: {curve} subdivLevel: 1000000 point: (0,0) point: (1,0) point: (1,1) >");
    // Level 1000000 is cut down to maxReadSubdivisionLevel, and -3 below is raised to 0, so a read
    // level always stays within 0 and that bound.
    EXPECT_EQ(SpatialObjectProperty::maxReadSubdivisionLevel,
              static_cast<const SubdivisionCurve2D*>(deep->getShape())->getSubdivisionLevel());
    std::unique_ptr<SpatialObjectProperty> negative =
        parsed("< shape: {curve} subdivLevel: -3 subdivType: {cubic} point: (0,0) point: (1,0) >");
    EXPECT_EQ(0, static_cast<const SubdivisionCurve2D*>(negative->getShape())->getSubdivisionLevel());

    // A polygon needs a vertex to have bounds at all.
    std::unique_ptr<SpatialObjectProperty> empty = parsed("< shape: {polygon} >");
    // A polygon read with no points still has the polygon type and answers bounds and centre with
    // 0 and the origin.
    ASSERT_EQ(TypePolygon, empty->getShapeType());
    EXPECT_EQ(0.0, empty->getShape()->getMaxX());
    EXPECT_EQ(Vector2(0, 0), empty->getShape()->getCenter());
}

TEST(SpatialObjectProperty, TypedataRestrictsTheShapesTaken) {
    // Registering lets createProperty build this property from its type id; the typedata "circle
    // abox" is then kept as given.
    registerShapePropertyKind();
    std::shared_ptr<SpatialObjectProperty> restricted = std::dynamic_pointer_cast<SpatialObjectProperty>(
        createProperty(PropertyType(spatialObjectType, "circle abox"), "area"));
    ASSERT_TRUE(restricted);
    // The starting shape is a vertex even though the typedata does not allow vertices.
    EXPECT_EQ(TypeVertex, restricted->getShapeType());
    EXPECT_EQ("circle abox", restricted->getTypeData());

    std::istringstream vertex("< point: (1,1) shape: {vertex} >");
    restricted->read(vertex, std::string());
    // The vertex text is refused because vertices are not allowed here, so the default origin
    // vertex stays rather than becoming (1,1); the allowed circle is read in full.
    expectSameShape(Vertex2D(Vector2(0, 0)), *restricted->getShape());
    std::istringstream circle("< point: (1,1) radius: 3 shape: {circle} >");
    restricted->read(circle, std::string());
    expectSameShape(Circle(Vector2(1, 1), 3), *restricted->getShape());

    // Words that are no key are skipped; order does not matter.
    EXPECT_EQ("vertex circle", SpatialObjectProperty("s", "circle bogus vertex", Vertex2D(Vector2())).getTypeData());
    EXPECT_EQ("", SpatialObjectProperty("s", "", Vertex2D(Vector2())).getTypeData());
    // Typedata is normalised into one fixed key order, with unknown words dropped. The plain
    // constructor's typedata names the nine kinds it can read and leaves out composite and
    // inheritor.
    EXPECT_EQ("vertex line circle abox obox triangle polygon lineStrip curve",
              SpatialObjectProperty("s", Vertex2D(Vector2())).getTypeData());
}

// With the typedata constructor, a composite is kept and written as a bare shape key without its
// members. Reading "{composite}" builds nothing, so the composite already held stays.
TEST(SpatialObjectProperty, CompositesAndInheritorsAreKeptOnlyWhereAllowed) {
    CompositeObject2D composite;
    composite.addMember(Circle(Vector2(0, 0), 1));
    SpatialObjectProperty everything("s", allTypes, composite);
    EXPECT_EQ(TypeComposite, everything.getShapeType());
    EXPECT_EQ("< shape: {composite} >", written(everything));
    std::istringstream in("< shape: {composite} >");
    everything.read(in, std::string());
    EXPECT_EQ(TypeComposite, everything.getShapeType());

    // The plain constructor, and so a clone, refuses it: no shape.
    SpatialObjectProperty plain("s", composite);
    EXPECT_EQ(nullptr, plain.getShape());
    EXPECT_EQ(TypeCount, plain.getShapeType());
    std::unique_ptr<Property> copy(everything.clone());
    EXPECT_EQ(nullptr, static_cast<SpatialObjectProperty&>(*copy).getShape());
    // With no shape held, the written form keeps only an empty braced shape key.
    EXPECT_EQ("< shape: {} >", written(*copy));
}

// The constructor copies the shape, so moving the source circle afterwards does not reach it.
// setShape swaps in a new shared object instead of changing the old one, so an earlier handle
// still sees the circle.
TEST(SpatialObjectProperty, KeepsItsOwnCopiesAndNeverComparesEqual) {
    Circle circle(Vector2(0, 0), 1);
    SpatialObjectProperty a("a", circle);
    circle.translate(Vector2(5, 0));
    EXPECT_EQ(Vector2(0, 0), a.getShape()->getCenter());

    std::shared_ptr<const SpatialObject2D> shared = a.getSharedShape();
    a.setShape(Vertex2D(Vector2(2, 2)));
    EXPECT_EQ(Vector2(0, 0), shared->getCenter());  // replaced, not changed

    SpatialObjectProperty b("b", Vertex2D(Vector2(2, 2)));
    // a and b both hold a vertex at (2,2), yet equals is false and assign refuses, leaving a's
    // value text as its shape key.
    EXPECT_FALSE(a.equals(b));
    EXPECT_TRUE(a.notEquals(b));
    EXPECT_FALSE(a.assign(b));
    EXPECT_EQ("vertex", a.getValueText());
}

TEST(SpatialObjectProperty, IsWrittenAndReadInsideATable) {
    PropertyTable table;
    addShape(table, "Shape", Circle(Vector2(1, 2), 3));
    std::ostringstream out;
    table.write(out, std::string());
    // Inside a table, the property is written under its name as a nested table.
    EXPECT_EQ("< Shape < point: (1,2) radius: 3 shape: {circle} > >", out.str());

    std::shared_ptr<SpatialObjectProperty> shape =
        std::make_shared<SpatialObjectProperty>("Shape", Vertex2D(Vector2()));
    std::shared_ptr<SpatialObjectProperty> other =
        std::make_shared<SpatialObjectProperty>("Other", Vertex2D(Vector2()));
    PropertyTable reader;
    reader.set("Shape", shape);
    reader.set("Other", other);
    // The table read fills the "Shape" entry from its nested text. "< Other 1 >" gives a bare
    // number instead of a shape table, so Other keeps its vertex.
    std::istringstream in(out.str() + " < Other 1 >");
    reader.read(in, std::string());
    expectSameShape(Circle(Vector2(1, 2), 3), *shape->getShape());
    EXPECT_EQ(TypeVertex, other->getShapeType());
}

}  // namespace
