/*
 * Takes messages from a queue to the screen through pooled copies of a template. ShowHeadOfQueue
 * removes one entry and hands it to ShowPooledMessage, while WithTemplateAlpha prepares colours
 * for callers that enqueue.
 */
#include "foundation/messages/message_queue.h"

#include "engine/ui/text.h"
#include "foundation/pooling/pool_manager.h"
#include "game/dialogs/on_screen_message.h"

namespace KORVEX::Messages {

engine::Color WithTemplateAlpha(engine::Color color, const engine::Ref<engine::SceneObject>& messageTemplate) {
  if (!messageTemplate) return color;
  const engine::Ref<engine::RichTextLabel> field = messageTemplate->GetComponent<engine::RichTextLabel>();
  if (field) color.a = field->color.a;
  return color;
}

bool ShowPooledMessage(const engine::Ref<engine::SceneObject>& messageTemplate, engine::Transform& container,
                       const std::string& text, const engine::Color* color) {
  const engine::Ref<engine::SceneObject> shown = ObjectPooling::PoolManager::GetGameObjectFromPool(messageTemplate);
  if (!shown) return false;
  shown->transform().SetParent(container);
  // The pooled object may arrive active; switching it off first makes the activation below a real
  // change, made once text and colour are in place.
  shown->SetActive(false);
  // An object without this component is still shown, with its text left as it was.
  if (const engine::Ref<OnScreenMessage> message = shown->GetComponent<OnScreenMessage>()) {
    if (color && message->messageTextField) message->messageTextField->color = *color;
    message->SetMessage(text);
  }
  shown->SetActive(true);
  return true;
}

void ShowHeadOfQueue(std::vector<MessageInstance>& queue, const engine::Ref<engine::SceneObject>& messageTemplate,
                     engine::Transform& container) {
  if (queue.empty()) return;
  // A copy, because the erase below would leave a reference to the front pointing at another entry
  // or at none.
  const MessageInstance head = queue.front();
  queue.erase(queue.begin());
  ShowPooledMessage(messageTemplate, container, head.message, &head.color);
}

}  // namespace KORVEX::Messages
