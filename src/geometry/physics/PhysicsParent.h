#pragma once

#include <map>
#include <memory>

namespace Project {
namespace Physics {

class PhysicsBody;

// Mix-in base of the game objects that hold physics bodies: it owns them,
// and each of them knows it as its parent, which is how a contact or a query
// that finds a body leads back to the object (which then can be asked for
// its other interfaces at run time).
class PhysicsParent {
public:
    PhysicsParent();
    // Releases the bodies; a body that lives on elsewhere loses its parent.
    virtual ~PhysicsParent();

    PhysicsParent(const PhysicsParent&) = delete;
    PhysicsParent& operator=(const PhysicsParent&) = delete;

    // The only body when exactly one is held; otherwise the main body, empty
    // unless the owner named one that is held.
    std::shared_ptr<PhysicsBody> getBody() const;
    // False for an empty pointer, a body without Box2D body and a body that
    // already has a parent.
    bool addBody(const std::shared_ptr<PhysicsBody>& body);
    // False when the body is not held; otherwise it loses its parent and
    // this parent's reference.
    bool removeBody(const PhysicsBody* body);

protected:
    // Which held body getBody answers when several are held.
    void setMainBody(const PhysicsBody* body);

private:
    const PhysicsBody* mainBody;
    std::map<const PhysicsBody*, std::shared_ptr<PhysicsBody>> bodies;
};

}  // namespace Physics
}  // namespace Project
