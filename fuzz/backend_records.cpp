// Arbitrary text as the backend's replies and the records they carry: accounts, groups,
// leaderboards and their score lists, achievements, the server information, operation and
// list replies. Whatever the text, each reads to a record or to nothing, without a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "backend/json/backend_json_extensions.h"
#include "backend/records/drennic_demo_user.h"
#include "backend/records/drennic_server_info.h"
#include "backend/records/user.h"
#include "backend/records/user_group.h"
#include "backend/social/achievement.h"
#include "backend/social/leaderboard.h"
#include "backend/transport/backend_reply.h"
#include "engine/text/culture.h"
#include "engine/text/number_parse.h"
#include "fuzz/fuzz_input.h"

namespace {

// A score list as the leaderboard reads one: each entry's board, rank, value and the account
// nested in it as JSON text.
void ReadScores(std::string_view text) {
  for (const Drennic::JsonTable& entry : Drennic::ReadListReply(text, "").results) {
    if (const Drennic::JsonValue* rank = Drennic::FindValue(entry, "Rank")) (void)Drennic::Int32Of(*rank);
    if (const Drennic::JsonValue* score = Drennic::FindValue(entry, "Score")) {
      (void)engine::TryParseDouble(Drennic::TextOf(*score), engine::Culture::Invariant());
    }
    if (const Drennic::JsonValue* user = Drennic::FindValue(entry, "User")) {
      (void)Drennic::User(std::string_view(Drennic::TextOf(*user))).IdText();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::TextOf(data, size);

  const Drennic::OperationReply reply = Drennic::ReadOperationReply(text, "");
  if (reply.success && !reply.error.empty()) __builtin_trap();
  if (const auto account = Drennic::AccountIn(reply)) (void)Drennic::DrennicDemoUser(*account).coins();
  (void)Drennic::ResultsIn(text, "");
  ReadScores(text);

  Drennic::User user(text);
  (void)user.StateAt(engine::DateTime(2024, 1, 1), 60, 30);
  (void)Drennic::DrennicDemoUser(text).coins();
  (void)Drennic::UserGroup(text);
  Drennic::Leaderboard board;
  board.FromJson(text);
  Drennic::Achievement achievement;
  achievement.FromJson(text);
  (void)achievement.percentCompleted();
  if (const auto table = Drennic::hashtableFromJson(text)) (void)Drennic::DrennicServerInfo(*table).ToString();
  (void)Drennic::arrayListFromJson(text);
  return 0;
}
