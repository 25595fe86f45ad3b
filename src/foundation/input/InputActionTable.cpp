/*
 * Holds the ten entries of a binding's mapping line with a presence flag each, writes the present
 * ones between '<' and '>', and reads them back. The setters are the only place a flag is set, and
 * read goes through them, so an entry read from text is written out again. Keys live in one table
 * indexed by the Entry enum, which is declared in the keys' byte order; write walks that enum, so
 * the output comes out in key order without sorting.
 */
#include "foundation/input/InputActionTable.h"

#include "foundation/math/NumberText.h"
#include "foundation/misc/TextHelpers.h"

namespace Project {
namespace Input {

namespace {

// Index i must be the key of Entry i, because entryKey and entryFromKey both rely on that match.
const char* const entryKeys[] = {"deadzone:", "dir:",  "endValue:", "index:",      "invert:",
                                 "name:",     "offValue:", "onValue:",  "startValue:", "type:"};

// The default stream form (six significant digits) whatever the flags of the
// stream the line goes into.
void writeDouble(std::ostream& out, double value) {
    out << Math::doubleText(value, Math::DEFAULT_SIGNIFICANT_DIGITS);
}

}  // namespace

// present{} sets every flag to false, so a fresh table writes as "< >".
InputActionTable::InputActionTable()
    : offValue(0.0),
      onValue(1.0),
      startValue(0.0),
      endValue(1.0),
      deadZone(0.0),
      invert(false),
      index(0),
      present{} {}

// There is no bounds check, so callers must pass a value below entryCount.
const char* InputActionTable::entryKey(int entry) { return entryKeys[entry]; }

int InputActionTable::entryFromKey(const std::string& key) {
    for (int entry = 0; entry < entryCount; ++entry) {
        if (key == entryKeys[entry]) return entry;
    }
    return entryCount;
}

void InputActionTable::setType(const std::string& value) {
    type = value;
    present[typeEntry] = true;
}

void InputActionTable::setName(const std::string& value) {
    name = value;
    present[nameEntry] = true;
}

void InputActionTable::addDirection(const std::string& direction) {
    directions.push_back(direction);
    present[dirEntry] = true;
}

void InputActionTable::setOffValue(double value) {
    offValue = value;
    present[offValueEntry] = true;
}

void InputActionTable::setOnValue(double value) {
    onValue = value;
    present[onValueEntry] = true;
}

void InputActionTable::setStartValue(double value) {
    startValue = value;
    present[startValueEntry] = true;
}

void InputActionTable::setEndValue(double value) {
    endValue = value;
    present[endValueEntry] = true;
}

void InputActionTable::setDeadZone(double value) {
    deadZone = value;
    present[deadZoneEntry] = true;
}

void InputActionTable::setInvert(bool value) {
    invert = value;
    present[invertEntry] = true;
}

void InputActionTable::setIndex(int value) {
    index = value < 0 ? 0 : value;
    present[indexEntry] = true;
}

std::ostream& InputActionTable::write(std::ostream& out) const {
    out << "< ";
    for (int entry = 0; entry < entryCount; ++entry) {
        if (!present[entry]) continue;
        // The list entry writes its key before each item, so two directions come out as "dir: {up}
        // dir: {left} ".
        if (entry == dirEntry) {
            for (const std::string& direction : directions) {
                out << entryKey(entry) << ' ';
                Misc::writeBracedString(out, direction);
                out << ' ';
            }
            continue;
        }
        out << entryKey(entry) << ' ';
        writeValue(out, entry);
        out << ' ';
    }
    return out << '>';
}

void InputActionTable::writeValue(std::ostream& out, int entry) const {
    switch (entry) {
        case deadZoneEntry: writeDouble(out, deadZone); break;
        case endValueEntry: writeDouble(out, endValue); break;
        case indexEntry: out << index; break;
        // Booleans go out as the characters 1 and 0, which read takes back through in >> flag.
        case invertEntry: out << (invert ? '1' : '0'); break;
        case nameEntry: Misc::writeBracedString(out, name); break;
        case offValueEntry: writeDouble(out, offValue); break;
        case onValueEntry: writeDouble(out, onValue); break;
        case startValueEntry: writeDouble(out, startValue); break;
        case typeEntry: Misc::writeBracedString(out, type); break;
        default: break;
    }
}

std::istream& InputActionTable::read(std::istream& in) {
    Misc::skipToChar(in, '<', true);
    // Set by the first "dir:" of this read, so that the first one replaces directions held from
    // before and later ones append.
    bool directionsRead = false;
    // Every pass consumes at least one character, so the loop ends with the text.
    while (in >> std::ws && in.peek() != std::char_traits<char>::eof()) {
        if (in.peek() == '>') {
            in.get();  // a word such as ">x" ends the table and leaves "x" to the caller
            break;
        }
        std::string key;
        if (!(in >> key)) break;
        const int entry = entryFromKey(key);
        if (entry == entryCount) continue;  // an unknown word: the next word is taken as a key
        // A value that fails leaves the stream failed, and stopping here keeps the loop from
        // retrying a stream that reads nothing.
        if (!readValue(in, entry, directionsRead)) break;
    }
    return in;
}

bool InputActionTable::readValue(std::istream& in, int entry, bool& directionsRead) {
    std::string text;
    double number = 0.0;
    int integer = 0;
    bool flag = false;
    switch (entry) {
        case typeEntry:
        case nameEntry:
        case dirEntry:
            if (!Misc::readBracedString(in, text)) return false;
            if (entry == typeEntry) {
                setType(text);
            } else if (entry == nameEntry) {
                setName(text);
            } else {
                if (!directionsRead) directions.clear();
                directionsRead = true;
                addDirection(text);
            }
            return true;
        case indexEntry:
            // A negative integer reads fine and is raised by setIndex; "index: -3" gives 0.
            if (!(in >> integer)) return false;
            setIndex(integer);
            return true;
        case invertEntry:
            if (!(in >> flag)) return false;
            setInvert(flag);
            return true;
        default:
            break;
    }
    // Each entry not handled above takes a double, so this single read serves the five numeric
    // keys.
    if (!(in >> number)) return false;
    switch (entry) {
        case deadZoneEntry: setDeadZone(number); break;
        case endValueEntry: setEndValue(number); break;
        case offValueEntry: setOffValue(number); break;
        case onValueEntry: setOnValue(number); break;
        case startValueEntry: setStartValue(number); break;
        default: break;
    }
    return true;
}

}  // namespace Input
}  // namespace Project
