#pragma once

// Small stand-ins shared by the shape tests: a container that records what its
// shapes tell it, and a point-like shape of any type code that leaves every
// question the base can answer to the base.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/Vector2.h"
#include "geometry/spatial/SpatialContainer2D.h"
#include "geometry/spatial/SpatialObject2D.h"

namespace SpatialTest {

using Project::Math::Vector2;
using Project::Spatial::SpatialContainer2D;
using Project::Spatial::SpatialObject2D;
using Project::Spatial::SpatialType;

// Holds shapes by address and logs every notification with the shape's
// right edge at that moment, so that tests can see old and new bounds.
class RecordingContainer : public SpatialContainer2D {
public:
    ~RecordingContainer() override {
        for (auto& entry : held) {
            if (auto shape = entry.second.lock()) shape->unregisterContainer(this);
        }
    }

    void objectWillChange(SpatialObject2D* object) override {
        log.push_back("will " + std::to_string(object->getMaxX()));
        SpatialContainer2D::objectWillChange(object);
    }
    void objectChanged(const std::weak_ptr<SpatialObject2D>& object) override {
        log.push_back("changed " + std::to_string(object.lock()->getMaxX()));
        SpatialContainer2D::objectChanged(object);
    }

    std::uint32_t size() const override { return static_cast<std::uint32_t>(held.size()); }
    bool insert(const std::weak_ptr<SpatialObject2D>& object) override {
        return held.emplace(object.lock().get(), object).second;
    }
    bool containsObject(const SpatialObject2D* object) const override {
        return held.count(object) != 0;
    }
    bool erase(const SpatialObject2D* object) override { return held.erase(object) != 0; }
    void clearObjects() override { held.clear(); }

    // Plain walks, enough for the entry points built on them.
    bool queryAnyObject(const SpatialObject2D& query, Project::Spatial::SpatialRelation relation,
                        Project::Spatial::SpatialFilter* filter) const override {
        for (auto& entry : held) {
            if (filter && !filter->accepts(entry.second)) continue;
            if (Project::Spatial::spatialRelationHolds(entry.second, query, relation)) return true;
        }
        return false;
    }
    void queryObjects(const SpatialObject2D& query, Project::Spatial::SpatialRelation relation, Project::Spatial::SpatialOperator& op,
                      Project::Spatial::SpatialFilter* filter) const override {
        for (auto& entry : held) {
            if (filter && !filter->accepts(entry.second)) continue;
            if (Project::Spatial::spatialRelationHolds(entry.second, query, relation)) op.applyWeak(entry.second);
        }
    }
    void forEachObject(Project::Spatial::SpatialOperator& op,
                       Project::Spatial::SpatialFilter* filter) const override {
        for (auto& entry : held) {
            if (!filter || filter->accepts(entry.second)) op.applyWeak(entry.second);
        }
    }

    std::vector<std::string> log;

private:
    std::map<const SpatialObject2D*, std::weak_ptr<SpatialObject2D>> held;
};

// A single point reporting any type code; everything else is the base's.
class PointShape : public SpatialObject2D {
public:
    PointShape(SpatialType type, const Vector2& point) : type(type), point(point) {}
    ~PointShape() override { removeFromAllContainers(); }

    double getMinX() const override { return point.x(); }
    double getMinY() const override { return point.y(); }
    double getMaxX() const override { return point.x(); }
    double getMaxY() const override { return point.y(); }
    Vector2 getCenter() const override { return point; }
    void translate(const Vector2& offset) override {
        beginUpdate();
        point += offset;
        endUpdate();
    }
    bool containsPoint(const Vector2&) const override { return false; }
    Vector2 closestBoundaryPoint(const Vector2&) const override { return point; }
    std::unique_ptr<SpatialObject2D> clone() const override {
        return std::unique_ptr<SpatialObject2D>(new PointShape(*this));
    }
    std::unique_ptr<SpatialObject2D> sweep(const Vector2&) const override { return clone(); }
    SpatialType getType() const override { return type; }

    SpatialType type;
    Vector2 point;
};

}  // namespace SpatialTest
