/*
 * Builds the news, custom data, friends, achievements and mail sections in that order, storing
 * their labels and input fields in the panel and tying their buttons to the panel's methods. The
 * panel needs no base class: a type with these field and method names fits, and a missing one
 * stops compilation where the template is used.
 */
#pragma once

#include "content/scenes/ui_kit.h"
#include "engine/core/scene_object.h"

namespace content {

// The controls of the shared social operations (news, custom data, friends, achievements,
// mail) under `root`, wired into a panel that has their fields and operations: the social
// panel and the backend's demo screen.
template <class Panel>
void BuildSocialControls(engine::SceneObject& root, Panel& panel) {
  using ContentType = engine::InputFieldControl::ContentType;
  // A section is its own child object, so repeated names such as "Text", "Error" and "LoadButton"
  // are told apart by their parent. News takes no input and has no error label, unlike the four
  // sections below.
  engine::SceneObject& news = ui::Child(root, "News");
  panel.textNews = ui::Label(news, "Text");
  ui::Button(news, "LoadButton", panel, &Panel::NewsLoad);

  engine::SceneObject& custom = ui::Child(root, "CustomData");
  panel.textCustom = ui::Label(custom, "Text");
  panel.customKey = ui::Field(custom, "Key");
  panel.customValue = ui::Field(custom, "Value");
  panel.customError = ui::Label(custom, "Error");
  ui::Button(custom, "LoadButton", panel, &Panel::CustomDataLoad);
  ui::Button(custom, "PostButton", panel, &Panel::CustomDataPost);

  engine::SceneObject& friends = ui::Child(root, "Friends");
  panel.textContacts = ui::Label(friends, "Text");
  panel.contactUsername = ui::Field(friends, "Username", ContentType::Name);
  panel.contactError = ui::Label(friends, "Error");
  ui::Button(friends, "LoadButton", panel, &Panel::UserFriends);
  ui::Button(friends, "AddButton", panel, &Panel::UserFriendsAdd);
  ui::Button(friends, "RemoveButton", panel, &Panel::UserFriendsRemove);

  engine::SceneObject& achievements = ui::Child(root, "Achievements");
  panel.textAchievements = ui::Label(achievements, "Text");
  panel.achievementId = ui::Field(achievements, "Id");
  // Passed explicitly because ui::Field falls back to the Standard content type, which the id
  // field above relies on.
  panel.achievementProgress = ui::Field(achievements, "Progress", ContentType::IntegerNumber);
  panel.achievementError = ui::Label(achievements, "Error");
  ui::Button(achievements, "LoadButton", panel, &Panel::AchievementsLoad);
  ui::Button(achievements, "PostButton", panel, &Panel::AchievementsPost);

  engine::SceneObject& mail = ui::Child(root, "Mail");
  panel.textMail = ui::Label(mail, "Text");
  panel.mailRecipient = ui::Field(mail, "Recipient");
  panel.mailSubject = ui::Field(mail, "Subject");
  panel.mailMessage = ui::Field(mail, "Message");
  panel.mailError = ui::Label(mail, "Error");
  ui::Button(mail, "LoadButton", panel, &Panel::MessagesLoad);
  // The section is named "Mail" but the methods bound are Messages*, so a panel type must use
  // those names.
  ui::Button(mail, "SendButton", panel, &Panel::MessagesPost);
}

}  // namespace content
