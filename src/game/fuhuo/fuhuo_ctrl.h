// Reviving. The client only asks: its windows stay until the main role has hit points again, whatever gave them.
#pragma once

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
  void SetKillerName(std::string name);
  FuhuoView& GetFuhuoView() const { return *view_; }
  FuhuoNoBtnView& GetNoBtnView() const { return *nobtn_view_; }

 private:
  void OnMainRoleHpChange();

  std::unique_ptr<FuhuoView> view_;
  std::unique_ptr<FuhuoNoBtnView> nobtn_view_;
  bool is_death_ = false;
};

}  // namespace tavo
