/*
 * Steps a gradient position frame by frame and writes its colour to the label.
 */
#include "foundation/ui/fade_cycle_rich_text.h"

#include "engine/core/time.h"

engine::Routine FadeCycleRichText::Cycle() {
  co_await engine::Seconds(startDelay);
  float clock = 0.0f;
  while (clock < 2.0f * cycleTime) {
    if (richTextLabel) richTextLabel->color = colorCycle.Evaluate(clock / cycleTime);
    // Wraps after painting, so the gradient's end is shown before the restart.
    if (clock >= cycleTime) clock = 0.0f;
    co_await engine::NextFrame();
    clock += engine::Time::deltaTime();
  }
}
