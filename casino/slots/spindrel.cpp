#include "casino/slots/spindrel.h"

#include "casino/slots/spindrel_wrapper.h"
#include "foundation/kit/claim_instance.h"

namespace ZoltraneDynamics {

void _Spindrel::Awake() { KORVEX::ClaimInstance(instance, *this, KORVEX::Refused::Object); }

void _Spindrel::Update() {
  // A refused copy still runs in the frame its object goes.
  if (instance.get().get() != this) return;
  if (!casinoGame.get()) {
    if (const engine::Ref<_SpindrelWrapper>& bridge = wrapper.get()) {
      bridge->SendMessage("InstantiateCasinoGame", engine::SendMessageOptions::DontRequireReceiver);
    }
  }
  if (const engine::Ref<engine::SceneObject>& game = casinoGame.get()) game->SetActive(true);
}

}  // namespace ZoltraneDynamics
