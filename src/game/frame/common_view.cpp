#include "game/frame/common_view.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "core/render_unit.h"
#include "game/bag/bag_data.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/game_math.h"
#include "game/common/remind_manager.h"
#include "game/frame/common_ctrl.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/side_tabs.h"
#include "gameui/widgets/tabbar.h"
#include "platform/platform.h"

namespace tavo {
namespace {

struct Currency {
  const char* icon;
  const char* amount;
  const char* button;
  tagAwardType award_type;
  MoneyType money_type;
  OBJ_ATTR attr;
};

constexpr Currency kCurrencies[] = {
    {"yb_icon", "yb_num", "btn_open_charge", tagAwardType::qatYuanbao, MoneyType::Yuanbao, OBJ_ATTR::ACTOR_GOLD},
    {"coin_icon", "coin_num", "btn_open_recycle", tagAwardType::qatMoney, MoneyType::Coin, OBJ_ATTR::ACTOR_COIN},
    {"bindyb_icon", "bindyb_num", "btn_open_recycle1", tagAwardType::qat_7, MoneyType::BindYuanbao,
     OBJ_ATTR::ACTOR_BIND_GOLD},
};

// The frame's own tabs down its right edge.
const BaseView::TabStyle& FrameTabLook() {
  static const BaseView::TabStyle look{
      .path = ResPath::GetCommon("toggle_110"), .font_size = 25, .color = COLOR3B::OLIVE};
  return look;
}

}  // namespace

struct CommonView::TabRow {
  // The position of the first open page, or -1.
  int OpenPosition() const {
    const auto open = std::ranges::find_if(pages, &ViewNode::IsOpen);
    return open != pages.end() ? static_cast<int>(open - pages.begin()) : -1;
  }

  Tabbar bar;
  std::optional<Vec2> red_dot_at;
  ViewNode* owner = nullptr;
  std::vector<ViewNode*> pages;
};

struct CommonView::Ui {
  TabRow pages;
  TabRow sub_pages;
  FightPowerView power;
  std::optional<RoleDisplay> role_display;
  std::shared_ptr<const PowerRequest> power_request;
};

CommonView::CommonView(const CommonCtrl& ctrl) : BaseView(ViewDef("Common")), ctrl_(ctrl) {
  can_penetrate_ = true;
  is_async_load_ = false;
  config_tab_ = {{"common_ui_cfg", 1}, {"common_ui_cfg", 2}};
}

void CommonView::LoadCallBack() {
  ui_->pages.bar.CreateWithNameList(GetRootNode(), {1195, 628}, {},
                                    [this](int position) { OnTabSelected(ui_->pages, position); },
                                    {.is_vertical = true,
                                     .path = FrameTabLook().path,
                                     .font_size = FrameTabLook().font_size,
                                     .font_color = FrameTabLook().color});
  ui_->sub_pages.bar.CreateWithNameList(GetView(0), {62, 614}, {},
                                        [this](int position) { OnTabSelected(ui_->sub_pages, position); },
                                        {.path = ResPath::GetCommon("toggle_124"), .space_interval = 5, .zorder = 0});
  ui_->sub_pages.red_dot_at = {125, 35};
  AddName("tabbar", ui_->pages.bar.GetView());
  AddName("tabbar2", ui_->sub_pages.bar.GetView());
  ui_->power.Create(GetRootNode(), {}, {.zorder = 1000});
  PlacePower();
  // A window that is built at once asks for its model before the frame has a root.
  if (ui_->role_display) GetRootNode()->addChild(ui_->role_display->GetRootNode(), -1);
  LoadMoney();

  const auto flush_red_dots = [this] {
    FlushRedDots(ui_->pages);
    FlushRedDots(ui_->sub_pages);
  };
  Bind(OtherEventType::REMIND_CAHANGE, flush_red_dots);
  Bind(OtherEventType::REMINDGROUP_CAHANGE, flush_red_dots);
  Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string& condition) {
    const auto is_gated = [&](auto* page) { return page->v_open_cond == condition || page->v_show_cond == condition; };
    if (std::ranges::any_of(ui_->pages.pages, is_gated) || std::ranges::any_of(ui_->sub_pages.pages, is_gated)) Flush();
  });
}

