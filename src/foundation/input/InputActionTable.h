#pragma once

// The entries of one binding's mapping line, and the line's text: the
// property-table form of the level files,
//
//   < deadzone: 0.1 endValue: -1 index: 2 startValue: 1 type: {axis} >
//
// '<', then key, value and a blank per entry in ascending byte order of the
// keys, then '>'. Texts are braced, integers decimal, doubles in the default
// stream form, booleans 1 or 0; the list entry "dir:" stands once per item.
//
// The input layer lies below the level layer that owns the general property
// table, so it keeps this fixed table of its ten entries instead; the reading
// rules are the property table's, and the input tests check that the two
// read each other's text.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace Project {
namespace Input {

class InputActionTable {
public:
    // Every entry at its default and absent: type and name empty, no
    // directions, off 0, on 1, start 0, end 1, dead zone 0, invert false,
    // index 0.
    InputActionTable();

    // A setter makes its entry present, so that write writes it.
    void setType(const std::string& type);
    void setName(const std::string& name);
    void addDirection(const std::string& direction);
    void setOffValue(double value);
    void setOnValue(double value);
    void setStartValue(double value);
    void setEndValue(double value);
    void setDeadZone(double value);
    void setInvert(bool invert);
    // Values below 0 are raised to 0.
    void setIndex(int index);

    const std::string& getType() const { return type; }
    const std::string& getName() const { return name; }
    const std::vector<std::string>& getDirections() const { return directions; }
    double getOffValue() const { return offValue; }
    double getOnValue() const { return onValue; }
    double getStartValue() const { return startValue; }
    double getEndValue() const { return endValue; }
    double getDeadZone() const { return deadZone; }
    bool getInvert() const { return invert; }
    int getIndex() const { return index; }

    // The present entries, in key order; no line end.
    std::ostream& write(std::ostream& out) const;
    // Skips to just past the next '<' (across line ends), then reads words
    // until one begins with '>' (the rest of that word stays in the stream)
    // or the stream ends. A word naming an entry reads that entry's value
    // (the first "dir:" of a read empties the list, each adds one item);
    // any other word is passed over. A value that cannot be read fails the
    // stream and ends the table; entries read before keep their new values.
    std::istream& read(std::istream& in);

private:
    // In ascending byte order of their keys, which is the written order.
    enum Entry {
        deadZoneEntry,
        dirEntry,
        endValueEntry,
        indexEntry,
        invertEntry,
        nameEntry,
        offValueEntry,
        onValueEntry,
        startValueEntry,
        typeEntry,
        entryCount
    };

    static const char* entryKey(int entry);
    static int entryFromKey(const std::string& key);
    void writeValue(std::ostream& out, int entry) const;
    bool readValue(std::istream& in, int entry, bool& directionsRead);

    std::string type;
    std::string name;
    std::vector<std::string> directions;
    double offValue;
    double onValue;
    double startValue;
    double endValue;
    double deadZone;
    bool invert;
    int index;
    bool present[entryCount];
};

}  // namespace Input
}  // namespace Project
