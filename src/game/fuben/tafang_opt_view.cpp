// The tower-defence dungeon's panel: the items to place fan out on an arc at the lower right, each with its count
// and price; the start button starts the waves.
#include <cmath>

#include "base/format.h"
#include "core/render_unit.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/common_strings.h"
#include "game/common/events/other_event_type.h"
#include "game/common/res_path.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_scene_logics.h"
#include "game/fuben/fuben_strings.h"
#include "game/fuben/fuben_views.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guaji/guaji_data.h"
#include "game/scene/scene.h"
#include "game/shop/shop_data.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/view/alert.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kCheapItem = 825;  // bought with bound coins
// Measured from the screen's lower right corner, where CreateRootNode puts the root, so a negative
// x lies on the screen.
constexpr Vec2 kArcCentre{-120, 140};
constexpr Vec2 kItemAnchor{0.5, 0.5259259259259259};
constexpr float kLastShift = 50;
constexpr int kItemZ = 9;
constexpr int kStartX = 64, kStartY = 18;

// Null when there is no scene or when the current scene runs another logic, so callers must check
// the result.
TafangFbLogic* Logic() {
  return Scene::Find() ? dynamic_cast<TafangFbLogic*>(&Scene::Instance().GetSceneLogic()) : nullptr;
}

int SceneId() { return Scene::Find() ? Scene::Instance().GetSceneId() : 0; }

// One item on the arc: a tap on the picture uses it, a tap on the price area buys it.
class TafangItemRender : public Render<TafangTable::OptItem> {
  void CreateChildCallBack() override {
    if (const auto rich = FindNode<XRichText>("rich_show_text"))
      rich->setHorizontalAlignment(RichHAlignment::HA_CENTER);
    OnClick("img_item", [this] { OnClickUse(); });
    Get("layout_buy_item")->setTouchEnabled(true);
    OnClick("layout_buy_item", [this] { OnClickBuy(); });
  }

  void OnFlush(const TafangTable::OptItem& item) override {
    SetImage("img_item", ResPath::GetFuben(item.icon));
    // An entry without an item id shows its picture and nothing else.
    if (item.item_id <= 0) return;
    const double count = BagData::Instance().GetItemNumInBagById(item.item_id);
    SetText("lbl_num", Format("%s", count));
    const NodePtr image = Get("img_item");
    // Grey is a look only: a tap still works and leads to buying, as OnClickUse finds no item in
    // the bag.
    image->setGrey(count <= 0);
    const auto& guide = TafangOptView::GuideT();
    // Only the guide's front entry is marked. After UpdateGuide removes it, the next item gets its
    // circle at the next flush.
    if (!guide.empty() && guide.front().item_id == item.item_id) UiInstanceMgr::AddCircleEffect(image);
    const std::optional<StoreRow> price = item.item_id == kCheapItem
                                              ? ShopData::GetItemPriceCfg(kCheapItem, MoneyType::BindCoin)
                                              : ShopData::GetItemPriceCfg(item.item_id);
    if (price && !price->price.empty()) {
      const StorePrice& first = price->price.front();
      SetRichText("rich_show_text",
                  Format(Language::Fuben::TafangBuyItem, first.price, ShopData::GetMoneyTypeName(first.type)), 16);
    }
  }

  void OnClickUse() {
    if (!GetData()) return;
    const int item_id = GetData()->item_id;
    const ItemRef item = BagData::Instance().GetOneItem(item_id);
    if (!item) return OnClickBuy();
    // Copied now, because the callback below may run only after a walk.
    const ItemSeries series = item->series;
    auto use = [this, series] {
      if (BagCtrl::Find()) BagCtrl::Instance().SendUseItem(series, 0, 1);
      // Fetched again instead of captured: by the time the role arrives the scene's logic may have
      // changed, and then this is an empty list.
      auto& places = TafangOptView::AutoPlacePosT();
      if (!places.empty()) places.erase(places.begin());
      UpdateGuide();
    };
    const auto& places = TafangOptView::AutoPlacePosT();
    // Without a planned place the item is used where the role stands. Otherwise the role walks to
    // the first place, and the use, which also strikes that place off the list, is left in
    // MoveCache for the arrival.
    if (places.empty()) return use();
    MoveCache.end_type = MoveEndType::OtherOpt;
    MoveCache.other_opt = use;
    GuajiCtrl::MoveToPos(SceneId(), places.front().x, places.front().y, 1);
  }

