#pragma once

#include <string_view>

// The texts naming a creature's goal. Scene content and the species compare them too, so they
// stay plain texts; the hunting, eating and drinking families are told by their ending.
namespace creature_goals {

inline constexpr std::string_view kToWaypoint = "ToWaypoint";
inline constexpr std::string_view kToPath = "ToPath";
inline constexpr std::string_view kToRepose = "ToRepose";
inline constexpr std::string_view kRepose = "Repose";
inline constexpr std::string_view kToWater = "ToWater";
inline constexpr std::string_view kWater = "Water";
inline constexpr std::string_view kToFood = "ToFood";
inline constexpr std::string_view kFood = "Food";
inline constexpr std::string_view kToHunt = "ToHunt";
inline constexpr std::string_view kHunt = "Hunt";
inline constexpr std::string_view kBattle = "Battle";
inline constexpr std::string_view kContest = "Contest";
inline constexpr std::string_view kToFlee = "ToFlee";
inline constexpr std::string_view kToHerd = "ToHerd";
inline constexpr std::string_view kToTarget = "ToTarget";
inline constexpr std::string_view kToFriend = "ToFriend";
inline constexpr std::string_view kDead = "Dead";

inline bool Hunts(std::string_view goal) { return goal.ends_with(kHunt); }
inline bool Eats(std::string_view goal) { return goal.ends_with(kFood); }
inline bool Drinks(std::string_view goal) { return goal.ends_with(kWater); }
// Hunting or battling: what a friend joins and what an enemy search reacts to.
inline bool Fights(std::string_view goal) { return Hunts(goal) || goal == kBattle; }

}  // namespace creature_goals
