/*
 * Gives the collider tags one spelling that tagging code and contact tests can share. They are
 * plain character arrays, so compare them as text: == between two such arrays compares addresses,
 * not letters.
 */
#pragma once

/// The collider tags that contact tests compare.
namespace Vorn::Tags {

inline constexpr char Untagged[] = "Untagged";
inline constexpr char Respawn[] = "Respawn";
inline constexpr char Finish[] = "Finish";
inline constexpr char EditorOnly[] = "EditorOnly";
inline constexpr char MainCamera[] = "MainCamera";
inline constexpr char Player[] = "Player";
inline constexpr char GameController[] = "GameController";

inline constexpr char Vehicle[] = "Vehicle";
inline constexpr char Obstacle[] = "Obstacle";
inline constexpr char Pedestrian[] = "Pedestrian";
inline constexpr char Barrier[] = "Barrier";
inline constexpr char Train[] = "Train";

} // namespace Vorn::Tags
