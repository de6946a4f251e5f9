// The skill window and its three pages.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

// The profession's skills, with their vice levels and auto-cast switches.
class SkillView : public SubView {
 public:
  SkillView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void FlushSkillInfo();
  void RaiseSelected();
  void TellRaised();
  int SelectedSkill() const;

  Built<Ui> ui_{this};
};

// Learning and advancing skills with books.
class SecretSkillView : public SubView {
 public:
  SecretSkillView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void Select(int skill_id, int index);
  void FlushConsumes();
  void UseBook();

  Built<Ui> ui_{this};
};

// Arranging the skill bar by dragging.
class RoleSelectSkillView : public SubView {
 public:
  RoleSelectSkillView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void FlushSlots();
  void FlushPotions();
  void FlushArrows();

  Built<Ui> ui_{this};
};

class SkillMainView : public BaseView {
 public:
  SkillMainView();

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;

  SkillView skill_page_;
  SecretSkillView book_page_;
  RoleSelectSkillView bar_page_;
};

}  // namespace tavo
