/*
 * Builds a canvas whose three buttons share one purchase component: it sits on the buy button, and
 * the reload and close buttons call its methods.
 */
#include "content/templates/purchase_canvas.h"

#include "content/scenes/ui_kit.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/menus/purchase_credit_button.h"

namespace content {

void BuildPurchaseCanvas(engine::SceneObject& root) {
  root.AddComponent<engine::Canvas>().sortingOrder = 20;
  engine::SceneObject& buy = ui::Child(root, "BuyButton");
  buy.AddComponent<engine::Button>();
  ui::Label(buy, "Label", "Buy credits");
  auto& purchase = buy.AddComponent<SolvaneGames::PurchaseCreditNative>();
  purchase._detectClickEvent = true;
  // The gateway names the account by this parameter.
  purchase._urlParameters = {"account"};
  ui::Button(root, "ReloadButton", purchase, &SolvaneGames::PurchaseCreditNative::UpdateCredits);
  engine::Button& close = ui::Button(root, "CloseButton", purchase, &SolvaneGames::PurchaseCreditNative::CloseBrowser);
  // Holds a Ref instead of a plain reference, so a click after the canvas is gone does nothing.
  close.onClick.Bind([canvas = engine::Ref(root)] {
    if (canvas) engine::Destroy(canvas);
  });
}

}  // namespace content
