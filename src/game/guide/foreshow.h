// The function foreshow: a badge on the HUD that announces a coming reward or feature, and its detail window. The
// registering feature supplies what a foreshow does; GuideData queues the foreshows and GuideCtrl shows one at a time.
//
//   GuideData::Instance().CreateForeshowObj({.foreshow_id = 1, .base_view = {.level = 30, .eff_res_id = 2164},
//                                            .click_func = [] { GuideCtrl::Instance().OpenForeshowView(); },
//                                            .rec_condition = [] { return RoleLevel() >= 30; }, ...});
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/singleton.h"
#include "game/common/xui_base_view.h"

namespace tavo {

class AnimateSprite;
class ForeshowView;

struct ForeshowObj {
  struct BaseViewDesc {
    std::optional<int> level;       // shown in the level line
    std::optional<int> login_days;  // shown in the login-days line, which replaces the level line
    int eff_res_id = 0;
    std::optional<float> eff_scale;  // 0.75 when absent
    bool foreshow_text_vis = true;
    bool foreshow_bg_vis = true;
    bool auto_click = false;  // once receivable, the effect flies to the centre and the click runs
    bool rec_state = false;   // the last answer of rec_condition
    bool has_node = false;
  };
  struct ViewParam {
    std::string
        desc_img_path;  // in res/xui/foreshow/; the completion picture is "foreshow_" and it, in the scene folder
    std::function<void(ForeshowView&)> btn_func;
  };

  int foreshow_id = 0;
  BaseViewDesc base_view;
  std::function<void()> click_func;
  std::function<bool()> rec_condition;
  std::function<bool()> complete_condition;
  ViewParam foreshow_view_param;
  std::function<void(ForeshowObj&)> init;
  std::function<void(ForeshowObj&)> update;
  std::function<void(ForeshowObj&)> del;
};

// The badge.
class ForeshowBaseView : public XuiBaseView {
 public:
  ForeshowBaseView();

  void Refresh();
  void FlyIn();
  void FlyEffectToCentre();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void OnFlush(const FlushParams& params) override;

  int effect_id_ = 0;
  Built<Ui> ui_{this};
};

// The detail window.
class ForeshowView : public XuiBaseView {
 public:
  ForeshowView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams& params) override;
  void OnButton();
  void OnBackground();

  int effect_id_ = 0;
  bool clickable_ = false;
  HandleRef auto_close_;
  Built<Ui> ui_{this};
};

namespace Foreshow {

// The line that the badge and the window show, and its colour: receivable, or what is still missing.
std::pair<std::string, Color3B> StateText(const ForeshowObj& entry);
void DefaultInit(ForeshowObj& entry);
void DefaultUpdate(ForeshowObj& entry);
void DefaultDelete(ForeshowObj& entry);

}  // namespace Foreshow

}  // namespace tavo
