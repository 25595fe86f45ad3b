#pragma once

namespace Project {
namespace Iterator {

// The walker behind an Iterator handle. Each kind knows one way of stepping
// through a collection; the handle hides which one a caller got.
template <typename T>
class SubIterator {
public:
    virtual ~SubIterator() = default;

    virtual bool hasNext() const = 0;
    // The current item; afterwards the walker stands on the following one.
    // Only valid while hasNext() is true.
    virtual T& next() = 0;
    // A new walker of the same kind at the same position, owned by the caller.
    virtual SubIterator<T>* clone() const = 0;
};

}  // namespace Iterator
}  // namespace Project
