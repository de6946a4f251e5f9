// The card-handbook window, whose pages other features register under it.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "game/common/base_controller.h"

namespace tavo {

class BaseView;

class CardHandlebookCtrl : public BaseController, public Singleton<CardHandlebookCtrl> {
 public:
  CardHandlebookCtrl();
  ~CardHandlebookCtrl();

 private:
  std::unique_ptr<BaseView> view_;
};

}  // namespace tavo
