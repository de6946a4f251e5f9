// The four dialogs of mining: hiring a miner on a free slot, claiming a dig's award, robbing another player's miner,
// and the share that a robbery won.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/common/base_view.h"
#include "game/common/game_vo.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class Alert;

// What the four share: modal, on the experiment atlas, a record of its layouts, and the open and close sound.
class DigOreDialog : public BaseView {
 protected:
  DigOreDialog(std::string_view link, int record);
  void OpenCallBack() override;
  void CloseCallBack() override;
};

class DigOreAccountView : public DigOreDialog {
 public:
  DigOreAccountView();
  ~DigOreAccountView() override;

  void SetData(const DigOreShowVo& slot) { data_ = slot; }
  // The hire, after the question below the top grade.
  void OnHire();
  Alert* GetAlert() const { return alert_.get(); }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void ReleaseCallBack() override;
  void FlushCost();
  void StartResumeCountdown();

  Built<Ui> ui_{this};
  DigOreShowVo data_;
  std::unique_ptr<Alert> alert_;
  Handle resume_timer_;
};

class DigOreAwardView : public DigOreDialog {
 public:
  DigOreAwardView();
  ~DigOreAwardView() override;

  // The grade whose award waits.
  void SetData(int grade) { idx_ = grade; }
  void Claim(int way);
  // The multiple claim's title for a multiplier above 2; the layout's own below.
  static std::optional<std::string> MultipleTitle(int times);

 private:
  struct Ui;

  void LoadCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
  std::optional<int> idx_;
};

class DigOreRobView : public DigOreDialog {
 public:
  DigOreRobView();
  ~DigOreRobView() override;

  void SetData(const DigOreShowVo& slot) { data_ = slot; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
  std::optional<DigOreShowVo> data_;
};

struct DigRobResult {
  int idx = 0;   // the robbed grade
  int rate = 0;  // the share, in ten-thousandths
};

class DigOreRobAwardView : public DigOreDialog {
 public:
  DigOreRobAwardView();
  ~DigOreRobAwardView() override;

  void SetData(const DigRobResult& result) { data_ = result; }
  // Each award of the grade at the share, rounded up.
  static std::vector<ItemDataWrapper> ShareOf(int grade, int rate);

 private:
  struct Ui;

  void LoadCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
  std::optional<DigRobResult> data_;
};

}  // namespace tavo