void CommonView::LoadMoney() {
  // On a taller screen the strip stays at the top edge.
  const NodePtr strip = Get("layout_common_money");
  strip->setPositionY(strip->getPositionY() + (HandleRenderUnit().GetHeight() - 768) / 2);

  for (const Currency& currency : kCurrencies) {
    SetImage(currency.icon, BagData::GetIconByType(currency.award_type));
    OnClick(currency.button, [&currency] { TipCtrl::OpenGetStuffTip(MoneyTypeDef(currency.money_type)); });
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(currency.attr), [this] { FlushMoneyShow(); });
  }
}

void CommonView::FlushMoneyShow() {
  for (const Currency& currency : kCurrencies) {
    SetText(currency.amount, GameMath::GetStringShowMoneynum(BagData::GetConsumesCount(0, currency.award_type)));
  }
}

void CommonView::ShowIndexCallBack(int) {
  FlushMoneyShow();
  Flush();
}

void CommonView::Refresh() {
  BringToFront();
  Flush();
}

void CommonView::OnFlush(const FlushParams&) {
  BaseView* window = ctrl_.GetTopView();
  if (!window) return;
  BaseView* page = FlushTabRow(ui_->pages, window);
  BaseView* sub_page = FlushTabRow(ui_->sub_pages, page);
  // A page with a title of its own shows it in place of its window's.
  const std::string* title = &window->GetTitleImgPath();
  for (const BaseView* view : {page, sub_page}) {
    if (view && !view->GetTitleImgPath().empty()) title = &view->GetTitleImgPath();
  }
  ShowTitleImage(*title, Ph("ph_title").Position(), Ph("ph_title").parent.get());
  if (ctrl_.PageTabsCovered(*window)) ui_->sub_pages.bar.GetView()->setVisible(false);

  bool own_currencies = false;
  for (const BaseView* view : {window, page, sub_page}) own_currencies |= view && view->shows_currencies;
  Get("layout_common_money")->setVisible(!own_currencies);

  std::shared_ptr<const PowerRequest> power;
  for (const BaseView* view : {window, page, sub_page}) {
    if (view && view->show_power && !power) power = view->show_power;
  }
  ShowPower(power);
  ComeOver(*window);
}

// Above the windows of its z-order, the one it dresses among them. A window that stands over that one, as a dialog
// that one of its buttons opened, stays over the frame too: the frame refreshes on data, a condition or a tab while
// such a dialog is open, and would otherwise cover it.
void CommonView::ComeOver(const BaseView& window) {
  const auto own = GetRealRootNode();
  const auto dressed = window.GetRealRootNode();
  Node* parent = own ? own->getParent() : nullptr;
  BringToFront();
  if (!parent || !dressed || dressed->getParent() != parent) return;
  const std::vector<NodePtr> siblings = parent->getChildren();
  const auto above = std::ranges::find(siblings, dressed);
  for (auto sibling = above; sibling != siblings.end(); ++sibling) {
    if (*sibling != dressed && *sibling != own && (*sibling)->getLocalZOrder() == own->getLocalZOrder())
      (*sibling)->resetLocalZOrder();
  }
}

