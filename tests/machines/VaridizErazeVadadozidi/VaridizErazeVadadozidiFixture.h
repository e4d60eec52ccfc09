#pragma once
#include <cstdint>

#include "machines/VaridizErazeVadadozidi/VaridizErazeVadadozidi.h"
#include "tests/support/MachineDriver.h"

// The machine as the tests steer it, with its session block in reach.
class TestVaridizErazeVadadozidi : public DrivenMachine<VaridizErazeVadadozidiSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using VaridizErazeVadadozidiSlotGameClass::CurrentSessionBlock;
};

using VaridizErazeVadadozidiTest = MachineTest;
