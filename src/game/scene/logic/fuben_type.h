// The kinds of dungeon whose scenes have rules of their own, as the scene's logic tells them apart.
#pragma once

namespace tavo {

namespace FubenType {
enum : int {
  Main = 1,
  PersonalBoss = 2,
  Material = 3,
  Guild = 4,
  Strength = 5,
  Tafang = 6,
  CallBoss = 7,
  Hhjd = 100,
  Hhjd2 = 101,
  SixWorld = 102,
  JIYanFuben = 103,
  Babel = 105,
  LianYuFuben = 106,
};
}  // namespace FubenType

}  // namespace tavo