// Answers the view of the selected tab, if any.
BaseView* CommonView::FlushTabRow(TabRow& row, BaseView* owner) {
  if (&row == &ui_->pages) {
    const BaseView::TabStyle& look = owner && owner->tab_style ? *owner->tab_style : FrameTabLook();
    row.bar.SetLook(look.path, look.font_size, look.color);
    row.bar.SetSpaceInterval(look.spacing);
  }
  row.owner = owner ? owner->GetViewDef() : nullptr;
  row.pages = owner ? owner->GetBtnInfo() : std::vector<ViewNode*>();
  std::vector<std::string> names;
  for (const ViewNode* page : row.pages) names.push_back(page->name);
  row.bar.SetNameList(names);
  row.bar.GetView()->setVisible(true);
  if (row.pages.empty()) return nullptr;

  // A page that is not written yet has no tab.
  for (int i = 0; i < std::ssize(row.pages); ++i) {
    row.bar.SetToggleVisible(i, row.pages[i]->HasView() && row.pages[i]->CanShow());
    row.bar.GetToggle(i)->setName("tab_" + std::string(row.pages[i]->Key()));
  }
  FlushRedDots(row);

  const auto can_open = [&](int position) { return row.pages[position]->HasView() && row.pages[position]->CanOpen(); };
  // The last open page is the one shown.
  const auto last_open = std::ranges::find_if(row.pages | std::views::reverse, &ViewNode::IsOpen);
  const auto open = last_open == row.pages.rend() ? row.pages.end() : std::prev(last_open.base());
  // A page that has no tab, such as one that an item tip opens, is shown alone, without a row in which no tab would be
  // the one shown; so is a page whose tab is hidden, such as the guild's building page that a task opens.
  if (open != row.pages.end() && !row.bar.GetToggle(static_cast<int>(open - row.pages.begin()))->isVisible()) {
    row.bar.GetView()->setVisible(false);
    return (*open)->view_obj;
  }
  if (open == row.pages.end() && row.owner && std::ranges::any_of(row.owner->child_group, [&](const ViewNode* child) {
        return child->IsOpen() && child->HasView() && std::ranges::count(row.pages, child) == 0;
      })) {
    row.bar.GetView()->setVisible(false);
    return nullptr;
  }
  const std::optional<int> selected =
      ChooseTab(static_cast<int>(row.pages.size()),
                open == row.pages.end() ? std::nullopt : std::optional<int>(open - row.pages.begin()), can_open);
  if (!selected) {
    if (row.owner) row.owner->Close();
    return nullptr;
  }
  row.bar.ChangeToIndex(*selected);
  ViewNode& page = *row.pages[*selected];
  if (!page.IsOpen()) page.Open();
  return page.view_obj;
}

void CommonView::FlushRedDots(TabRow& row) {
  if (IS_ON_CROSSSERVER) return;
  for (int i = 0; i < std::ssize(row.pages); ++i)
    row.bar.SetRemindByIndex(i, row.pages[i]->HasRemind(), row.red_dot_at);
}

void CommonView::OnTabSelected(TabRow& row, int position) {
  ViewNode& page = *row.pages[position];
  if (row.owner && row.owner->view_obj) {
    row.owner->view_obj->TabbarSelectCallBack(page);
  } else {
    page.Open();
  }
  if (!page.IsOpen()) row.bar.ChangeToIndex(row.OpenPosition());
}

FightPowerView& CommonView::Power() { return ui_->power; }

std::optional<RoleDisplay>& CommonView::Model() { return ui_->role_display; }

// A page asks for the fight power as it loads, which may be just before the frame is built.
void CommonView::ShowPower(std::shared_ptr<const PowerRequest> request) {
  if (request == ui_->power_request) return;
  ui_->power_request = std::move(request);
  ui_->power.StopAnimation();
  if (!ui_->power_request) ui_->power.SetNumber(0);
  PlacePower();
}

void CommonView::PlacePower() {
  const auto& request = ui_->power_request;
  ui_->power.SetVisible(request != nullptr);
  if (!request) return;
  ui_->power.SetPosition(request->position);
  ui_->power.SetBgVisible(request->bg_vis);
  ui_->power.SetNumber(ui_->power.GetPowerValue());
}

void CommonView::Close() {
  BaseView* window = ctrl_.GetTopView();
  window ? window->CloseHelper() : Hide();
}

// The value stays, since the next window's page may have set it already.
void CommonView::CloseCallBack() {
  ui_->power.StopAnimation();
  ui_->power_request.reset();
  PlacePower();
}

}  // namespace tavo
