// The zhenqi page: the zhenqi on offer in two pages of twelve, the chosen one as its effect with ten stars, its
// attributes and cost, activation (which shows it at once), advancing and showing.
#include "base/format.h"
#include "base/lookup.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/fashion/fashion_ctrl.h"
#include "game/fashion/fashion_strings.h"
#include "game/fashion/fashion_views.h"
#include "game/frame/common_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Shows the zhenqi of the preview config in a grid and lets the player activate, advance or show
// the chosen one. Picking a cell stores the choice and calls Flush, and OnFlush redraws the stars,
// attributes, cost and buttons from select_item_ and FashionData. The buttons change no state of
// their own: they send requests through FashionCtrl, and the page redraws when a fashion event or
// a bag change arrives. FlushGrid has to run before a selection is read back from the grid, since
// it is what fills the cells.
constexpr int kKind = FashionKind::ZhenQi;
// Taken off the y of ph_effect, so a spot at y 300 puts the effect at y 200.
constexpr float kEffectDrop = 100;

FashionData& Data() { return FashionData::Instance(); }

// A zhenqi of the grid: grey until owned, a red dot while its need is in the bag and the kind's red dot is up.
class ZhenQiCell : public BaseCell {
  void OnFlush(const ItemDataWrapper& item) override {
    BaseCell::OnFlush(item);
    MakeGray(!Data().Owned(kKind, item.item_id));
    const std::optional<Consume> need = Data().NextNeed(kKind, item.item_id);
    // The remind index speaks for the whole kind, so the cell also checks its own need: it may
    // have none, and a need of id 0 names no material. A missing count reads as 0, which any held
    // number meets.
    const bool dot = Data().GetRemindIndex(kKind) > 0 && need && need->id != 0 &&
                     need->count.value_or(0) <= BagData::Instance().GetItemNumInBagById(need->id);
    XUI::UpdateReimd(GetView(), dot);
  }
};

}  // namespace

struct FashionZhenQiView::Ui {
  BaseGrid<ZhenQiCell> grid;
  Tabbar pages;
  // Null until LoadCallBack creates it, which is why CloseCallBack tests it first.
  std::shared_ptr<AnimateSprite> effect;
  std::vector<std::shared_ptr<XImage>> stars;
};

FashionZhenQiView::FashionZhenQiView() : SubView(ViewDef("Fashion#ZhenQi#ZhenQiChild")) {
  config_tab_ = {{"fashion_ui_cfg", 4}};
  texture_path_list_ = {ResPath::GetFashion.Atlas()};
}

