#pragma once

#include <memory>

namespace Project {
namespace Physics {
class PhysicsBody;
class PhysicsParent;
}  // namespace Physics

namespace TWMap {
struct ParseContext;
}  // namespace TWMap

namespace TWPhysics {

// Mix-in of every level object that can hang on another object's body: it
// holds the anchor and resolves the map link "Anchor". The objects that own
// a body of their own follow it through AnchorableWorldObject; the others
// (trigger volumes, torches, lights, laser emitters) place themselves with
// the anchor body this gives them.
//
// Only weak references are kept: when the anchor object goes, the anchored
// one stays where it was last placed.
class PhysicsAnchorable {
public:
    PhysicsAnchorable();
    virtual ~PhysicsAnchorable();

    PhysicsAnchorable(const PhysicsAnchorable&) = delete;
    PhysicsAnchorable& operator=(const PhysicsAnchorable&) = delete;

    // Called after a new anchor parent was set; nothing here.
    virtual void anchorUpdated();

    // The anchor parent's body while the anchor parent lives, else the
    // fallback body (empty unless a subclass set one).
    std::weak_ptr<Physics::PhysicsBody> getAnchorBody() const;
    // Stores the parent, empties the fallback body, then anchorUpdated.
    void setAnchorParent(const std::weak_ptr<Physics::PhysicsParent>& parent);
    // The link step every anchorable kind runs in the level's link pass: when
    // the map object's "Anchor" link names an object that was created and
    // is a PhysicsParent, setAnchorParent with it. A missing link, an id
    // with no object, an object without bodies and a link to the object
    // itself leave the anchor as it was.
    void resolveAnchor(TWMap::ParseContext& context);

protected:
    // For subclasses that hang on a body of their own choosing while no
    // anchor parent is set.
    void setFallbackBody(const std::weak_ptr<Physics::PhysicsBody>& body);

private:
    std::weak_ptr<Physics::PhysicsParent> anchorParent;
    std::weak_ptr<Physics::PhysicsBody> fallbackBody;
};

}  // namespace TWPhysics
}  // namespace Project
