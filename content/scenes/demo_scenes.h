#pragma once

#include "content/scenes/deployment.h"
#include "engine/core/scene.h"

namespace content {

// The backend client's demo screens, each a scene of its own with its own backend manager (the
// one kept from an earlier scene serves instead when there is one): the operations, the
// tournaments and matches, the mail conversations, the shop and the outside-site login.
void BuildDemoScene(engine::Scene& scene, const Deployment& deployment);
void BuildDemoMatchScene(engine::Scene& scene, const Deployment& deployment);
void BuildDemoMessagesScene(engine::Scene& scene, const Deployment& deployment);
void BuildDemoShopScene(engine::Scene& scene, const Deployment& deployment);
void BuildDemoOutsideSiteScene(engine::Scene& scene, const Deployment& deployment);

}  // namespace content
