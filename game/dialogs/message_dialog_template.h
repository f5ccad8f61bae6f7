#pragma once

#include "engine/core/scene_object.h"

// Fills a dialog template's root: a canvas with a MessageDialog, its hidden body with the four
// icons, title and message texts, the OK controls, the yes/no controls and the hint toggle. Each
// button answers (yes and no) and closes the dialog.
void BuildMessageDialogTemplate(engine::SceneObject& root);
