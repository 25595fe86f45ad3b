#pragma once

#include "signal/trigger/DataTrigger.h"

namespace Project {
namespace TWObject {

// The triggers that hand text to the message manager when their input rises.
class MessageTrigger : public DataTrigger {
public:
    ~MessageTrigger() override;
};

}  // namespace TWObject
}  // namespace Project
