#pragma once

// The names are part of stored keys.
enum class FieldObjectType {
  Box,
  Chest,
  Dummy_3,
  Dummy_Axe3,
  Tree,
  TreeKing,
  Frankenstein,
  FrankensteinKing,
  Frog,
  FrogKing,
  Orc,
  OrcKing,
  Robot,
  RobotKing,
  Skeletion,
  SkeletionKing,
  Wolf,
  WolfKing,
};
