#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/Map.h"
#include "geometry/spatial/SpatialContainer2D.h"

namespace Project {
namespace Spatial {

// The flat spatial container: it tests every held shape. Shapes are kept by
// address, and every walk visits them in ascending address order. A flat set
// does not care where its shapes are, so it ignores their changes.
class SpatialSet : public SpatialContainer2D {
public:
    SpatialSet();
    SpatialSet(const SpatialSet&) = delete;
    SpatialSet& operator=(const SpatialSet&) = delete;
    // Leaves the notification lists of the shapes it still holds.
    ~SpatialSet() override;

    void objectWillChange(SpatialObject2D* object) override;
    void objectChanged(const std::weak_ptr<SpatialObject2D>& object) override;

    std::uint32_t size() const override;
    // False for an expired reference and for a shape already held (an entry
    // is never overwritten).
    bool insert(const std::weak_ptr<SpatialObject2D>& object) override;
    bool containsObject(const SpatialObject2D* object) const override;
    bool erase(const SpatialObject2D* object) override;
    void clearObjects() override;

    bool queryAnyObject(const SpatialObject2D& query, SpatialRelation relation,
                        SpatialFilter* filter) const override;
    void queryObjects(const SpatialObject2D& query, SpatialRelation relation, SpatialOperator& op,
                      SpatialFilter* filter) const override;
    void forEachObject(SpatialOperator& op, SpatialFilter* filter) const override;

private:
    typedef Container::Map<const SpatialObject2D*, std::weak_ptr<SpatialObject2D>> ObjectMap;

    ObjectMap objects;
};

}  // namespace Spatial
}  // namespace Project
