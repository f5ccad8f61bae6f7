/*
 * Enrols the probe in the current FxModule's list when enabled and withdraws it when disabled.
 */
#include "engine/fx/reflection_probe.h"

#include "engine/fx/fx_module.h"

namespace engine {

void ReflectionProbe::OnEnable() { FxModule::Current().reflectionProbes.Add(*this); }

void ReflectionProbe::OnDisable() { FxModule::Current().reflectionProbes.Remove(*this); }

}  // namespace engine
