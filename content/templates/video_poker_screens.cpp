/*
 * Builds the video poker's screens from code and registers each under its resource name. Small
 * helpers make the rectangles, texts, buttons and cards, and the builders nest them under a root
 * that carries the screen animator. The animator controllers are made once and shared. The
 * builders keep no references to what they create, so object names and nesting are what they leave
 * for finding the parts again. Screens with controls also pass through a wrapper that marks those
 * controls as activity.
 */
#include "content/templates/video_poker_screens.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/activity_controls.h"
#include "content/scenes/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"

namespace content {
namespace {

using content::ui::Child;

// States that code plays by name, and triggers that move to a state from any other.
std::shared_ptr<engine::AnimatorController> Controller(
    const std::vector<const char*>& states, const std::vector<std::pair<const char*, const char*>>& triggers) {
  // Each trigger entry adds its own parameter, so a trigger name should appear once in the list,
  // while several triggers may lead to one state. A target state must also be among the listed
  // states.
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer layer{"Base Layer", 1.0f, {}, "", {}};
  for (const char* name : states) {
    engine::AnimatorState state;
    state.name = name;
    layer.states.push_back(state);
  }
  for (const auto& [trigger, state] : triggers) {
    controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
    // Into the same state too, so a trigger set there is used up rather than left pending.
    engine::AnimatorTransition transition{state, {{engine::AnimatorConditionMode::If, trigger, 0.0f}}};
    transition.canTransitionToSelf = true;
    layer.anyStateTransitions.push_back(transition);
  }
  // The layer is moved in last, once its states and transitions are complete.
  controller->layers.push_back(std::move(layer));
  return controller;
}

// One controller for each kind of animated object. The button's has no triggers, so its states are
// reached only by being played by name.
struct Controllers {
  std::shared_ptr<engine::AnimatorController> screen =
      Controller({"Idle", "show", "hide", "Fade In", "Fade Out"}, {{"DoShow", "show"}, {"DoHide", "hide"}});
  std::shared_ptr<engine::AnimatorController> button = Controller({"Normal", "ToPressedTransition"}, {});
  // HideHold and DoCardFlip both lead to Flipped: a card that is no longer held is still face up.
  std::shared_ptr<engine::AnimatorController> card =
      Controller({"Face Down", "Flipped", "Held"},
                 {{"Reset", "Face Down"}, {"ShowHold", "Held"}, {"HideHold", "Flipped"}, {"DoCardFlip", "Flipped"}});
};

// The static is built on the first call and shared from then on, so changing a controller at run
// time would affect every object that uses it.
const Controllers& Animators() {
  static const Controllers controllers;
  return controllers;
}

// Makes a child with a RectTransform, the base of the elements below. An inactive child still gets
// its components and can be switched on later.
engine::SceneObject& Rect(engine::SceneObject& parent, std::string name, bool active = true) {
  engine::SceneObject& object = Child(parent, std::move(name), active);
  object.AddComponent<engine::RectTransform>();
  return object;
}

// The text is empty unless given, which suits labels that are filled in during play.
engine::Text& TextElement(engine::SceneObject& parent, std::string name, std::string text = {}) {
  auto& label = Rect(parent, std::move(name)).AddComponent<engine::Text>();
  label.text = std::move(text);
  return label;
}

void ScreenRoot(engine::SceneObject& root) {
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Animator>().SetController(Animators().screen);
}

// A pressable button with its pressed animation and, unless plain, the image dimmed while disabled.
engine::SceneObject& PokerButton(engine::SceneObject& parent, std::string name, bool withImage = true) {
  engine::SceneObject& object = Rect(parent, std::move(name));
  object.AddComponent<engine::Button>();
  object.AddComponent<engine::Animator>().SetController(Animators().button);
  if (withImage) Rect(object, "Yellow Button").AddComponent<engine::RawImage>().texture = "yellow_button";
  return object;
}

// Only the On image starts active, so the icon first shows sound as on; switching means activating
// one image and deactivating the other.
void SoundIcon(engine::SceneObject& parent) {
  engine::SceneObject& icon = Rect(parent, "Sound Icon");
  icon.AddComponent<engine::Button>();
  Rect(icon, "On").AddComponent<engine::RawImage>().texture = "sound_on";
  Rect(icon, "Off", false).AddComponent<engine::RawImage>().texture = "sound_off";
}

// Builds one card with all it may have to show: back, suit images in two sizes, rank text, hold
// mark and button. Suits and hold mark start inactive.
void Card(engine::SceneObject& cards, int number) {
  engine::SceneObject& card = Rect(cards, fmt::format("Card {}", number));
  card.AddComponent<engine::Animator>().SetController(Animators().card);
  engine::SceneObject& back = Rect(card, "Card Back");
  back.AddComponent<engine::RawImage>().texture = "card_back";
  // Lit while holds can be chosen.
  back.AddComponent<engine::Outline>().SetEnabled(false);
  // The suffix keeps names distinct between the sizes: Clubs becomes "ClubsSml" under "Suits
  // Small" and "ClubsLrg" under "Suits Large". Both use the same texture, "Clubs", and the two
  // groups give eight images.
  for (const auto& [group, suffix] : {std::pair{"Suits Small", "Sml"}, std::pair{"Suits Large", "Lrg"}}) {
    engine::SceneObject& suits = Rect(card, group);
    for (const char* suit : {"Clubs", "Spades", "Diamonds", "Hearts"}) {
      Rect(suits, std::string(suit) + suffix, false).AddComponent<engine::RawImage>().texture = suit;
    }
  }
  TextElement(card, "Card Text");
  Rect(card, "Hold", false).AddComponent<engine::Text>().text = "HELD";
  // Added last, after the card's images and texts, so it is the last of the card's children.
  Rect(card, "Button").AddComponent<engine::Button>();
}

void BuildBlackScreen(engine::SceneObject& root) {
  ScreenRoot(root);
  root.AddComponent<engine::RawImage>().color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
}

void BuildTitleScreen(engine::SceneObject& root) {
  ScreenRoot(root);
  TextElement(root, "Title", "JACKS OR BETTER");
  Rect(root, "play_button").AddComponent<engine::Button>();
  SoundIcon(root);
  TextElement(root, "debug_text", "debug");
}

// Lays out the table: win table and two buttons at the top, the betting row, the labels, the sound
// icon and the hand.
void BuildGameScreen(engine::SceneObject& root) {
  ScreenRoot(root);
  engine::SceneObject& top = Rect(root, "TopWindow");
  engine::SceneObject& hands = Rect(Rect(top, "Win Table"), "Hands");
  Rect(hands, "RowHighlight").AddComponent<engine::RawImage>().texture = "row_highlight";
  PokerButton(top, "Menu");
  PokerButton(top, "Add");
  engine::SceneObject& buttons = Rect(root, "UI Buttons");
  PokerButton(buttons, "Bet 1");
  PokerButton(buttons, "Bet Max");
  // Deal is the one button here without the yellow image; it has a text child instead.
  TextElement(PokerButton(buttons, "Deal", false), "Text", "DEAL");
  PokerButton(buttons, "Options");
  for (const char* label : {"Hand Text", "Player Bet", "Player Credits", "Win Text"}) TextElement(root, label);
  SoundIcon(root);
  engine::SceneObject& cards = Rect(root, "Player Cards");
  // Cards are numbered from 1, so the names run from "Card 1" to "Card 5"; code that counts from 0
  // must add 1.
  for (int number = 1; number <= 5; ++number) Card(cards, number);
}

void BuildOptionsScreen(engine::SceneObject& root) {
  ScreenRoot(root);
  TextElement(root, "Title", "OPTIONS");
  PokerButton(root, "Close Button");
}

// The bonus button holds both a countdown and a collect image, and both start active.
void BuildGetMoreScreen(engine::SceneObject& root) {
  ScreenRoot(root);
  engine::SceneObject& bonus = PokerButton(root, "bonus_button");
  Rect(bonus, "bonus_countdown_image").AddComponent<engine::RawImage>().texture = "bonus_countdown";
  Rect(bonus, "bonus_collect_image").AddComponent<engine::RawImage>().texture = "bonus_collect";
  TextElement(bonus, "bonus_time_text");
  PokerButton(root, "Close Button");
}

// The table's controls count as the player's activity for the rewards programme.
template <void (*Build)(engine::SceneObject&)>
void WithActivityControls(engine::SceneObject& root) {
  // The screen is built first, because its controls must exist before they can be marked.
  Build(root);
  CountControlsAsActivity(root);
}

}  // namespace

void RegisterVideoPokerScreens() {
  // Registered without the wrapper, as the black screen has no controls to count.
  engine::Resources::RegisterTemplate("ui_black_screen", &BuildBlackScreen);
  engine::Resources::RegisterTemplate("ui_title_screen", WithActivityControls<&BuildTitleScreen>);
  engine::Resources::RegisterTemplate("ui_game_screen", WithActivityControls<&BuildGameScreen>);
  engine::Resources::RegisterTemplate("ui_options_screen", WithActivityControls<&BuildOptionsScreen>);
  engine::Resources::RegisterTemplate("ui_getmore_screen", WithActivityControls<&BuildGetMoreScreen>);
}

}  // namespace content
