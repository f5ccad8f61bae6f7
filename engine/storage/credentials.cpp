/*
 * Forwards the static credential calls to one CredentialStore shared by the process, held in a
 * slot that supplies an in-memory store while none is open.
 */
#include "engine/storage/credentials.h"

#include "engine/storage/credential_store.h"
#include "engine/storage/storage_error.h"
#include "engine/storage/store_slot.h"

namespace engine {

namespace {
StoreSlot<CredentialStore>& Slot() { return StoreSlot<CredentialStore>::Instance(); }
}  // namespace

void Credentials::Open(const StorageSettings& settings) {
  try {
    // Only a refused key file is handled here; other storage errors reach the caller, with the
    // slot's earlier store still in place.
    Slot().Open(settings);
  } catch (const RefusedKeyFileError& error) {
    // Nothing is kept rather than kept under a key others may have read.
    Slot().Close();
    settings.warn(error.what());
  }
}
void Credentials::Close() { Slot().Close(); }

void Credentials::Store(std::string_view entry, std::string_view secret) { Slot().Get().Store(entry, secret); }
std::optional<std::string> Credentials::Read(std::string_view entry) { return Slot().Get().Read(entry); }
void Credentials::Delete(std::string_view entry) { Slot().Get().Delete(entry); }

}  // namespace engine
