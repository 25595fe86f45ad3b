#include "object/prop/PlayerHands.h"

namespace Project {
namespace TWObject {

PlayerHands::~PlayerHands() {}

}  // namespace TWObject
}  // namespace Project
