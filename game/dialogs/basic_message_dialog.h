#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/member_table.h"

// Shows one fixed informational message, titled with the localized "attention".
class BasicMessageDialog : public engine::Behaviour {
  ENGINE_COMPONENT(BasicMessageDialog)

 public:
  std::string messageText;
  std::int32_t fontSize = 42;

  void ShowMessage();

 private:
  static void RegisterMembers(engine::MemberTable& table);
};
