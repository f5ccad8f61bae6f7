/*
 * Turns one scene object into a social panel. The root gets a canvas and a SocialManager first,
 * because the login controls, the shared controls, the registration form and the leaderboard are
 * then built as children that write their labels, fields and objects into that one manager.
 * Buttons bind to methods of the same manager.
 */
#include "content/scenes/social_panel.h"

#include "content/scenes/social_controls.h"
#include "content/scenes/ui_kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/accounts/persistant_values.h"
#include "game/accounts/social_manager.h"

namespace content {
namespace {

using ContentType = engine::InputFieldControl::ContentType;

// The manager gets the form's own object as well as its controls, so it can handle the form as a
// whole. Both password fields use the Password content type, and the form has a single error label
// for all four inputs.
void BuildRegisterForm(engine::SceneObject& panel, SocialManager& manager) {
  manager.registerPanel = panel;
  manager.registerUsername = ui::Field(panel, "Username", ContentType::Name);
  manager.registerPassword = ui::Field(panel, "Password", ContentType::Password);
  manager.confirmPassword = ui::Field(panel, "ConfirmPassword", ContentType::Password);
  manager.registerEmail = ui::Field(panel, "Email", ContentType::EmailAddress);
  manager.registerError = ui::Label(panel, "Error");
  ui::Button(panel, "RegisterButton", manager, &SocialManager::UserRegister);
}

// The row template stays inactive under the panel; its copies are shown.
void BuildLeaderboard(engine::SceneObject& panel, SocialManager& manager) {
  // Rows starts without children. The template below is its sibling, so the container never holds
  // the template itself.
  engine::SceneObject& rows = ui::Child(panel, "Rows");
  rows.AddComponent<engine::RectTransform>();
  manager.LeaderboardEntryContainer = rows;
  // The false argument deactivates the object before its labels are added. The labels stay active
  // themselves, so only the row's own flag hides them.
  engine::SceneObject& stamp = ui::Child(panel, "RowTemplate", false);
  ui::Label(stamp, "Rank");
  ui::Label(stamp, "User");
  ui::Label(stamp, "score");
  manager.LeaderboardEntryStamp = stamp;
  ui::Button(panel, "LoadButton", manager, &SocialManager::LeaderboardsScores);
  ui::Button(panel, "PostButton", manager, &SocialManager::LeaderboardsPost);
}

}  // namespace

void BuildSocialPanel(engine::SceneObject& root, const std::string& leaderboardId) {
  root.AddComponent<engine::Canvas>();
  auto& manager = root.AddComponent<SocialManager>();
  manager.leaderboardId = leaderboardId;
  manager.LoginUsername = ui::Field(root, "LoginUsername", ContentType::Name);
  manager.LoginPassword = ui::Field(root, "LoginPassword", ContentType::Password);
  manager.LoginStatusText = ui::Label(root, "LoginStatus");
  // SocialManager is the Panel type here, so renaming one of its fields or methods that the
  // template names breaks this call.
  BuildSocialControls(root, manager);
  BuildRegisterForm(ui::Child(root, "Register"), manager);
  BuildLeaderboard(ui::Child(root, "Leaderboard"), manager);
  root.AddComponent<PersistantValues>();
}

}  // namespace content
