#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/dialogs/on_screen_message.h"
#include "tests/foundation/pooling/pool_fixture.h"

namespace foundation_testing {

// A pooled message template whose text colour has alpha 0.8 and whose animation lasts 10 s, a
// container and the pool manager; frames of 10 ms of real time.
class MessageDisplayTest : public PoolTest {
 protected:
  MessageDisplayTest() {
    runtime.SetFrameStep(0.01);
    messageTemplate = Template("Message", [](engine::SceneObject& root) {
      root.AddComponent<engine::RichTextLabel>().color = {1.0f, 1.0f, 1.0f, 0.8f};
      root.AddComponent<engine::Animation>().clip = std::make_shared<engine::AnimationClip>("Float", 10.0f);
      root.AddComponent<OnScreenMessage>();
    });
    CreatePool(messageTemplate);
    container = engine::CreateObject("Container").AddComponent<engine::RectTransform>();
  }

  // The texts shown in the container, in the order they came.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    const engine::Transform& parent = container->transform();
    for (int i = 0; i < parent.childCount(); ++i) {
      const auto message = parent.GetChild(i).sceneObject().GetComponent<OnScreenMessage>();
      if (message && message->sceneObject().activeSelf()) texts.push_back(message->messageTextField->text);
    }
    return texts;
  }

  engine::Color ShownColor(int index) const {
    return container->transform().GetChild(index).sceneObject().GetComponent<engine::RichTextLabel>()->color;
  }

  engine::Ref<engine::SceneObject> messageTemplate;
  engine::Ref<engine::RectTransform> container;
};

}  // namespace foundation_testing
