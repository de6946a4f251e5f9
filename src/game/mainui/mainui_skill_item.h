// The cells of the skill wheel: eight that each show one skill-bar button (a skill, an item or the empty picture)
// with its cool-down, count and effects, and the large attack cell, which shows only light and touch effects.
#pragma once

#include <optional>

#include "base/handle.h"
#include "game/common/common_consts.h"
#include "game/common/skill_bar_entry.h"
#include "game/mainui/mainui_multi_layout.h"

namespace tavo {

class AnimateSprite;
class RadialProgress;

class MainuiSkillItem {
 public:
  static constexpr Size SIZE = {80, 80};
  // Two taps on an empty cell within this many seconds open the skill selection.
  static constexpr double DOUBLE_TAP_SECONDS = 0.5;

  // `index` is the skill-bar button, 1 to 8.
  MainuiSkillItem(const MainuiMultiLayout& parent, int index, float angle);
  MainuiSkillItem(const MainuiSkillItem&) = delete;
  MainuiSkillItem& operator=(const MainuiSkillItem&) = delete;

  const MainuiMultiLayout& GetMtView() const { return mt_view_; }
  int GetIndex() const { return index_; }
  float GetAngle() const { return angle_; }
  void SetAngle(float angle) { angle_ = angle; }
  const std::optional<SkillBarEntry>& GetData() const { return data_; }
  bool HoldsSkill() const { return data_ && !data_->IsItem(); }
  bool HoldsItem() const { return data_ && data_->IsItem(); }

  void SetData(std::optional<SkillBarEntry> data);
  // Refreshes the count and the picture when the cell holds that item.
  void FlushByItemId(int item_id);
  void OnClick();

  // An absolute time of the game clock; one that has passed ends the display.
  void SetCDTime(double end_time);
  void ClearCDTime();
  double GetCDEndTime() const { return cd_end_time_; }
  // The bar shows, or the main role may not attack yet.
  bool IsInCD() const;

  void SetGrey(bool grey);
  void SetCellGrey(bool grey);
  // An id of 0 or less hides it.
  void PlayIconEffect(int effect_id, std::optional<Vec2> at = {}, int loops = COMMON_CONSTS::MAX_LOOPS,
                      std::optional<float> scale = {});
  void RemoveIconEffect() { PlayIconEffect(0); }

 private:
  void ShowPicture(const std::string& path);
  void OnCDTime(double elapsed, double total);
  void CheckShowEff();
  void FlushUseSkillTip();
  bool IsSpecialSkillReady() const;

  MainuiMultiLayout mt_view_;
  int index_;
  float angle_;
  std::optional<SkillBarEntry> data_;
  double cd_end_time_ = 0;
  double last_click_time_ = 0;
  Handle cd_key_;
  NodeRef<XImage> img_skill_;
  NodeRef<XText> text_num_;
  std::shared_ptr<RadialProgress> cd_bar_;
  NodeRef<XText> cd_txt_;
  NodeRef<AnimateSprite> icon_effect_;
  NodeRef<AnimateSprite> special_effect_;
  NodeRef<XImage> img_tip_;
};

class MainuiSkillCommonItem {
 public:
  static constexpr Size SIZE = {300, 300};

  explicit MainuiSkillCommonItem(const MainuiMultiLayout& parent);
  MainuiSkillCommonItem(const MainuiSkillCommonItem&) = delete;
  MainuiSkillCommonItem& operator=(const MainuiSkillCommonItem&) = delete;

  const MainuiMultiLayout& GetMtView() const { return mt_view_; }
  void SetData(int skill_id) { data_ = skill_id; }
  int GetData() const { return data_; }
  void OnClick();
  // The attack cell shows no cool-down.
  static bool IsInCD() { return false; }
  static void SetCDTime(double /*end_time*/) {}

  void PlayUpEffect() { PlaySwipeEffect(1); }
  void PlayDownEffect() { PlaySwipeEffect(-1); }
  void PlayInsideEffect() { inside_effect_->setVisible(true); }
  void StopInsideEffect() { inside_effect_->setVisible(false); }
  void PlayExteriorEffect();

 private:
  void PlaySwipeEffect(float scale_y);

  MainuiMultiLayout mt_view_;
  int data_ = 0;
  double last_click_time_ = 0;
  NodeRef<XImage> up_effect_;
  NodeRef<XImage> inside_effect_;
};

}  // namespace tavo
