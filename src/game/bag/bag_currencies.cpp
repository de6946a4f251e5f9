/*
 * Fills and wires a row of three currencies from one constant table, which pairs the node names of
 * a currency with the two enums that the bag data and the tip opener ask for. Both functions walk
 * that table, so a row added there is bound and drawn without further code.
 */
#include "game/bag/bag_currencies.h"

#include "game/bag/bag_data.h"
#include "game/common/tip_openers.h"
#include "game/item/item_data.h"

namespace tavo::BagCurrencies {
namespace {

constexpr float kIconScale = 0.35f;

struct Currency {
  const char* amount;
  const char* icon;
  const char* button;
  tagAwardType award_type;
  MoneyType money_type;
};

constexpr Currency kCurrencies[] = {
    {"yb_num", "yb_icon", "yb_btn", tagAwardType::qatYuanbao, MoneyType::Yuanbao},
    {"coin_num", "coin_icon", "coin_bin", tagAwardType::qatMoney, MoneyType::Coin},
    {"bindyb_num", "bindyb_icon", "bindyb_btn", tagAwardType::qat_7, MoneyType::BindYuanbao},
};

}  // namespace

void BindButtons(const UiNodes& nodes) {
  for (const Currency& currency : kCurrencies) {
    // The reference outlives the loop because the table has static storage, so a later tap still
    // reads a live row.
    nodes.OnClick(currency.button, [&currency] { Tips::OpenGetStuffTip(MoneyTypeDef(currency.money_type)); });
  }
}

void Show(const UiNodes& nodes, const std::function<std::string(int64_t amount)>& text) {
  for (const Currency& currency : kCurrencies) {
    nodes.SetText(currency.amount, text(BagData::GetConsumesCount(0, currency.award_type)));
    nodes.SetImage(currency.icon, BagData::GetIconByType(currency.award_type));
    if (const NodePtr icon = nodes.Get(currency.icon)) icon->setScale(kIconScale);
  }
}

}  // namespace tavo::BagCurrencies
