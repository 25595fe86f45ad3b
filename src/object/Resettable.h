#pragma once

namespace Project {
namespace TWObject {

// A level object that a resetter can return to its starting state; each
// implementer says what its reset restores.
class Resettable {
public:
    virtual ~Resettable();
    virtual void reset() = 0;
};

}  // namespace TWObject
}  // namespace Project
