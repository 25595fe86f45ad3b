/*
 * Implements the file-name property. setFilename strips the forbidden characters on every path by
 * which a name comes in. write cuts the base directory from the front of the name and braces the
 * rest. read joins what it finds to the base directory before storing it.
 */
#include "foundation/property/FilenameProperty.h"

#include "foundation/misc/TextHelpers.h"
#include "foundation/property/EnumProperty.h"
#include "foundation/property/StringProperty.h"

namespace Project {
namespace Property {

namespace {

// These are the characters setFilename removes; blanks are kept, so "it's (1).txt" becomes "its
// 1.txt".
const std::string forbiddenCharacters("\n\t?!<>()'\"");

}  // namespace

FilenameProperty::FilenameProperty(const std::string& name, const std::string& filename)
    : Property(name) {
    // The constructor goes through setFilename, so a name given here is stripped too.
    setFilename(filename);
}

void FilenameProperty::setFilename(const std::string& text) {
    filename = text;
    Misc::removeChars(filename, forbiddenCharacters);
}

std::ostream& FilenameProperty::write(std::ostream& out, const std::string& baseDirectory) const {
    // When the name does not start with the base, the whole name is written: base "maps" and name
    // "other/x.map" give "{other/x.map}".
    return Misc::writeBracedString(out, Misc::relativePath(baseDirectory, filename));
}

std::istream& FilenameProperty::read(std::istream& in, const std::string& baseDirectory) {
    std::string text;
    // Stripping happens after the join, so forbidden characters in the base directory are removed
    // as well.
    if (Misc::readBracedString(in, text)) setFilename(Misc::joinPath(baseDirectory, text));
    return in;
}

std::string FilenameProperty::getValueText() const { return filename; }

PropertyTypeId FilenameProperty::getTypeId() const { return filenameType; }

Property* FilenameProperty::clone() const { return new FilenameProperty(getName(), filename); }

bool FilenameProperty::equals(const Property& other) const {
    if (const EnumProperty* p = dynamic_cast<const EnumProperty*>(&other)) {
        return filename == p->getChoice();
    }
    // String comparisons follow the string property's own rule.
    if (dynamic_cast<const StringProperty*>(&other)) return other.equals(*this);
    if (const FilenameProperty* p = dynamic_cast<const FilenameProperty*>(&other)) {
        // Names compare byte for byte, unlike pathEquals, so "A/b" and "a\b" differ here.
        return filename == p->filename;
    }
    return false;
}

bool FilenameProperty::assign(const Property& other) {
    if (const EnumProperty* p = dynamic_cast<const EnumProperty*>(&other)) {
        setFilename(p->getChoice());
    } else if (const StringProperty* p = dynamic_cast<const StringProperty*>(&other)) {
        // An assigned text is stripped like any other name, but no base directory is joined to it.
        setFilename(p->getValue());
    } else if (const FilenameProperty* p = dynamic_cast<const FilenameProperty*>(&other)) {
        setFilename(p->filename);
    } else {
        return false;
    }
    return true;
}

}  // namespace Property
}  // namespace Project