  void UpdateGuide() {
    if (!GetData()) return;
    auto& guide = TafangOptView::GuideT();
    if (guide.empty() || guide.front().item_id != GetData()->item_id) return;
    // An entry with times 3 goes to 2, 1 and 0 over three uses, and is removed at the third
    // together with its circle.
    if (--guide.front().times > 0) return;
    guide.erase(guide.begin());
    UiInstanceMgr::DelCircleEffect(Get("img_item"));
  }

  void OnClickBuy() {
    if (!GetData()) return;
    const int item_id = GetData()->item_id;
    if (item_id == kCheapItem) return TipCtrl::OpenQuickBuyItem(item_id, MoneyType::BindCoin);
    TipCtrl::OpenQuickBuyItem(item_id);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

struct TafangOptView::Ui {
  std::vector<std::unique_ptr<TafangItemRender>> item_list;
  // The banner hangs in the general UI layer, outside this view's nodes, so the view must show,
  // hide and remove it by hand. The weak pointer lets it do so without keeping the banner alive.
  std::weak_ptr<Node> big_bg;
};

TafangOptView::TafangOptView() {
  config_tab_ = {{"fuben_child_view_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetFuben.Atlas()};
  can_penetrate_ = true;
}

TafangOptView::~TafangOptView() {
  if (const NodePtr banner = ui_->big_bg.lock()) banner->removeFromParent();
}

Vec2 TafangOptView::CalcPosByAngle(double angle) {
  const double radians = angle * M_PI / 180;
  // Floor cuts to two decimals towards minus infinity: 12.349 becomes 12.34, but -12.341 becomes
  // -12.35.
  auto cut = [](double v) { return std::floor(v * 100) / 100; };
  return {static_cast<float>(cut(kRadius * std::cos(radians))), static_cast<float>(cut(kRadius * std::sin(radians)))};
}

Vec2 TafangOptView::ItemPosition(int i, int n) {
  const double step = kArc / n;
  // Centres the fan on 135 degrees, up and to the left, whatever the arc and the count. With an
  // arc of 120 and four items the step is 30 and the angles are 90, 120, 150 and 180. The count
  // must not be 0, since the step divides by it.
  const double first = step / 2 + 90 - (kArc - 90) * 0.5;
  double angle = std::fmod(first + step * i, 360);
  // The remainder keeps the sign of the angle, so a negative one is brought back into 0 to 360.
  if (angle < 0) angle += 360;
  const Vec2 point = CalcPosByAngle(angle);
  return point + kArcCentre + Vec2{i == n - 1 ? kLastShift : 0, 0};
}

// Hands out the logic's own list, so what the items erase is gone for the dungeon too. Without
// that logic callers get a shared list, emptied on each such call so that nothing written to it
// lasts.
std::vector<TafangTable::Guide>& TafangOptView::GuideT() {
  static std::vector<TafangTable::Guide> none;
  TafangFbLogic* logic = Logic();
  if (!logic) none.clear();
  return logic ? logic->GetGuideT() : none;
}

// Works like GuideT: a live list while the dungeon's logic runs, an empty one otherwise.
std::vector<TafangTable::Tile>& TafangOptView::AutoPlacePosT() {
  static std::vector<TafangTable::Tile> none;
  TafangFbLogic* logic = Logic();
  if (!logic) none.clear();
  return logic ? logic->GetAutoPlacePosT() : none;
}

// At the lower right corner of the screen, with nothing of its own to take touches.
bool TafangOptView::CreateRootNode() {
  if (!XuiBaseView::CreateRootNode()) return false;
  GetRealRootNode()->setPosition({HandleRenderUnit().GetSize().width, 0});
  return true;
}

void TafangOptView::LoadCallBack() {
  const std::vector<TafangTable::OptItem>& items = Config(TafangFubenCfg).optItems;
  const int n = static_cast<int>(items.size());
  const NodePtr root = GetRootNode();
  for (int i = 0; i < n; ++i) {
    auto render = std::make_unique<TafangItemRender>();
    render->SetUiConfig(Ph("ph_tf_item").record);
    render->SetIsUseStepCalc(true);
    render->SetAnchorPoint(kItemAnchor);
    render->SetPosition(ItemPosition(i, n));
    render->SetIndex(i);
    // Names count from 1 while the index counts from 0.
    render->GetView()->setName("tf_item_" + std::to_string(i + 1));
    AddName(render->GetView()->getName(), render->GetView());
    render->SetData(items[i]);
    root->addChild(render->GetView(), kItemZ);
    ui_->item_list.push_back(std::move(render));
  }
  const Size screen = HandleRenderUnit().GetSize();
  const auto banner = HandleRenderUnit().AddUi(
      XUI::CreateImageView({screen.width / 2 + 100, screen.height - 55}, ResPath::GetFuben("fb_tf_bg_100")), -10);
  banner->setName("tf_banner");
  ui_->big_bg = banner;
  OnClick("layout_tf_start_btn", [this] { OnClickStart(); });
  SetShown("layout_out_fb", false);
  OnClick("layout_out_fb", [this] { OnClickOut(); });
  // Counts, grey pictures and guide circles are all redrawn in OnFlush, so a change in the bag has
  // to trigger it.
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { Flush(); });
  Bind(OtherEventType::TARGET_HEAD_CHANGE, [this] { Flush(); });
}

void TafangOptView::ShowIndexCallBack(int) {
  Flush();
  if (const NodePtr banner = ui_->big_bg.lock()) banner->setVisible(true);
}

void TafangOptView::CloseCallBack() {
  if (const NodePtr banner = ui_->big_bg.lock()) banner->setVisible(false);
}

void TafangOptView::ReleaseCallBack() {
  if (const NodePtr banner = ui_->big_bg.lock()) banner->removeFromParent();
  fuben_alert_.reset();
  is_start_auto_pos_ = false;
}

void TafangOptView::OnFlush(const FlushParams&) {
  for (const auto& item : ui_->item_list) item->Flush();
  // Time left on the dungeon clock is taken as the sign that the waves have started; the start
  // button is then grey and takes no touches.
  const bool started = FubenData::Instance().GetFubenLeftTime() > 0;
  for (const char* name : {"img_start_fb", "img_start_fb_word"}) Get(name)->setGrey(started);
  const NodePtr start = Get("layout_tf_start_btn");
  start->setTouchEnabled(!started);
  // Once the guide has run out and the waves have not begun, the start button is the next step: it
  // gets the circle, and a tap will also walk the role to the start position.
  if (!started && GuideT().empty()) {
    UiInstanceMgr::AddCircleEffect(start);
    is_start_auto_pos_ = true;
  } else {
    UiInstanceMgr::DelCircleEffect(start);
    is_start_auto_pos_ = false;
  }
}

void TafangOptView::OnClickStart() {
  FubenCtrl::TafangStartReq();
  if (!is_start_auto_pos_) return;
  // Cleared at once, so a second tap before the next flush does not set off the walk again.
  is_start_auto_pos_ = false;
  GuajiCtrl::MoveToPos(SceneId(), kStartX, kStartY, 1);
}

void TafangOptView::OnClickOut() {
  FubenData& data = FubenData::Instance();
  // With a total of 60, a player at 60 leaves without a question, while one at 59 is asked first.
  if (Config(TafangFubenCfg).totalMonsterNum <= data.cur_monster_num) return FubenCtrl::OutFubenReq(data.GetFubenId());
  if (!fuben_alert_) {
    // Built at the first need and reused until release. Its callback reads the dungeon id on
    // confirmation, so the reused alert does not hold an old one.
    fuben_alert_ = std::make_unique<Alert>(Language::Fuben::ExitFubenAlert,
                                           [] { FubenCtrl::OutFubenReq(FubenData::Instance().GetFubenId()); });
    fuben_alert_->SetOkString(Language::Common::Confirm);
    fuben_alert_->SetCancelString(Language::Common::Cancel);
  }
  fuben_alert_->Open();
}

}  // namespace tavo
