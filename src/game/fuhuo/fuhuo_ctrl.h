// Reviving. The client only asks: its windows stay until the main role has hit points again, whatever gave them.
#pragma once

#include <functional>

#include "base/singleton.h"
#include "game/common/base_controller.h"

namespace tavo {

class FuhuoNoBtnView;
class FuhuoView;
enum class REALIVE_TYPE;

class FuhuoCtrl : public BaseController, public Singleton<FuhuoCtrl> {
 public:
  FuhuoCtrl();
  ~FuhuoCtrl();

  static void SendFuhuoReq(REALIVE_TYPE fuhuo_type);

  // These three are about the window with buttons.
  void Open();
  // What Open does instead, for the rest of the run: the desktop tool's boss sweep revives at once.
  void SetOpenOverride(std::function<void()> open) { open_override_ = std::move(open); }
  void SetKillerName(std::string name);
  FuhuoView& GetFuhuoView() const { return *view_; }
  FuhuoNoBtnView& GetNoBtnView() const { return *nobtn_view_; }

 private:
  void OnMainRoleHpChange();

  std::unique_ptr<FuhuoView> view_;
  std::unique_ptr<FuhuoNoBtnView> nobtn_view_;
  bool is_death_ = false;
  std::function<void()> open_override_;
};

}  // namespace tavo