void FashionZhenQiView::LoadCallBack() {
  // Four columns by three rows make a page of 12, so the 24 cells fill two pages, one for each
  // toggle below.
  ui_->grid.Create(Ph("ph_grid"), {.cell_count = kCells, .col = 4, .row = 3});
  ui_->grid.SetIsShowTips(false);
  ui_->grid.SetSelectCallBack([this](ZhenQiCell& cell) {
    // A press on a blank cell keeps the former choice instead of clearing the page.
    if (!cell.GetData()) return;
    select_item_ = cell.GetData()->item_id;
    select_index_ = cell.GetIndex();
    Flush();
  });
  // Toggles and grid follow each other: a toggle turns the grid's page, and the page change
  // callback moves the toggle when the grid itself is turned.
  ui_->pages.CreateWithPathList(Get("layout_zhenqi"), Ph("ph_pages").Position(),
                                {ResPath::GetCommon("toggle_101"), ResPath::GetCommon("toggle_101")},
                                [this](int page) { ui_->grid.ChangeToPage(page); });
  ui_->grid.SetPageChangeCallBack([this](int page, int) { ui_->pages.ChangeToIndex(page); });
  const Placeholder& spot = Ph("ph_effect");
  ui_->effect = RenderUnit::CreateEffect(std::nullopt, Get("layout_zhenqi"),
                                         {.position = Vec2{spot.x, spot.y - kEffectDrop}, .zorder = 5});
  const Placeholder& star_spot = Ph("ph_stars");
  for (int star = 0; star < kStars; ++star) {
    // Splits the width of ph_stars into ten equal slots and centres a star in each: with a width
    // of 200 the first sits 90 left of the spot's x and the last 90 right of it.
    const Vec2 at{star_spot.x - star_spot.w / 2 + (star + 0.5f) * star_spot.w / kStars, star_spot.y};
    ui_->stars.push_back(
        Get("layout_zhenqi")->addChild(XUI::CreateImageView(at, ResPath::GetCommon("star_1_lock")), 20));
  }
  OnClick("btn_upgrade", [this] { OnAdvance(); });
  OnClick("btn_show", [this] { OnShow(); });
  OnClick("btn_tip", [] {
    DescTip::Instance().SetContent(Language::Fashion::DescTip::ZhenQiContent, Language::Fashion::DescTip::ZhenQiTitle);
  });
  // Shared by the fashion events and the bag event, which may arrive while the page is closed. It
  // refills the grid as well, because the grey state and the red dot belong to the cells and
  // OnFlush does not touch them.
  const auto refresh = [this] {
    if (!IsOpen()) return;
    FlushGrid();
    Flush();
  };
  for (const auto* event :
       {&NewFashionEvent::FaShionAdd, &NewFashionEvent::FaShionDelete, &NewFashionEvent::FaShionUpdate}) {
    Bind(*event, refresh);
  }
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [refresh](const BagNotice& notice) {
    // Skips notices that cannot concern an item of type itGenuineQi, so the grid is not refilled
    // for them.
    if (notice.MayAffect([](int id) { return ItemData::GetItemConfig(id).type == ItemType::itGenuineQi; })) refresh();
  });
}

void FashionZhenQiView::ShowIndexCallBack(int) {
  CommonCtrl::Instance().ShowPower(*this, false);
  FlushGrid();
  ui_->grid.SelectCellByIndex(0);
  // The choice is read from the cell itself, so it is right whether or not SelectCellByIndex runs
  // the select callback. With no zhenqi in the config there is no data in the first cell and the
  // id becomes 0.
  const ZhenQiCell* first = ui_->grid.GetCell(0);
  select_index_ = 0;
  select_item_ = first && first->GetData() ? first->GetData()->item_id : 0;
  Flush();
}

void FashionZhenQiView::FlushGrid() {
  std::vector<ItemDataWrapper> cells;
  const auto* rows = FindIn(Config(CLIENT_GAME_GLOBAL_CFG).fashion_preview, kKind);
  // A kind that the config lacks gives an empty list, and so an empty grid.
  for (const FashionPreviewRow& row : rows ? *rows : std::vector<FashionPreviewRow>{}) {
    cells.push_back({.item_id = ItemOf(row), .num = 1, .is_bind = 0});
  }
  ui_->grid.SetDataList(cells);
  // The rows come in config order, so after a refresh the stored index still means the same zhenqi
  // and the player's choice stays marked.
  ui_->grid.SelectCellByIndex(select_index_);
}

