// The team dungeon's lobby window, the member list of one team and the floor's progress alert.
#pragma once

#include <optional>

#include "game/common/base_view.h"
#include "game/common/xui_base_view.h"
#include "game/fuben_mutil/fuben_mutil_ctrl.h"

namespace tavo {

class FubenMutilView : public BaseView {
 public:
  FubenMutilView();
  ~FubenMutilView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  // Draws at once from the data at hand, without waiting for the server's answers.
  void ShowIndexCallBack(int) override { FlushAll(); }
  void FlushAll();
  void FlushDesc();
  void FlushCreateBtn();
  void FlushTeamList();
  void OnSelect(int index);
  void OnClickCreate();

  Built<Ui> ui_{this};
  // Empty until a row is selected and again after closing; a redraw then takes row 0.
  std::optional<int> cur_select_index_;  // from 0
};

// Shows one team, told by kind, dungeon, floor and team id. What the window is for is set apart
// from that, by the open type, which starts as a mere look.
class MenberListAlert : public XuiBaseView {
 public:
  using OpenType = MenberOpenType;
  static constexpr int kSeconds = 30;

  MenberListAlert();
  ~MenberListAlert() override;

  void SetTeamInfo(FubenMutilType kind, int fuben_id, int fuben_layer, int team_id);
  void SetOpenType(OpenType type) { open_type_ = type; }
  OpenType GetOpenType() const { return open_type_; }
  std::optional<int> GetTeamId() const { return team_id_; }
  std::optional<FubenMutilType> GetFubenType() const { return fuben_type_; }
  std::optional<int> GetFubenLayer() const { return fuben_layer_; }
  int LeftSecs() const { return left_secs_; }
  // Another team or mode while open: draws anew and counts down from the start.
  void Restart();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Redraw(); }
  void StartCountdown();
  void Redraw();
  void FlushButton();
  void OnClickEnter();
  void Tick();
  void EnterIfReady(bool by_countdown);

  Built<Ui> ui_{this};
  OpenType open_type_ = OpenType::LOOK_MENBER;
  // These four are optional because the window object exists before it is given a team; the
  // getters pass that emptiness on, so callers must test before use.
  std::optional<FubenMutilType> fuben_type_;
  std::optional<int> fuben_id_;
  std::optional<int> fuben_layer_;
  std::optional<int> team_id_;
  int left_secs_ = 0;
  Handle cutdown_timer_;
};

class FubenActiveAlert : public XuiBaseView {
 public:
  FubenActiveAlert();
  ~FubenActiveAlert() override;

  // Only stores the two numbers; an alert that is already open does not redraw through this call.
  void SetProgress(int current, int max) {
    current_ = current;
    max_ = max;
  }
  // Stores the seconds without starting a timer, so the value has to be there before the countdown
  // is to use it.
  void SetCutdownSecs(int seconds) { cutdown_secs_ = seconds; }
  int CutdownSecs() const { return cutdown_secs_; }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  // The handle is emptied on closing, so the countdown is not kept beyond the time the alert is
  // shown.
  void CloseCallBack() override { timer_ = {}; }
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void Tick();
  void OnClickEnter();
  // The leader claims the floor when its kills are there.
  static void ClaimFloor();

  Built<Ui> ui_{this};
  // Empty means that no progress has been given yet, which differs from a progress of 0.
  std::optional<int> current_;
  std::optional<int> max_;
  int cutdown_secs_ = 0;
  Handle timer_;
};

}  // namespace tavo
