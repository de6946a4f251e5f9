// The card handbook's controller: its messages into the data object, its requests, the handbook window and its two
// small windows.
#pragma once

#include <memory>

#include "game/card_handlebook/card_handlebook_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class CardHandlebookView;
class CardHandlebookCheckView;
class CardCheckSuit;

class CardHandlebookCtrl : public BaseController, public Singleton<CardHandlebookCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[ CardHandlebookCtrl]:Attempt to create singleton twice!";

  CardHandlebookCtrl();
  ~CardHandlebookCtrl();

  static void CardHandleInfoReq();
  // Nothing without a stack.
  static void CardFireReq(std::optional<ItemSeries> series);
  static void CardUpLevelReq(int series, int slot);
  static void CardDecomposeReq(const std::vector<CardDecomposeEntry>& list);

  void OpenCardCheckView(const CardRecord& card);
  void OpenCardCheckSuit(int series);

 private:
  void RecvMainRoleInfo();

  CardHandlebookData data_;
  std::unique_ptr<CardHandlebookView> view_;
  std::unique_ptr<CardHandlebookCheckView> check_view_;
  std::unique_ptr<CardCheckSuit> suit_view_;
};

}  // namespace tavo
