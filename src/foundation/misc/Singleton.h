#pragma once

#include <memory>

namespace Project {
namespace Misc {

// Process-wide access to a service that somebody else owns.
//
// The owner creates the service as a shared pointer, keeps that pointer for as
// long as the service is to live and registers it with setInstance. The
// template holds only a weak reference, so registering never extends the
// service's life: once the owner lets go, getInstance returns null.
template <typename T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static void setInstance(std::shared_ptr<T> instance) { instanceRef() = instance; }

    // A plain pointer for immediate use; null when no live instance is registered.
    // The temporary strong reference is released before returning.
    static T* getInstance() { return instanceRef().lock().get(); }

    static bool hasInstance() { return !instanceRef().expired(); }

private:
    // Never destroyed, so that destructors of other static objects running
    // after the entry point returns still find an (expired) reference.
    static std::weak_ptr<T>& instanceRef() {
        static std::weak_ptr<T>* instance = new std::weak_ptr<T>();
        return *instance;
    }
};

// The same pattern for a service that its users only read (the global timer).
template <typename T>
class ConstSingleton {
public:
    virtual ~ConstSingleton() = default;

    static void setInstance(std::shared_ptr<T> instance) { instanceRef() = instance; }

    static const T* getInstance() { return instanceRef().lock().get(); }

    static bool hasInstance() { return !instanceRef().expired(); }

private:
    // Never destroyed, so that destructors of other static objects running
    // after the entry point returns still find an (expired) reference.
    static std::weak_ptr<T>& instanceRef() {
        static std::weak_ptr<T>* instance = new std::weak_ptr<T>();
        return *instance;
    }
};

}  // namespace Misc
}  // namespace Project
