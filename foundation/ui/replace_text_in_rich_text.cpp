/*
 * Substitutes numbered placeholders in a label's text when the component starts.
 */
#include "foundation/ui/replace_text_in_rich_text.h"

std::string FillPlaceholders(std::string text, const std::vector<std::string>& replacements) {
  for (std::size_t index = 0; index < replacements.size(); ++index) {
    const std::string placeholder = "{" + std::to_string(index) + "}";
    const std::string& entry = replacements[index];
    // Resumes after the inserted entry, so an entry 0 of "a{0}" is not expanded again and the loop
    // ends. An entry 0 holding "{1}" is still filled by the next index.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + entry.size())) {
      text.replace(at, placeholder.size(), entry);
    }
  }
  return text;
}

void ReplaceTextInRichText::Awake() { richTextLabel = GetComponent<engine::RichTextLabel>(); }

void ReplaceTextInRichText::Start() {
  if (richTextLabel) richTextLabel->text = FillPlaceholders(richTextLabel->text, replacements);
}
