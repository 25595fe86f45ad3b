/*
 * Implements the one-of-a-list property. The constructor splits the choice text into words. The
 * index then moves only through setIndex or setChoice, which leave it unchanged for an
 * out-of-range index or an unknown word. Text, typedata and conversions all go by the choice word
 * rather than the index.
 */
#include "foundation/property/EnumProperty.h"

#include <sstream>

#include "foundation/misc/TextHelpers.h"
#include "foundation/property/StringProperty.h"

namespace Project {
namespace Property {

EnumProperty::EnumProperty(const std::string& name, const std::string& choiceText,
                           unsigned int index)
    : Property(name), index(0) {
    // The member index is 0 before setIndex runs, so an out-of-range argument keeps the first
    // choice: "a b c" with index 5 stays at "a".
    std::istringstream words(choiceText);
    std::string word;
    while (words >> word) choices.pushBack(word);
    setIndex(index);
}

void EnumProperty::setIndex(unsigned int i) {
    if (i < choices.size()) index = i;
}

void EnumProperty::setChoice(const std::string& text) {
    for (unsigned int i = 0; i < choices.size(); ++i) {
        // The loop never breaks, so with duplicate words the last one wins: choices "a b a" and
        // text "a" give index 2.
        if (choices.get(i) == text) index = i;
    }
}

std::string EnumProperty::getChoice() const {
    // With no choices the index stays 0, and the range check returns an empty word instead of
    // reading past the list.
    return index < choices.size() ? choices.get(index) : std::string();
}

std::ostream& EnumProperty::write(std::ostream& out, const std::string& baseDirectory) const {
    if (choices.isEmpty()) return Misc::writeBracedString(out, std::string());
    return out << getChoice();
}

std::istream& EnumProperty::read(std::istream& in, const std::string& baseDirectory) {
    std::string text;
    // A failed read and a word missing from the list both leave the choice unchanged.
    if (Misc::readBracedString(in, text)) setChoice(text);
    return in;
}

std::string EnumProperty::getValueText() const { return getChoice(); }

PropertyTypeId EnumProperty::getTypeId() const { return enumType; }

std::string EnumProperty::getTypeData() const {
    std::string text;
    for (unsigned int i = 0; i < choices.size(); ++i) {
        if (i > 0) text += ' ';
        text += choices.get(i);
    }
    return text;
}

Property* EnumProperty::clone() const {
    // The copy is built empty, and then the list and index are copied directly, so the words are
    // not split again and the index is not rechecked.
    EnumProperty* copy = new EnumProperty(getName(), std::string(), 0);
    copy->choices = choices;
    copy->index = index;
    return copy;
}

bool EnumProperty::equals(const Property& other) const {
    if (const EnumProperty* p = dynamic_cast<const EnumProperty*>(&other)) {
        return p->getChoice() == getChoice();
    }
    // String comparisons follow the string property's own rule.
    if (dynamic_cast<const StringProperty*>(&other)) return other.equals(*this);
    return false;
}

bool EnumProperty::assign(const Property& other) {
    if (const EnumProperty* p = dynamic_cast<const EnumProperty*>(&other)) {
        setChoice(p->getChoice());
    } else if (const StringProperty* p = dynamic_cast<const StringProperty*>(&other)) {
        // The string is matched against the words: "b" with choices "a b c" selects index 1.
        // Unknown text keeps the index, but assign still reports true.
        setChoice(p->getValue());
    } else {
        return false;
    }
    return true;
}

}  // namespace Property
}  // namespace Project
