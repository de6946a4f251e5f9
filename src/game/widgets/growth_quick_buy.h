// The second panel of a growth page: the daily exchange of experience for the track's resource, the shop's items
// that add to it, and the ways to get it. A link on the page's main panel swaps to it, and one on it swaps back.
//
//   GrowthQuickBuy quick;                                          // in Ui
//   quick.Create(*this, "layout_1", {.resource = "业力", .link = "获取轮回业力", .shop_list = ...});
//   quick.Show(exchange);                                          // on each flush; nullopt without an exchange row
//   quick.SetLinkRedDot(can_exchange);
//
// The panel is `layout_quick_buy` of record 2 of common2_ui_cfg, which the page lists hidden.
#pragma once

#include <functional>
#include <optional>

#include "config/award.h"
#include "config/quick_buy_cfg.h"
#include "config/ways.h"
#include "game/dialogs/buy_renders.h"
#include "gameui/widgets/list_view.h"

namespace tavo {

class UiNodes;
class BuyTipWayRender;
class GrowthQuickBuy;

// The exchange row, as the track's model answers it.
struct GrowthExchange {
  Award award;                  // the resource it brings
  int64_t exp = 0;              // the experience it takes
  std::optional<Consume> cost;  // the price besides, shown by its icon
  int left = 0;                 // exchanges left today
  std::optional<int> minlv;     // below this role level the row is closed
};

struct GrowthQuickBuyOptions {
  const char* resource = "";  // "业力"
  const char* link = "";      // the main panel's link, "获取轮回业力"
  ClientQuickyBuyType shop_list{};
  bool sold_only = false;  // leave out the items that the shop does not sell
  std::function<void()> on_exchange;
};

class QuickBuyRender : public CommonQuickBuyRender {
 public:
  explicit QuickBuyRender(const GrowthQuickBuy& owner) : owner_(owner) {}

 private:
  void CreateChildCallBack() override;
  void OnFlush(const QuickBuyRow& goods) override;
  void OnBuyCallBack() override;
  bool IsExchange() const;
  void ShowExchange(const GrowthExchange& exchange);
  void ShowGate(std::optional<int> minlv);

  const GrowthQuickBuy& owner_;
};

class GrowthQuickBuy {
 public:
  GrowthQuickBuy();
  ~GrowthQuickBuy();

  void Create(UiNodes& page, std::string main_panel, GrowthQuickBuyOptions options);
  void Show(std::optional<GrowthExchange> exchange);
  void SetWays(std::vector<GetWay> ways);
  void SetLinkRedDot(bool shown) const;
  // Back to the main panel.
  void ShowMain(bool main = true) const;

  const std::optional<GrowthExchange>& Exchange() const { return exchange_; }
  const GrowthQuickBuyOptions& Options() const { return options_; }

 private:
  UiNodes* page_ = nullptr;
  std::string main_panel_;
  GrowthQuickBuyOptions options_;
  std::optional<GrowthExchange> exchange_;
  ListView<QuickBuyRender> rows_;
  std::unique_ptr<ListView<BuyTipWayRender>> ways_;
};

}  // namespace tavo
