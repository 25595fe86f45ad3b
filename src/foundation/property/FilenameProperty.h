#pragma once

#include <string>

#include "foundation/property/Property.h"

namespace Project {
namespace Property {

// A file name, written relative to the base directory of the text that holds
// it and read joined to it. The name never holds a line feed, a tab or any
// of ? ! < > ( ) ' " (they are removed when it is set). Compares with and
// converts from enum (the choice text), string and file-name properties.
class FilenameProperty : public Property {
public:
    FilenameProperty(const std::string& name, const std::string& filename);

    const std::string& getFilename() const { return filename; }
    void setFilename(const std::string& text);

    // A braced string: the name with baseDirectory cut from its front when
    // it starts with it, else the whole name.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // A braced string or a plain word, joined to baseDirectory.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;
    std::string getValueText() const override;
    PropertyTypeId getTypeId() const override;
    Property* clone() const override;
    bool equals(const Property& other) const override;
    bool assign(const Property& other) override;

private:
    std::string filename;
};

}  // namespace Property
}  // namespace Project
