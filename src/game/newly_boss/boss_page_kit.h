// What the pages of the boss hall share: the boss on its stand, the numbers of floors written in Chinese numerals,
// the requirement and cost lines of a boss scene, and the free time left in a timed scene.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/award.h"
#include "game/common/common_data_manager.h"
#include "gameui/ui_nodes.h"
#include "gameui/widgets/model_animate.h"

namespace tavo::BossPage {

// The selected boss as an animated model, facing down, standing, over the lists.
void MakeModel(std::optional<ModelAnimate>& model, const Placeholder& spot);
// The monster's model at the spot moved by the row's offset; nothing for a monster without one.
void ShowModel(ModelAnimate& model, const Placeholder& spot, int monster_id, int show_x, int show_y,
               std::optional<float> scale = {});

// The pictures of a number from 1 to 99 as it is spoken, ten being the set's "0", then the set's trailing word:
// 12 is ten and two, 20 two and ten. 0 gives the trailing word alone.
std::vector<std::string> NumeralPaths(int number, const CommonDataManager::DigitImages& digits);

// A count of a cost: the count, or its whole ten thousands and "万" from 10000 on.
std::string CountText(int64_t count);
// "挑战需求：" the circle, else the level, green when the role has it; empty without either.
std::string RequirementText(int circle, int level);
bool MeetsRequirement(int circle, int level);
// The seconds of free stay that the role has left in the scene, by the scene time of the row's kind; 0 when the
// record is of another scene.
double FreeSeconds(int cal_time_type, int scene_id);
// The free time as a green clock: "00:12:30（免费）".
std::string FreeText(double seconds);

// A choice among the lines (copies) of a boss scene that CLIENT_GAME_GLOBAL_CFG's boss_line_cfg lists: "1线(3人)"
// and so on, with the first line that has room chosen. Hidden, with nothing chosen, for a scene without lines.
struct BossLine {
  int number = 0;  // from 1
  int scene_id = 0;
  int count = 0;
};
class LineChoice {
 public:
  LineChoice();
  ~LineChoice();
  LineChoice(const LineChoice&) = delete;
  LineChoice& operator=(const LineChoice&) = delete;

  static constexpr int kRoomy = 8;  // a line with fewer players has room

  // The list at `spot`, its entries in the layout of `item`; `on_select` hears every choice, the player's or a
  // rebuild's.
  void Create(const Placeholder& spot, const Placeholder& item, std::function<void()> on_select);
  bool IsCreated() const;
  // The lines of the scene, with the first that has room chosen; hidden when `shown` is false.
  void Rebuild(int scene_id, bool shown = true);
  // The chosen line's scene; nothing while the choice is hidden.
  std::optional<int> SelectedScene() const;
  static std::vector<BossLine> LinesOf(int scene_id);
  // The position of the first line with room; 0 when every line is full.
  static int FirstRoomy(const std::vector<BossLine>& lines);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tavo::BossPage
