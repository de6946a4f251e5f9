// What the figures in the world and those in windows share: their actions and their layers.
#pragma once

namespace tavo {

// As they are spelt in the names of animations.
namespace SceneObjState {
inline constexpr char Stand[] = "stand";
inline constexpr char Move[] = "move";
inline constexpr char Run[] = "run";
inline constexpr char Atk[] = "atk";  // Its variants add 1 or 2.
inline constexpr char Dead[] = "dead";
inline constexpr char Wait[] = "wait";
}  // namespace SceneObjState

// The z-order and tag of each part of a figure. Those from 40 to 60 take its tint.
namespace InnerLayerType {
enum : int {
  Shadow = 10,
  Select = 15,
  BiaocheCircle = 20,
  BuffEffectDown = 25,
  ZhenQi = 30,
  PhantomDown = 42,
  ChibangDown = 44,
  WuqiDown = 46,
  Main = 50,
  DouLi = 53,
  WuqiUp = 54,
  HandUp = 56,
  ChibangUp = 58,
  PhantomUp = 60,
  ZsPetUp = 65,
  BuffEffectUp = 70,
  HuTiBuff = 75,
  AttackEffect = 80,
  UpLevel = 85,
  ExcavateBoss = 90,
  Buff = 100,  // And the numbers after it, one for each buff.
  HpBoard = 200,
  Name = 210,
  Title = 220,
  TaskMark = 230,
  AutoEffect = 240,
  Talk = 250,
};
}  // namespace InnerLayerType

}  // namespace tavo
