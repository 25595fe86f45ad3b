#pragma once

// One query of the signal network, the memo with which a sender that
// computes on demand answers it once, and the watch that tells whether an
// answer may be kept past the query; they travel together.

#include <cstdint>

namespace Project {
namespace TWSignal {

// A pass lasts from the outermost signal query (a receiver asked for its
// state, or a sender asked directly) until that query returns. Nothing in the
// network changes state during a pass: stateful senders change only in their
// own updates, which never run inside a query. So within one pass every
// sender that computes on demand has one answer, and SignalMemo lets it
// compute that answer once: a network in which gates share inputs (a
// diamond) costs one evaluation per gate per query, not one per path.
//
// Level files wire networks of any shape, so the pass also guards against
// two ways a query could run away: a loop of gates (a gate asked again while
// it is still computing answers off) and a chain so deep that following it
// would exhaust the stack (queries nested more than maxDepth levels answer
// off).
class SignalPass {
public:
    // How deeply queries may nest before the innermost answers off.
    static constexpr std::uint32_t maxDepth = 1024;

    // Opens a new pass when none is open, else joins the open one.
    SignalPass();
    ~SignalPass();
    SignalPass(const SignalPass&) = delete;
    SignalPass& operator=(const SignalPass&) = delete;

    // The open pass; ids grow with every new pass and 0 is never one.
    std::uint64_t getId() const { return id; }
    // False when this query lies deeper than maxDepth: it must answer off
    // without asking further senders.
    bool isWithinDepth() const { return withinDepth; }

private:
    std::uint64_t id;
    bool withinDepth;
};

// Whether the answer being computed may be kept after its pass, until a
// sender it read reports a change (SignalSender::signalChanged). It may not
// when the computation read a sender that changes without reporting it, ran
// into a loop or ran out of depth: those answers depend on the moment or on
// where the query started. A watch covers one computation; the computations
// nested in it are covered by their own watches, and whatever they saw
// counts for the enclosing one too.
class SignalAnswerWatch {
public:
    // A fresh record for the computation that starts now.
    SignalAnswerWatch();
    // Hands what this computation saw on to the enclosing one.
    ~SignalAnswerWatch();
    SignalAnswerWatch(const SignalAnswerWatch&) = delete;
    SignalAnswerWatch& operator=(const SignalAnswerWatch&) = delete;

    // Nothing so far forbids keeping the answer.
    bool mayKeep() const;
    // The computation running now read something whose answer must not be
    // kept; outside every watch, nothing.
    static void forbidKeeping();

private:
    bool outerForbidden;
};

// The answer of a sender that computes on demand, kept for the rest of the
// pass in which it was computed. Asked again while the computation is still
// running (a loop), it answers off.
class SignalMemo {
public:
    SignalMemo() : pass(0), busy(false), value(false), keepable(false) {}

    // compute() is called at most once per pass.
    template <typename Compute>
    bool evaluate(Compute compute) {
        SignalPass current;
        if (!current.isWithinDepth()) {
            SignalAnswerWatch::forbidKeeping();
            return false;
        }
        if (pass == current.getId()) {
            if (busy || !keepable) SignalAnswerWatch::forbidKeeping();
            return busy ? false : value;
        }
        pass = current.getId();
        busy = true;
        {
            SignalAnswerWatch watch;
            value = compute();
            keepable = watch.mayKeep();
        }
        busy = false;
        return value;
    }

private:
    std::uint64_t pass;
    bool busy;
    bool value;
    // Whether value may outlive the pass (SignalAnswerWatch).
    bool keepable;
};

}  // namespace TWSignal
}  // namespace Project
