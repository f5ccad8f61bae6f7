/*
 * Activates the device's displays at start unless useMultipleDisplays is off; a direct call to
 * InitializeMultiDisplay ignores that flag.
 */
#include "casino/slots/multi_display.h"

#include "engine/fx/display.h"

void ActivateDisplays() {
  const auto displays = engine::Display::displays();
  if (displays.size() > 1) displays[1].Activate();
  displays[0].Activate();
}

void MultiDisplay::Start() {
  if (useMultipleDisplays) InitializeMultiDisplay();
}
