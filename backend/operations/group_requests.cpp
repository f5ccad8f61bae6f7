// The group requests: they go out whether or not the server information has arrived.
#include <utility>

#include "backend/operations/record_requests.h"
#include "backend/records/user_group.h"

namespace Drennic {
namespace {

// Ids of 1 or more as "IdUser" when there are any, else the non-empty names as "Username".
void AddMembers(engine::WebForm& form, const std::vector<std::int64_t>& ids, const std::vector<std::string>& names) {
  std::vector<std::int64_t> kept;
  for (const std::int64_t id : ids) {
    if (id >= 1) kept.push_back(id);
  }
  // Ids {5, 0} with names {"p1"} give "IdUser" = "5" and the names are left out; ids {0, -3} leave
  // nothing, so the names are used.
  if (!kept.empty()) {
    form.AddField("IdUser", JoinedIds(kept));
    return;
  }
  std::vector<std::string> named;
  for (const std::string& name : names) {
    if (!name.empty()) named.push_back(name);
  }
  // Added even when no name is left, so a call without usable members still carries an empty
  // "Username".
  form.AddField("Username", JoinedTexts(named));
}

}  // namespace

// Asks for groups by owner only. The two middle values of the paged callback are dropped, since
// this callback takes just the groups and the error.
void UserGroup::Load(std::int64_t idOwner, GroupsCallback callback) {
  LoadList(idOwner, {}, 0, {}, [callback = std::move(callback)](const auto& groups, auto, auto, const auto& error) {
    if (callback) callback(groups, error);
  });
}

// The owner id 0 makes LoadList send the name instead.
void UserGroup::Load(std::string usernameOwner, GroupsCallback callback) {
  LoadList(0, std::move(usernameOwner), 0, {},
           [callback = std::move(callback)](const auto& groups, auto, auto, const auto& error) {
             if (callback) callback(groups, error);
           });
}

// The same request filtered by member instead of owner; the owner goes out as an empty name.
void UserGroup::LoadMembership(std::int64_t idMember, GroupsCallback callback) {
  LoadList(0, {}, idMember, {}, [callback = std::move(callback)](const auto& groups, auto, auto, const auto& error) {
    if (callback) callback(groups, error);
  });
}

void UserGroup::LoadMembership(std::string usernameMember, GroupsCallback callback) {
  LoadList(0, {}, 0, std::move(usernameMember),
           [callback = std::move(callback)](const auto& groups, auto, auto, const auto& error) {
             if (callback) callback(groups, error);
           });
}

// The text and the two numbers are not sent: the request names neither an owner nor a member.
void UserGroup::Load(std::string, std::int32_t, std::int32_t, PagedListCallback<UserGroup> callback) {
  LoadList(0, {}, 0, {}, std::move(callback));
}

// The common path of the loads above. Owner and member are chosen separately, and for each an id
// of 1 or more wins over the name. One field of each pair is present in every request: owner id 7
// with no member sends "IdOwner" = "7" and an empty "UsernameMember".
void UserGroup::LoadList(std::int64_t idOwner, std::string usernameOwner, std::int64_t idMember,
                         std::string usernameMember, PagedListCallback<UserGroup> callback) {
  engine::WebForm form = KeptActionForm("list");
  if (idOwner >= 1) {
    form.AddField("IdOwner", DecimalText(idOwner));
  } else {
    form.AddField("UsernameOwner", std::move(usernameOwner));
  }
  if (idMember >= 1) {
    form.AddField("IdMember", DecimalText(idMember));
  } else {
    form.AddField("UsernameMember", std::move(usernameMember));
  }
  PostList<UserGroup>(kGroupsScript, std::move(form), std::move(callback),
                      [] { return std::make_shared<UserGroup>(); });
}

// Sends the group's name, custom data and members, chosen from the records held in `users`. The
// members go out either as ids or as names, never as both.
void UserGroup::Save(ResultCallback callback) {
  engine::WebForm form = KeptActionForm("save");
  form.AddField("Id", DecimalText(id));
  form.AddField("Name", name);
  // When the custom data cannot be added, nothing is posted. The callback is lent here and moved
  // only into the final post, so this step has to come first.
  if (!AddCustomData(form, customData, callback)) return;
  std::vector<std::int64_t> ids;
  std::vector<std::string> names;
  for (const User& member : users) {
    if (member.id >= 1) {
      ids.push_back(member.id);
    } else {
      names.push_back(member.userName);
    }
  }
  // Members without an id go only when no member has one.
  if (!ids.empty()) {
    form.AddField("IdUser", JoinedIds(ids));
  } else {
    form.AddField("Username", JoinedTexts(names));
  }
  PostFilling(kGroupsScript, std::move(form), SharedRecord(*this), std::move(callback));
}

void UserGroup::Delete(ResultCallback callback) { PostById(kGroupsScript, "delete", id, std::move(callback)); }

// The Join and Leave overloads differ only in the action word and in how the members are given;
// all of them end in SendMembers.
void UserGroup::Join(ResultCallback callback) { SendLocalUser("join", std::move(callback)); }
void UserGroup::Join(const std::vector<std::int64_t>& ids, ResultCallback callback) {
  SendMembers("join", ids, {}, std::move(callback));
}
void UserGroup::Join(const std::vector<std::string>& names, ResultCallback callback) {
  SendMembers("join", {}, names, std::move(callback));
}
// The two lists are alternatives, not a sum: the names count only when no id is 1 or more.
void UserGroup::Join(const std::vector<std::int64_t>& ids, const std::vector<std::string>& names,
                     ResultCallback callback) {
  SendMembers("join", ids, names, std::move(callback));
}
void UserGroup::Leave(ResultCallback callback) { SendLocalUser("leave", std::move(callback)); }
void UserGroup::Leave(const std::vector<std::int64_t>& ids, ResultCallback callback) {
  SendMembers("leave", ids, {}, std::move(callback));
}
void UserGroup::Leave(const std::vector<std::string>& names, ResultCallback callback) {
  SendMembers("leave", {}, names, std::move(callback));
}
void UserGroup::Leave(const std::vector<std::int64_t>& ids, const std::vector<std::string>& names,
                      ResultCallback callback) {
  SendMembers("leave", ids, names, std::move(callback));
}

// Joins or leaves as the signed-in user. Without one, nothing is posted and the callback, if set,
// gets false with kUserNotAuthenticated before this call returns.
void UserGroup::SendLocalUser(std::string_view action, ResultCallback callback) {
  // Called for its exception alone: without a manager the caller gets NotInitializedError rather
  // than a report that the user is not signed in.
  KeptManager();
  const std::shared_ptr<User> local = DrennicManager::localUser();
  if (!local || !local->authenticated) {
    if (callback) callback(false, std::string(kUserNotAuthenticated));
    return;
  }
  // The user's id must be 1 or more, since AddMembers drops smaller ones and would leave an empty
  // "Username".
  SendMembers(action, {local->id}, {}, std::move(callback));
}

void UserGroup::SendMembers(std::string_view action, const std::vector<std::int64_t>& ids,
                            const std::vector<std::string>& names, ResultCallback callback) {
  engine::WebForm form = KeptActionForm(action);
  // This is the group's own id; the members' ids travel in "IdUser".
  form.AddField("Id", DecimalText(id));
  AddMembers(form, ids, names);
  PostReported(kGroupsScript, std::move(form), std::move(callback));
}

}  // namespace Drennic
