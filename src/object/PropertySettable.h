#pragma once

#include <string>

namespace Project {
namespace Setting {
class SettingHandle;
}  // namespace Setting

namespace TWObject {

// A level object whose parameters a property setter may change by name while
// the level runs. Each implementer decides how it matches the name;
// PropertySettableMap matches without regard to case.
class PropertySettable {
public:
    virtual ~PropertySettable();
    // Sets the parameter of that name from the value, read in whatever form
    // the parameter needs; a name the object does not know changes nothing.
    virtual void setProperty(const std::string& name, const Setting::SettingHandle& value) = 0;
};

}  // namespace TWObject
}  // namespace Project
