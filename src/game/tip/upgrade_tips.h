// Two small windows of the tip controller: the celebration of a level-up with one effect, and the notice that a
// function needs a higher VIP level.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/frame_time.h"
#include "game/common/base_view.h"
#include "game/common/res_path.h"

namespace tavo {

// The effect that the upgrade tip plays.
struct UpgradeEffect {
  int lv = 0;  // The level reached.
  ResPath::Anim anim;
  float frame_time = FrameTime::Effect;
  float scale = 1;
  Vec2 offset;  // From the placeholder.
};

// What a function that needs a higher VIP level tells the player.
struct VipLimitParam {
  std::string power_name;
  int vip = 0;
  std::string scene_name;  // Where the function can be reached otherwise,
  std::string npc_name;    // and from whom.
  std::string r_btn;
  std::function<void()> r_btn_event;
};

class UpgradeTipView : public BaseView {
 public:
  UpgradeTipView();
  ~UpgradeTipView() override;

  void SetData(UpgradeEffect data) { data_ = std::move(data); }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;

  UpgradeEffect data_;
  Built<Ui> ui_{this};
};

class VipLimitView : public BaseView {
 public:
  VipLimitView();

  // Fills the tip at the next flush.
  void SetParam(VipLimitParam param);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override { param_.reset(); }

  std::optional<VipLimitParam> param_;
};

}  // namespace tavo
