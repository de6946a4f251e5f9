/*
 * Shows a centred row of icon and amount entries, one for each key in show_type_list_. UpdateView
 * creates missing entries, places them and ends in UpdateData, which can also be called alone to
 * refresh icons and numbers. Entries are kept in node_tree_ and hidden rather than destroyed when
 * their key leaves the list.
 */
#include "game/role/common_bar.h"

#include "base/lookup.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/role/role_data.h"
#include "gameui/layout_generator.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr float kEntryWidth = 210;
constexpr float kEntryGap = 20;

constexpr std::pair<std::string_view, MoneyType> kMoneyKeys[] = {
    {"gold", MoneyType::Yuanbao},
    {"bind_gold", MoneyType::BindYuanbao},
    {"coin", MoneyType::Coin},
    {"bind_coin", MoneyType::BindCoin},
};

}  // namespace

void CommonBar::SetCommonBarInfo(std::vector<std::string> keys, const std::map<std::string, std::string>& icons,
                                 DataCallback get_data) {
  // Icons are merged into those already set, while the callback is replaced on every call, even by
  // an empty one. Nothing changes on screen until UpdateView.
  if (!keys.empty()) show_type_list_ = std::move(keys);
  for (const auto& [key, icon] : icons) info_cfg_[key] = icon;
  get_data_callback_ = std::move(get_data);
}

void CommonBar::UpdateView() {
  for (const auto& [key, entry] : node_tree_) entry.SetShown("layout_money_bar", false);
  // The last entry has no gap after it. Four entries span 4 * 230 - 20 = 900, so they start at
  // -450, -220, 10 and 240, and the last ends at 450.
  float x = -(static_cast<float>(show_type_list_.size()) * (kEntryWidth + kEntryGap) - kEntryGap) / 2;
  for (const std::string& key : show_type_list_) {
    const NodePtr layout = EntryOf(key).Get("layout_money_bar");
    layout->setVisible(true);
    XUI::Align(layout, XUI::LEFT_TOP, Vec2(x, 0));
    x += kEntryWidth + kEntryGap;
  }
  UpdateData();
}

void CommonBar::UpdateData() {
  for (const std::string& key : show_type_list_) {
    const UiNodes* entry = FindIn(node_tree_, key);
    // Keys set since the last UpdateView may have no entry yet.
    if (!entry) continue;
    const std::string* icon = FindIn(info_cfg_, key);
    entry->SetImage("img_icon", ResPath::GetCommon(icon ? *icon : key));
    entry->SetText("label_num", std::to_string(ValueOf(key)));
  }
}

UiNodes& CommonBar::EntryOf(const std::string& key) {
  const auto [found, is_new] = node_tree_.try_emplace(key);
  UiNodes& entry = found->second;
  if (!is_new) return entry;
  if (const LayoutPtr record = LoadLayout("money_bar_ui_cfg", 1)) XUI::GeneratorUI(record, view_, 0, entry);
  entry.SetShown("btn_add", key == "gold");
  entry.OnClick("btn_add", [] { ViewDef("ZsVip#Recharge").Open(); });
  return entry;
}

int64_t CommonBar::ValueOf(const std::string& key) const {
  // The qualified name is needed because this method hides the lookup function of the same name.
  if (const auto money = tavo::ValueOf(kMoneyKeys, key))
    return RoleData::Instance().GetManMoneyByType(*money).value_or(0);
  return get_data_callback_ ? get_data_callback_(key) : 0;
}

}  // namespace tavo
