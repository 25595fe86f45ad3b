#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/AbstractContainer.h"
#include "foundation/container/Set.h"
#include "foundation/iterator/Iterator.h"
#include "foundation/math/Ray2D.h"
#include "foundation/math/Vector2.h"
#include "foundation/misc/WeakFilter.h"
#include "foundation/misc/WeakOperator.h"
#include "geometry/spatial/SpatialObjectNearest.h"
#include "geometry/spatial/SpatialObjectRayFirstHit.h"
#include "geometry/spatial/SpatialRelation.h"

namespace Project {
namespace Spatial {

class SpatialObject2D;

typedef Misc::WeakOperator<SpatialObject2D> SpatialOperator;
// Optional everywhere: a null filter takes every shape. A filter is asked
// before any geometric test.
typedef Misc::WeakFilter<SpatialObject2D> SpatialFilter;

// An index of shapes that answers geometric questions. Shapes are held by weak
// reference and never owned.
//
// A tracking container (the default) enters itself in the notification list of
// every shape it adds, so that the shape's update bracket reaches it: before a
// held shape changes it hears objectWillChange, afterwards objectChanged. The
// defaults take the shape out and file it again, which is what an index that
// files shapes by their bounds needs. Containers nested inside another
// container stop tracking, so that only the outermost one is told.
//
// Invariant: insert and erase never touch a shape's notification list; only
// add, remove, clear and ObjectRemover do. The update bracket walks that list
// while it calls the two reactions, which use insert and erase.
//
// Queries hand every matching shape's weak reference to an operator. Neither
// an operator nor a filter may change the container whose walk runs it.
class SpatialContainer2D {
public:
    // Takes one container out of the notification list of every shape it is
    // applied to; the container itself is not touched.
    class ObjectRemover : public SpatialOperator {
    public:
        explicit ObjectRemover(SpatialContainer2D* container);
        void applyWeak(const std::weak_ptr<SpatialObject2D>& object) override;

    private:
        SpatialContainer2D* container;
    };

    SpatialContainer2D();

    // A held shape is about to change; by default it is taken out under its
    // old bounds, whatever shape the index is in.
    virtual void objectWillChange(SpatialObject2D* object);
    // A held shape has changed; by default it is filed again under its new
    // bounds when objectWillChange took it out, so a removal that reshapes
    // the index in between cannot lose it.
    virtual void objectChanged(const std::weak_ptr<SpatialObject2D>& object);

    // Concrete containers call clear() in their destructors, so that no shape
    // keeps pointing at them (the base cannot: that needs their own walk).
    virtual ~SpatialContainer2D();

    // Removes (and unregisters) every held shape in the relation to query
    // that the filter takes; the number removed. The matches are collected
    // first, so the container stays unchanged while it is walked.
    virtual std::uint32_t removeWhere(const SpatialObject2D& query, SpatialRelation relation,
                                      SpatialFilter* filter = nullptr);

    virtual std::uint32_t size() const = 0;
    virtual bool isEmpty() const;
    // Files a live shape; false when it was not taken (already held).
    virtual bool insert(const std::weak_ptr<SpatialObject2D>& object) = 0;
    virtual bool containsObject(const SpatialObject2D* object) const = 0;
    // Takes the shape out; false when it was not held.
    virtual bool erase(const SpatialObject2D* object) = 0;
    virtual void clearObjects() = 0;

    // What a container implements for the query entry points below.
    virtual bool queryAnyObject(const SpatialObject2D& query, SpatialRelation relation,
                                SpatialFilter* filter) const = 0;
    virtual void queryObjects(const SpatialObject2D& query, SpatialRelation relation, SpatialOperator& op,
                              SpatialFilter* filter) const = 0;
    virtual void forEachObject(SpatialOperator& op, SpatialFilter* filter) const = 0;
    // Offers the shapes the operator's ray may hit; by default every shape.
    virtual void queryRayObjects(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const;
    // Offers the shapes that may be nearest to the operator's point; by
    // default every shape.
    virtual void queryNearestObjects(SpatialObjectNearest& op, SpatialFilter* filter) const;

    // The public entry points: these also keep the shapes' notification lists
    // in step with what the container holds.
    // False for an empty or expired reference and for a shape not taken.
    bool add(const std::weak_ptr<SpatialObject2D>& object);
    // False for null and for a shape that is not held. A held shape in the
    // middle of a change counts as held: it is not filed again afterwards.
    bool remove(SpatialObject2D* object);
    bool contains(const SpatialObject2D* object) const;
    // Forgets every shape, those in the middle of a change included; a
    // tracking container first leaves their lists.
    void clear();
    // Adds every live reference in order.
    void addAll(Iterator::Iterator<std::weak_ptr<SpatialObject2D>> objects);
    // Appends the reference of every held shape.
    void appendAllObjects(Container::AbstractContainer<std::weak_ptr<SpatialObject2D>>* target) const;

    // Whether some held shape that the filter takes is in the relation.
    bool queryAny(const SpatialObject2D& query, SpatialRelation relation, SpatialFilter* filter = nullptr) const;
    void query(const SpatialObject2D& query, SpatialRelation relation, SpatialOperator& op,
               SpatialFilter* filter = nullptr) const;
    void forEach(SpatialOperator& op, SpatialFilter* filter = nullptr) const;
    void queryRay(SpatialObjectRayFirstHit& op, SpatialFilter* filter = nullptr) const;
    void queryNearest(SpatialObjectNearest& op, SpatialFilter* filter = nullptr) const;
    // The closest hit of the ray among the held shapes, with the ray shortened
    // to it and the count of shapes tried.
    SpatialObjectRayFirstHit firstHit(const Math::Ray2D& ray, SpatialFilter* filter = nullptr) const;
    // The held shape nearest to the point.
    SpatialObjectNearest nearest(const Math::Vector2& point, SpatialFilter* filter = nullptr) const;

    // For containers used inside another container: from now on added shapes
    // are not told about this one.
    void stopTracking();
    bool isTracking() const;

private:
    bool tracksObjects;
    // Shapes taken out by objectWillChange, waiting for objectChanged; still
    // held as far as remove and clear are concerned.
    Container::Set<SpatialObject2D*> changing;
};

}  // namespace Spatial
}  // namespace Project
