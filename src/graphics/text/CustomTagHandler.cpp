#include "graphics/text/CustomTagHandler.h"

namespace Project {
namespace Text {

CustomTagHandler::~CustomTagHandler() {}

}  // namespace Text
}  // namespace Project
