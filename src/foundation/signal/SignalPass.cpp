#include "foundation/signal/SignalPass.h"

namespace Project {
namespace TWSignal {

namespace {

// The program has one thread and queries nest strictly, so the state of the
// open pass is process-wide.
std::uint64_t lastPassId = 0;
std::uint32_t openDepth = 0;
// Whether the innermost watched computation may not keep its answer.
bool keepingForbidden = false;

}  // namespace

SignalPass::SignalPass() : id(0), withinDepth(false) {
    if (openDepth == 0) ++lastPassId;
    ++openDepth;
    id = lastPassId;
    withinDepth = openDepth <= maxDepth;
}

SignalPass::~SignalPass() { --openDepth; }

SignalAnswerWatch::SignalAnswerWatch() : outerForbidden(keepingForbidden) { keepingForbidden = false; }

SignalAnswerWatch::~SignalAnswerWatch() { keepingForbidden = keepingForbidden || outerForbidden; }

bool SignalAnswerWatch::mayKeep() const { return !keepingForbidden; }

void SignalAnswerWatch::forbidKeeping() { keepingForbidden = true; }

}  // namespace TWSignal
}  // namespace Project
