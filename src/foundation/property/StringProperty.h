#pragma once

#include <string>

#include "foundation/property/Property.h"

namespace Project {
namespace Property {

// A text, written as a braced string. A single-line string never holds a
// line feed (its typedata is "singleLine"). Compares with and converts from
// enum (the choice text), string and file-name properties.
class StringProperty : public Property {
public:
    enum LineMode { multiLine = 0, singleLine = 1 };

    // Multi-line.
    StringProperty(const std::string& name, const std::string& value);
    // Single-line exactly when typeData is "singleLine" in any letter case.
    StringProperty(const std::string& name, const std::string& typeData, const std::string& value);
    StringProperty(const std::string& name, LineMode mode, const std::string& value);

    const std::string& getValue() const { return value; }
    // In single-line mode every line feed is removed.
    void setValue(const std::string& text);
    LineMode getLineMode() const { return mode; }
    // Switching to single-line removes the line feeds of the current text.
    void setSingleLine(LineMode newMode);

    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // A braced string or a plain word.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;
    std::string getValueText() const override;
    PropertyTypeId getTypeId() const override;
    std::string getTypeData() const override;
    Property* clone() const override;
    bool equals(const Property& other) const override;
    bool assign(const Property& other) override;

private:
    std::string value;
    LineMode mode;
};

}  // namespace Property
}  // namespace Project
