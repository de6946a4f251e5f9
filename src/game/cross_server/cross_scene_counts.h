// What is left to fight in the cross boss scenes, as the server reports it for each kind of scene: the fire vision
// (scene 158), the dragon soul (159), the beast palace (160) and the rebirth hell (161 to 166). Nothing is known until
// the first report.
#pragma once

#include <optional>

#include "base/singleton.h"

namespace tavo {

// The kinds that SCCrossBossSceneCount names.
enum class CrossSceneKind : int { FireVision = 1, DragonSoul = 2, BeastPalace = 3, RebirthHell = 4 };

struct SceneFightsLeft {
  int num = 0;
};
struct RebirthHellFightsLeft {
  int number = 0;
};

class FireVisionData : public Singleton<FireVisionData> {
 public:
  const std::optional<SceneFightsLeft>& GetData() const { return data_; }
  void SetData(int num) { data_ = SceneFightsLeft{num}; }

 private:
  std::optional<SceneFightsLeft> data_;
};

class DragonSoulData : public Singleton<DragonSoulData> {
 public:
  const std::optional<SceneFightsLeft>& GetData() const { return data_; }
  void SetData(int num) { data_ = SceneFightsLeft{num}; }

 private:
  std::optional<SceneFightsLeft> data_;
};

class BeastPalaceData : public Singleton<BeastPalaceData> {
 public:
  // 3, as where nothing limits the fights, until the server says.
  int GetNumber() const { return number_.value_or(3); }
  void SetNumber(int number) { number_ = number; }

 private:
  std::optional<int> number_;
};

class RebirthHellData : public Singleton<RebirthHellData> {
 public:
  const std::optional<RebirthHellFightsLeft>& GetData() const { return data_; }
  void SetData(int number) { data_ = RebirthHellFightsLeft{number}; }

 private:
  std::optional<RebirthHellFightsLeft> data_;
};

}  // namespace tavo
