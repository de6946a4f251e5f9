// The skill wheel in the bottom-right corner: the large attack cell, and eight cells on an arc around it, one for each
// skill-bar button. Dragging a cell turns the arc, which comes to rest on a 36-degree step; tapping a cell uses what it
// holds; tapping the attack cell attacks, and swiping it up or down picks the next player or monster nearby.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>

#include "game/mainui/mainui_part.h"
#include "game/mainui/mainui_skill_item.h"

namespace tavo {

class SceneObj;
class Touch;
enum class SceneObjType;
struct BagNotice;

class MainuiSkillBar : public MainuiPart {
 public:
  static constexpr int CELL_COUNT = 8;
  static constexpr float ANGLE_INTERVAL = 36;
  static constexpr float MIN_ANGLE = -(CELL_COUNT - 2) * ANGLE_INTERVAL;
  static constexpr float MAX_ANGLE = 0;
  static constexpr float RADIUS = 160;
  static constexpr float BEGIN_ANGLE = 90;
  static constexpr Vec2 CENTER = {-82, 95};

  enum class SelectType { Friend, Enemy, Alive };

  explicit MainuiSkillBar(MainuiView& view);
  ~MainuiSkillBar() override;

  void SetVisible(bool visible) { mt_layout_skill_.setVisible(visible); }
  void RightMenuChange(bool show) override { SetVisible(show); }
  // "skill_cell" and a digit: the attack cell for 0, else that cell.
  UiNodeAnswer OnGetUiNode(std::string_view name) override;

  // True when an attack was queued or an area skill armed. It reads nothing of the wheel.
  static bool OnUseSkill(int skill_id);

  // Where a cell stands at that shown angle, relative to the corner.
  static Vec2 CalcPosByAngle(float angle);
  // The step that a wheel let go at that angle comes to rest on.
  static float GetSnapAngle(float angle);
  float GetAngle() const { return angle_; }
  MainuiSkillItem& GetCell(int index) { return *cell_list_[index - 1]; }
  MainuiSkillCommonItem& GetCommonCell() { return *common_cell_; }
  // The next nearby object of that type that passes the filter; after the last one, the nearest again.
  SceneObj* SelectObj(SceneObjType type, SelectType select_type);

 private:
  struct TouchState {
    std::optional<int> touch_id;
    Vec2 touch_began_point;
    Vec2 began_pos;
    float began_angle = 0;
    bool is_touch_moved = false;
  };

  void UpdatePos();
  void AutoNormalSkillAngle();
  void Update();
  void OnTouchSkillCell(MainuiSkillItem& cell, TouchPhase phase, const Touch& touch);
  void OnTouchCommonCell(TouchPhase phase, const Touch& touch);
  void OnClickSkillCell(MainuiSkillItem& cell);
  void OnClickCommonCell();
  void OnClickCommonUp();
  void OnClickCommonDown();
  static void DoCommonAttack(SceneObj& target);
  void FlushSkillCd();
  void OnSkillBarChange();
  void OnAreaSkillIdChange();
  void OnUseItemSuc(int item_id, int result);
  void OnItemChange(const BagNotice& notice);
  void BindBag();

  MainuiMultiLayout mt_layout_skill_;
  std::unique_ptr<MainuiSkillCommonItem> common_cell_;
  std::array<std::unique_ptr<MainuiSkillItem>, CELL_COUNT> cell_list_;
  float angle_ = 0;
  std::optional<float> normal_angle_;
  Handle snap_runner_;
  TouchState touch_;
  std::map<SceneObjType, std::set<ObjId>> select_obj_group_list_;
};

}  // namespace tavo
