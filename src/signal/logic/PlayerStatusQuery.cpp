#include "signal/logic/PlayerStatusQuery.h"

namespace Project {
namespace TWSignal {

PlayerStatusQuery::~PlayerStatusQuery() {}

}  // namespace TWSignal
}  // namespace Project
