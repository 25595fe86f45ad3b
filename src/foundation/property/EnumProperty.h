#pragma once

#include <string>

#include "foundation/container/Vector.h"
#include "foundation/property/Property.h"

namespace Project {
namespace Property {

// One choice out of a fixed list of words. The typedata is the list, the
// words joined by single blanks; the value text is the current choice.
// Compares with and converts from enum and string properties by the choice
// text; int, double and bool properties read its index.
class EnumProperty : public Property {
public:
    // choices: whitespace-separated words (no braces or escapes). The index
    // starts at 0 and is then set through setIndex.
    EnumProperty(const std::string& name, const std::string& choices, unsigned int index);

    // Taken only when i is below the number of choices.
    void setIndex(unsigned int i);
    unsigned int getIndex() const { return index; }
    // Takes the last choice equal to text (case-sensitive); unchanged when none is.
    void setChoice(const std::string& text);
    // The current choice; empty when there are no choices.
    std::string getChoice() const;

    // The choice as it is; with no choices an empty braced string, so that a
    // table holding such an enum still reads back.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // A braced string or a plain word, applied through setChoice.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;
    std::string getValueText() const override;
    PropertyTypeId getTypeId() const override;
    std::string getTypeData() const override;
    Property* clone() const override;
    bool equals(const Property& other) const override;
    bool assign(const Property& other) override;

private:
    Container::Vector<std::string> choices;
    unsigned int index;
};

}  // namespace Property
}  // namespace Project
