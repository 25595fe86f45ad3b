#pragma once

#include <cstdint>
#include <string>

namespace Project {
namespace Text {

// Receives the tags of a formatted text that the text itself does not know:
// the tag's name, its content (everything between the name and the closing
// '>', leading blank included) and the position in the source text just
// after the name.
class CustomTagHandler {
public:
    virtual ~CustomTagHandler();

    virtual void handleTag(const std::string& name, const std::string& content, int32_t position) = 0;
};

}  // namespace Text
}  // namespace Project
