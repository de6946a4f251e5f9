// The fight-power display: a word, the total, an effect, and a count-up for a gain.
#pragma once

#include "game/common/res_path.h"
#include "gameui/widgets/number_bar.h"

namespace tavo {

struct FightPowerOptions {
  bool show_frame = true;
  std::string word = ResPath::GetCommon("part_101");
  std::string digits = ResPath::GetCommon("num_20_");
  int zorder = 99;
};

// The word ends, and the total begins, just left of the view's position.
class FightPowerView : public BaseRender {
 public:
  void Create(const NodePtr& parent, Vec2 at, const FightPowerOptions& options = {});
  void Create(const Placeholder& spot, const FightPowerOptions& options = {});

  // An animated gain of more than 10 counts up for 4 s. Of the values that come meanwhile, the last is shown after.
  void SetNumber(int64_t value, bool animate = false);
  // Ends a count-up at the last value given.
  void StopAnimation();
  // The total being shown or counted up to.
  int64_t GetPowerValue() const { return power_value_; }

  void LoadTexturePower(const std::string& path) { fight_power_word_->loadTexture(path); }
  void SetBgVisible(bool visible) { frame_img_->setVisible(visible); }
  void SetEffectVisible(bool visible) { eff_->setVisible(visible); }
  const NumberBar& GetNumBar() const { return num_bar_; }
  const NumberBar& GetGainBar() const { return add_num_bar_; }
  const NodeRef<XImage>& GetUpArrow() const { return img_up_; }

 private:
  struct Pending {
    int64_t value;
    bool animate;
  };

  void ShowAddPower(int64_t old_value);
  void OnCountStep(int step, int64_t old_value);
  void PlaceGain();
  void ShowGain(bool shown);
  void ShowPending();

  NodeRef<XImage> fight_power_word_;
  NodeRef<XImage> frame_img_;
  NodeRef<XImage> img_up_;
  NodeRef<> eff_;
  NumberBar num_bar_;
  NumberBar add_num_bar_;
  int64_t power_value_ = 0;
  std::optional<Pending> new_num_;
  Handle timer_;
};

}  // namespace tavo
