/*
 * Implements the string property: a text plus a line mode. The single-line rule holds because
 * every value change goes through setValue, which strips line feeds. The mode maps to and from the
 * typedata "singleLine", and equality and assignment also accept enum and file-name properties by
 * their text.
 */
#include "foundation/property/StringProperty.h"

#include "foundation/misc/TextHelpers.h"
#include "foundation/property/EnumProperty.h"
#include "foundation/property/FilenameProperty.h"

namespace Project {
namespace Property {

namespace {

const char* const singleLineTypeData = "singleLine";

}  // namespace

// Stores the value directly, without setValue; the mode here is multi-line, so nothing needs
// stripping.
StringProperty::StringProperty(const std::string& name, const std::string& value)
    : Property(name), value(value), mode(multiLine) {}

StringProperty::StringProperty(const std::string& name, const std::string& typeData,
                               const std::string& value)
    : Property(name),
      mode(Misc::equalsIgnoreCase(typeData, singleLineTypeData) ? singleLine : multiLine) {
    // Runs after mode is set in the initializer list, so in single-line mode a value "a\nb" is
    // stored as "ab".
    setValue(value);
}

StringProperty::StringProperty(const std::string& name, LineMode mode, const std::string& value)
    : Property(name), mode(mode) {
    setValue(value);
}

void StringProperty::setValue(const std::string& text) {
    value = text;
    if (mode == singleLine) Misc::removeChar(value, '\n');
}

void StringProperty::setSingleLine(LineMode newMode) {
    mode = newMode;
    // Switching to multi-line leaves the text as it is; the empty check only skips needless work.
    if (mode == singleLine && !value.empty()) setValue(value);
}

std::ostream& StringProperty::write(std::ostream& out, const std::string& baseDirectory) const {
    return Misc::writeBracedString(out, value);
}

std::istream& StringProperty::read(std::istream& in, const std::string& baseDirectory) {
    std::string text;
    // On a failed read the old value stays. Text that is read goes through setValue, so a
    // single-line property drops line feeds found in the file.
    if (Misc::readBracedString(in, text)) setValue(text);
    return in;
}

std::string StringProperty::getValueText() const { return value; }

PropertyTypeId StringProperty::getTypeId() const { return stringType; }

std::string StringProperty::getTypeData() const {
    return mode == singleLine ? singleLineTypeData : std::string();
}

// Clones with the mode, so the copy keeps the same line rule; the value is already clean for that
// mode.
Property* StringProperty::clone() const { return new StringProperty(getName(), mode, value); }

// Compares raw text: an enum by its choice, a file-name property by its filename. Any other
// property is unequal.
bool StringProperty::equals(const Property& other) const {
    if (const EnumProperty* p = dynamic_cast<const EnumProperty*>(&other)) {
        return value == p->getChoice();
    }
    if (const StringProperty* p = dynamic_cast<const StringProperty*>(&other)) {
        return value == p->value;
    }
    if (const FilenameProperty* p = dynamic_cast<const FilenameProperty*>(&other)) {
        return value == p->getFilename();
    }
    return false;
}

bool StringProperty::assign(const Property& other) {
    if (const EnumProperty* p = dynamic_cast<const EnumProperty*>(&other)) {
        // Every branch goes through setValue, so a single-line target drops line feeds from the
        // source. Other property types leave the value unchanged and return false.
        setValue(p->getChoice());
    } else if (const StringProperty* p = dynamic_cast<const StringProperty*>(&other)) {
        setValue(p->value);
    } else if (const FilenameProperty* p = dynamic_cast<const FilenameProperty*>(&other)) {
        setValue(p->getFilename());
    } else {
        return false;
    }
    return true;
}

}  // namespace Property
}  // namespace Project
