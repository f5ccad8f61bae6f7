#pragma once

namespace Drennic {

// Values the requests send as decimal numbers.
enum class eContactType { Friend = 0, Request = 1, Ignore = 2 };
enum class eMailList { Received = 0, Sent = 1, Both = 2 };
enum class eLeaderboardInterval { Total = 0, Month = 1, Week = 2, Today = 3 };
enum class eLeaderboardTimeScope { None, Month };

}  // namespace Drennic
