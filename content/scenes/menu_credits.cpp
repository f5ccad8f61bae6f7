/*
 * Fills the main menu with a balance label and an insert-credits button, whose AddCredits
 * component receives the clicks and holds both hint objects.
 */
#include "content/scenes/menu_credits.h"

#include "content/scenes/ui_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hud/add_credits.h"
#include "game/hud/player_currency_display.h"

namespace content {

void BuildMenuCredits(engine::SceneObject& menu) {
  engine::SceneObject& balance = ui::Child(menu, "BalanceLabel");
  balance.AddComponent<engine::Text>();
  balance.AddComponent<PlayerCurrencyDisplay>();

  engine::SceneObject& insert = ui::Child(menu, "InsertCreditsButton");
  auto& button = insert.AddComponent<engine::Button>();
  ui::Label(insert, "Label");
  auto& credits = insert.AddComponent<AddCredits>();
  // The hints hang under the menu, not the button, and AddCredits takes their scene objects rather
  // than their text components.
  credits.addMoneyText = ui::Label(menu, "AddMoneyHint", "Insert credits to play").sceneObject();
  credits.selectGameText = ui::Label(menu, "SelectGameHint", "Choose a game").sceneObject();
  button.onClick.Bind(credits, &AddCredits::InsertCredits);
}

}  // namespace content
