#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// Fills the placeholders "{0}", "{1}" ... of the rich text label on its own object with the
// entries of `replacements` once, when it starts, in index order; each step works on the text
// the one before left.
class ReplaceTextInRichText : public engine::Behaviour {
  ENGINE_COMPONENT(ReplaceTextInRichText)

 public:
  engine::Ref<engine::RichTextLabel> richTextLabel;
  std::vector<std::string> replacements;

  void Awake() override;
  void Start() override;
};

// `text` with every "{index}" replaced by the entry of that index, one index after the other.
std::string FillPlaceholders(std::string text, const std::vector<std::string>& replacements);
