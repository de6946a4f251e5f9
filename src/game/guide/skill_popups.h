// The views that greet new skills: the special skill's preview, which pops in from the top-right corner; its receive
// view, which receives it by itself after a countdown and flies its icon to the HUD; and the reminder of each newly
// learnt skill, which flies the skill's icon to its slot of the skill bar and puts it there.
#pragma once

#include <optional>

#include "game/common/base_view.h"
#include "game/skill/skill_data.h"

namespace tavo {

class BiShaPreviewView : public BaseView {
 public:
  BiShaPreviewView();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void SetVisible(bool visible) override;
};

class BiShaRecView : public BaseView {
 public:
  BiShaRecView();

  // The icon, on the screen already, flies once a flush with {"icon_data": {"icon": true}} follows.
  void SetIcon(NodePtr icon) { pending_icon_ = std::move(icon); }
  void OnClickBtn();
  void OnAutoRec();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void ShowCountdown(double left);

  NodePtr icon_;
  NodePtr pending_icon_;
  HandleRef delay_cd_;
};

class GetSkillRemindView : public BaseView {
 public:
  GetSkillRemindView();

  // Shows the next new skill; closes when there is none.
  void AutoOpen();
  // Flies the icon to the skill bar, fades, and goes on with the next skill.
  void Close() override;
  const std::optional<SkillData::NewSkill>& new_skill_data() const { return new_skill_data_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void ReleaseCallBack() override;
  void FlyIconToBar();

  std::optional<SkillData::NewSkill> new_skill_data_;
  HandleRef delay_set_timer_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
