// The user-file and inventory requests: they go out whether or not the server information has
// arrived.
#include <utility>

#include "backend/operations/record_requests.h"
#include "backend/records/inventory.h"
#include "backend/records/user_file.h"
#include "engine/core/routine.h"
#include "engine/net/http_client.h"

namespace Drennic {
namespace {

// The file and callback are taken by value, so the coroutine frame owns both across its
// suspensions; references could dangle once Download has returned.
engine::Routine FetchFile(std::shared_ptr<UserFile> file, UserFile::BytesCallback callback) {
  const engine::HttpRequest request = engine::HttpClient::Current().Get(file->url);
  while (!request.isDone()) co_await engine::NextFrame();
  // Stays empty when the request reports an error, so the callback receives the same value for a
  // failed download as for an empty file.
  std::vector<std::uint8_t> bytes;
  if (request.error().empty()) bytes.assign(request.bytes().begin(), request.bytes().end());
  if (callback) callback(bytes);
}

}  // namespace

void UserFile::Update(std::optional<std::vector<std::uint8_t>> contents, ResultCallback callback) {
  engine::WebForm form = KeptActionForm("save");
  form.AddField("Id", DecimalText(id_));
  form.AddField("Name", name);
  // No value leaves the "File" field out altogether, while a vector that is present but empty
  // still adds the field.
  if (contents) form.AddBinaryData("File", std::move(*contents));
  form.AddField("ShareType", DecimalText(static_cast<int>(sharing)));
  PostFilling(kUserFilesScript, std::move(form), SharedRecord(*this), std::move(callback));
}

void UserFile::Delete(ResultCallback callback) { Delete(id_, std::move(callback)); }

void UserFile::Delete(std::int64_t fileId, ResultCallback callback) {
  PostById(kUserFilesScript, "delete", fileId, std::move(callback));
}

void UserFile::View(ResultCallback callback) { SendById("view", id_, SharedRecord(*this), std::move(callback)); }

// With only an id there is no record to fill, so the target is null and the outcome reaches the
// caller through the callback alone.
void UserFile::View(std::int64_t idFile, ResultCallback callback) {
  SendById("view", idFile, nullptr, std::move(callback));
}

void UserFile::Like(ResultCallback callback) { SendById("like", id_, SharedRecord(*this), std::move(callback)); }

void UserFile::Like(std::int64_t idFile, ResultCallback callback) {
  SendById("like", idFile, nullptr, std::move(callback));
}

// Common path of View and Like, which differ only in the action name. The target is the calling
// record for the member forms and null for the static ones.
void UserFile::SendById(std::string_view action, std::int64_t fileId, std::shared_ptr<UserFile> target,
                        ResultCallback callback) {
  engine::WebForm form = KeptActionForm(action);
  form.AddField("Id", DecimalText(fileId));
  PostFilling(kUserFilesScript, std::move(form), std::move(target), std::move(callback));
}

void UserFile::LoadList(std::string userId, bool includeShared, std::int32_t pageNumber, std::int32_t countPerPage,
                        PagedListCallback<UserFile> callback, std::function<std::shared_ptr<UserFile>()> make) {
  engine::WebForm form = KeptActionForm("list");
  const std::shared_ptr<User> local = DrennicManager::localUser();
  // Must be worked out before userId is moved into the form below. The match is on text: if
  // IdText() gives "42", then "42" counts as the caller's own list and "042" does not. For another
  // account's list, or without an authenticated local user, "Shared" is not sent and includeShared
  // has no effect.
  const bool own = local && local->authenticated && local->IdText() == userId;
  form.AddField("Id", std::move(userId));
  if (own) form.AddField("Shared", includeShared ? "1" : "0");
  form.AddField("Limit", DecimalText(countPerPage));
  form.AddField("Page", DecimalText(pageNumber));
  PostList(kUserFilesScript, std::move(form), std::move(callback), std::move(make));
}

void UserFile::Download(BytesCallback callback) {
  DrennicManager& manager = KeptManager();
  // Without a URL the callback runs with no bytes before Download returns, and no routine is
  // started.
  if (url.empty()) {
    if (callback) callback({});
    return;
  }
  manager.StartRoutine(FetchFile(SharedRecord(*this), std::move(callback)));
}

void Inventory::Update(ResultCallback callback) {
  engine::WebForm form = KeptActionForm("save");
  form.AddField("Id", DecimalText(id_));
  form.AddField("Name", name);
  form.AddField("quantity", DecimalText(quantity));
  // A false result ends the save with nothing posted. The callback is handed over here and is
  // moved only afterwards, so it is still usable inside AddCustomData.
  if (!AddCustomData(form, customData, callback)) return;
  PostFilling(kInventoryScript, std::move(form), SharedRecord(*this), std::move(callback));
}

void Inventory::Delete(ResultCallback callback) { Delete(id_, std::move(callback)); }

void Inventory::Delete(std::int64_t itemId, ResultCallback callback) {
  PostById(kInventoryScript, "delete", itemId, std::move(callback));
}

void Inventory::LoadList(std::string userId, ItemsCallback<Inventory> callback,
                         std::function<std::shared_ptr<Inventory>()> make) {
  engine::WebForm form = KeptActionForm("list");
  form.AddField("Id", std::move(userId));
  // This list is not paged: the form has no limit or page, and the callback gets only items and an
  // error. The make function travels with the reply handler because the records are built when the
  // reply arrives.
  PostKeptForm(
      kInventoryScript, std::move(form),
      [callback = std::move(callback), make = std::move(make)](const std::string& text, const std::string& error) {
        const ResultList list = ReadResultList(text, error);
        if (callback) callback(RecordsOf<Inventory>(list.results, make), list.error);
      });
}

}  // namespace Drennic