void FashionZhenQiView::OnFlush(const FlushParams&) {
  const ItemDataWrapper* owned = Data().Owned(kKind, select_item_);
  const auto [attrs, rise] = Data().GetAvdAttr(select_item_);
  SetRichText("rich_attr", RoleData::FormatAttrContent(attrs), 20);
  // A zhenqi not owned and an owned one without a level both read as 0, which hides the stars. At
  // level 3, stars 1 to 3 load the lit image and 4 to 10 the locked one.
  const int level = owned ? owned->fashion_lv.value_or(0) : 0;
  SetShown("img_star_bg", level > 0);
  for (int star = 1; star <= std::ssize(ui_->stars); ++star) {
    ui_->stars[star - 1]->setVisible(level > 0);
    ui_->stars[star - 1]->loadTexture(ResPath::GetCommon(star <= level ? "star_1_select" : "star_1_lock"));
  }
  // No need means there is no further step: the button goes, and the cost line below says top
  // level instead of a material.
  const std::optional<Consume> need = Data().NextNeed(kKind, select_item_);
  SetShown("btn_upgrade", need.has_value());
  if (auto button = FindNode<XButton>("btn_upgrade")) {
    button->setTitleText(owned ? Language::Fashion::Advance : Language::Fashion::Activate);
  }
  SetImage("btn_show", ResPath::GetFashion(owned && owned->zhuan_level == 1 ? "fashion_5_no" : "fashion_5"));
  const ItemConfig& config = ItemData::GetItemConfig(select_item_);
  // The mask keeps the low 24 bits, so a colour of 0xFF00FF00 is written as the six digits 00ff00.
  SetRichText("rich_name", Format("{color;%06x;%s}", config.color & 0xFFFFFF, RichTextUtil::Plain(config.name)), 24);
  if (config.shape > 0) {
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(config.shape);
    ui_->effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
  if (!need) {
    SetRichText("rich_cost", Format("{color;%s;%s}", COLORSTR::RED, Language::Fashion::TopLevel), 20);
    return;
  }
  const int64_t held = static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(need->id));
  const int64_t count = need->count.value_or(0);
  const ItemConfig& cost = ItemData::GetItemConfig(need->id);
  SetRichText("rich_cost",
              Format("{color;%06x;%s}", cost.color & 0xFFFFFF, RichTextUtil::Plain(cost.name)) +
                  Format("{color;%s;(%d/%d)}", held >= count ? COLORSTR::GREEN : COLORSTR::RED, held, count),
              20);
}

// One button does two jobs. An owned zhenqi advances if the bag holds enough material; one not
// owned is activated if the bag holds the item itself. Success and top level return early, so the
// end is reached when something is short, with short_item naming it: the material for an owned
// zhenqi, otherwise the zhenqi.
void FashionZhenQiView::OnAdvance() {
  int short_item = select_item_;
  if (const ItemDataWrapper* owned = Data().Owned(kKind, select_item_)) {
    const std::optional<Consume> need = Data().NextNeed(kKind, select_item_);
    if (!need) return SysMsgCtrl::FloatingTopRightText(Language::Fashion::TopLevel);
    if (BagData::Instance().GetItemNumInBagById(need->id) >= need->count.value_or(0)) {
      return FashionCtrl::SendZhenQiUpgrade(owned->series);
    }
    short_item = need->id;
  } else if (const ItemMap& held = BagData::Instance().GetSeriesByItemId(select_item_); !held.empty()) {
    // Activated and shown at once.
    FashionCtrl::SendXingXiangGuan(held.begin()->first);
    // Sent after the activation, since a zhenqi must be owned before it can be shown, a rule
    // OnShow keeps too. Both requests name the same copy, the first in the map.
    return FashionCtrl::SendHuanhuaEquipReq(held.begin()->first);
  }
  const std::string& name = ItemData::GetItemConfig(short_item).name;
  SysMsgCtrl::FloatingTopRightText(
      Format(Language::Fashion::ItemShort, name.empty() ? Language::Fashion::Material : name));
  Tips::OpenGetStuffTip(short_item);
}

void FashionZhenQiView::OnShow() {
  const ItemDataWrapper* owned = Data().Owned(kKind, select_item_);
  if (!owned) return SysMsgCtrl::FloatingTopRightText(Language::Fashion::ActivateFirst);
  const ItemDataWrapper* shown = Data().GetHadHuanhuaZhenQiData();
  // Acts as a toggle, matched by series: the zhenqi now shown is taken off, any other is put on.
  // With none shown the test is false and the show request goes out.
  shown && shown->series == owned->series ? FashionCtrl::SendCancelHuanHuaEquipReq(owned->series)
                                          : FashionCtrl::SendHuanhuaEquipReq(owned->series);
}

void FashionZhenQiView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void FashionZhenQiView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  if (ui_->effect) ui_->effect->setStop();
  select_item_ = 0;
  select_index_ = 0;
}

}  // namespace tavo
