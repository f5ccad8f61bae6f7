#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace KORVEX::Actors {

// A world-space meter's fade-out on game time: the canvas shows, its group's alpha follows the
// curve over the duration, then the canvas hides. Either may be absent.
engine::Routine FadeMeterOut(engine::Ref<engine::Canvas> canvas, engine::Ref<engine::CanvasGroup> group,
                             engine::AnimationCurve curve, float duration);

}  // namespace KORVEX::Actors
