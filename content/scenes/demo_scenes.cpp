/*
 * Builds five demo screens on one shared frame. A template helper creates the backend manager, an
 * inactive canvas with the screen's component, and the login and menu panels; it returns the
 * screen and passes the menu back through a pointer. Each builder then adds what its screen needs
 * under the menu and activates the canvas last, so the screen wakes with its fields set. The
 * buttons call member functions of that same screen object.
 */
#include "content/scenes/demo_scenes.h"

#include "backend/drennic_manager.h"
#include "content/scenes/panel_animator.h"
#include "content/scenes/social_controls.h"
#include "content/scenes/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/accounts/demo/drennic_demo.h"
#include "game/accounts/demo/drennic_demo_match.h"
#include "game/accounts/demo/drennic_demo_messages.h"
#include "game/accounts/demo/drennic_demo_outside_site.h"

namespace content {
namespace {

using ContentType = engine::InputFieldControl::ContentType;

// The panel starts inactive and is not opened here. The screen receives the animators of both
// panels, one as the panel to open first and one as the menu.
engine::Animator& Panel(engine::SceneObject& canvas, std::string name) {
  engine::SceneObject& panel = ui::Child(canvas, std::move(name), false);
  auto& animator = panel.AddComponent<engine::Animator>();
  animator.SetController(PanelAnimatorController());
  return animator;
}

// The demo screen's canvas with its login panel (open first) and its menu panel; the screen's
// component is added while the canvas is inactive, so its fields are wired before it wakes.
template <class Screen>
Screen& DemoCanvas(engine::Scene& scene, const Deployment& deployment, engine::SceneObject*& menu) {
  // Made before the canvas, so that a backend manager exists by the time the screen is activated.
  scene.CreateObject("_DrennicManager").AddComponent<Drennic::DrennicManager>(deployment.backend);
  engine::SceneObject& canvas = scene.CreateObject("DemoCanvas");
  canvas.SetActive(false);
  canvas.AddComponent<engine::Canvas>();
  // The helper relies on the type having the three login members, initiallyOpen, panelMenu,
  // UserLogin and UserLogout; a new demo screen must provide them all, or this does not compile.
  auto& screen = canvas.AddComponent<Screen>();
  engine::Animator& login = Panel(canvas, "LoginPanel");
  screen.loginUsername = ui::Field(login.sceneObject(), "Username", ContentType::Name);
  screen.loginPassword = ui::Field(login.sceneObject(), "Password", ContentType::Password);
  screen.loginError = ui::Label(login.sceneObject(), "Error");
  ui::Button(login.sceneObject(), "LoginButton", screen, &Screen::UserLogin);
  engine::Animator& menuPanel = Panel(canvas, "MenuPanel");
  ui::Button(menuPanel.sceneObject(), "LogoutButton", screen, &Screen::UserLogout);
  // Only the login panel is named as the opening one; the menu waits as panelMenu.
  screen.initiallyOpen = login;
  screen.panelMenu = menuPanel;
  // The scene keeps the panel, so callers build under it through this pointer and never free it.
  menu = &menuPanel.sceneObject();
  return screen;
}

// Takes the screens' common base type. The component sits on the canvas object, so this switches
// on the whole canvas, while the two panels keep their own inactive state until they are opened.
// It must stay the last step of a builder, since anything wired later would miss the screen's
// waking.
void Activate(Drennic::DrennicDemoScene& screen) { screen.sceneObject().SetActive(true); }

}  // namespace

void BuildDemoScene(engine::Scene& scene, const Deployment& deployment) {
  // Null only until the helper returns; it sets the pointer on its single path, so the builder can
  // dereference it without a check.
  engine::SceneObject* menu = nullptr;
  auto& demo = DemoCanvas<Drennic::DrennicDemo>(scene, deployment, menu);
  // The id comes from the deployment, not from a field on the screen, so one build can post to
  // different boards.
  demo.leaderboardId = deployment.leaderboardId;
  // Registration and leaderboard get a parent object each, which lets both have a child called
  // "Error" without a clash.
  engine::SceneObject& registration = ui::Child(*menu, "Register");
  demo.registerUsername = ui::Field(registration, "Username", ContentType::Name);
  demo.registerPassword = ui::Field(registration, "Password", ContentType::Password);
  demo.registerError = ui::Label(registration, "Error");
  ui::Button(registration, "RegisterButton", demo, &Drennic::DrennicDemo::UserRegister);
  // Gets the same screen object, so it too has to run before the activation below.
  BuildSocialControls(*menu, demo);
  engine::SceneObject& leaderboard = ui::Child(*menu, "Leaderboard");
  demo.textLeaderboardScores = ui::Label(leaderboard, "Text");
  demo.leaderboardScore = ui::Field(leaderboard, "Score", ContentType::IntegerNumber);
  demo.leaderboardError = ui::Label(leaderboard, "Error");
  ui::Button(leaderboard, "LoadButton", demo, &Drennic::DrennicDemo::LeaderboardsScores);
  ui::Button(leaderboard, "PostButton", demo, &Drennic::DrennicDemo::LeaderboardsPost);
  Activate(demo);
}

void BuildDemoMatchScene(engine::Scene& scene, const Deployment& deployment) {
  engine::SceneObject* menu = nullptr;
  auto& screen = DemoCanvas<Drennic::DrennicDemoMatch>(scene, deployment, menu);
  using Screen = Drennic::DrennicDemoMatch;
  // Tournaments and matches both have an "Id" field, a "ListButton" and a "QuickButton". Only the
  // parent tells them apart, so look them up through their group and not by name alone.
  engine::SceneObject& tournaments = ui::Child(*menu, "Tournaments");
  screen.textTournament = ui::Label(tournaments, "Text");
  screen.errorTournament = ui::Label(tournaments, "Error");
  screen.tournamentId = ui::Field(tournaments, "Id", ContentType::IntegerNumber);
  ui::Button(tournaments, "ListButton", screen, &Screen::TournamentsList);
  ui::Button(tournaments, "MatchesButton", screen, &Screen::TournamentMatches);
  ui::Button(tournaments, "QuickButton", screen, &Screen::QuickTournament);
  engine::SceneObject& matches = ui::Child(*menu, "Matches");
  screen.textMatch = ui::Label(matches, "Text");
  screen.errorMatch = ui::Label(matches, "Error");
  screen.matchId = ui::Field(matches, "Id", ContentType::IntegerNumber);
  // Accepts decimals, unlike the id fields here and the leaderboard score, which take whole
  // numbers.
  screen.matchScore = ui::Field(matches, "Score", ContentType::DecimalNumber);
  ui::Button(matches, "ListButton", screen, &Screen::MatchList);
  ui::Button(matches, "LoadButton", screen, &Screen::MatchLoad);
  ui::Button(matches, "ScoreButton", screen, &Screen::MatchScore);
  ui::Button(matches, "QuickButton", screen, &Screen::QuickMatch);
  Activate(screen);
}

void BuildDemoMessagesScene(engine::Scene& scene, const Deployment& deployment) {
  engine::SceneObject* menu = nullptr;
  auto& screen = DemoCanvas<Drennic::DrennicDemoMessages>(scene, deployment, menu);
  using Screen = Drennic::DrennicDemoMessages;
  screen.textMessages = ui::Label(*menu, "Messages");
  // The container for the recipients; it starts empty, with only a rectangle.
  engine::SceneObject& recipients = ui::Child(*menu, "Recipients");
  recipients.AddComponent<engine::RectTransform>();
  screen.tfmRecipients = recipients;
  // The pattern for one recipient entry: a 300 by 40 rectangle with a button and a label. It lives
  // in the scene under the menu and is kept inactive, so the pattern itself does not show up as an
  // entry.
  engine::SceneObject& stamp = ui::Child(*menu, "RecipientTemplate", false);
  stamp.AddComponent<engine::RectTransform>().sizeDelta = {300.0f, 40.0f};
  stamp.AddComponent<engine::Button>();
  ui::Label(stamp, "Label");
  screen.prefabRecipient = stamp;
  // Sending in the open conversation needs only this text. A new message has its own set below: a
  // recipient's name, a text and an error label.
  screen.sendCurrentText = ui::Field(*menu, "CurrentText");
  ui::Button(*menu, "SendCurrentButton", screen, &Screen::MailSendCurrent);
  ui::Button(*menu, "ReloadButton", screen, &Screen::LoadConversationMessages);
  screen.sendTo = ui::Field(*menu, "SendTo", ContentType::Name);
  screen.sendText = ui::Field(*menu, "SendText");
  screen.sendError = ui::Label(*menu, "SendError");
  ui::Button(*menu, "SendNewButton", screen, &Screen::MailSendNew);
  Activate(screen);
}

void BuildDemoShopScene(engine::Scene& scene, const Deployment& deployment) {
  engine::SceneObject* menu = nullptr;
  // This screen adds nothing to the shared frame, so it can be activated at once; the pointer is
  // there because the helper needs somewhere to write the menu.
  Activate(DemoCanvas<Drennic::DrennicDemoShop>(scene, deployment, menu));
}

void BuildDemoOutsideSiteScene(engine::Scene& scene, const Deployment& deployment) {
  engine::SceneObject* menu = nullptr;
  auto& screen = DemoCanvas<Drennic::DrennicDemoOutsideSite>(scene, deployment, menu);
  // The one label beyond the shared frame, still set before the activation like every other screen
  // field.
  screen.textOutsideSiteUserId = ui::Label(*menu, "UserId");
  Activate(screen);
}

}  // namespace content
