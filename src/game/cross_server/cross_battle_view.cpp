// The cross battle window and its six-world entrance page.
#include "base/format.h"
#include "base/lookup.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/cross_server/cross_server_strings.h"
#include "game/cross_server/cross_server_views.h"
#include "game/item/base_cell.h"
#include "game/role/role_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

namespace CS = Language::CrossServer;

// Distance between the centres of neighbouring drop cells. The cells are anchored at their middle,
// so the first stands on the start mark, the second 80 to its right and the third 160.
constexpr float kDropPitch = 80;
constexpr int kHighlightEffect = 1208;

}  // namespace

// Moves a rich text out of its layout into a scroll view that covers the same box, then fills it.
// The text's position is taken as its top left corner, while the scroll view is placed by its
// centre: a text of 200 by 150 at (100, 400) gives a view centred at (200, 325). Without a height
// the box keeps the one from the layout. The text must already have a parent.
void ScrollRichText(const std::shared_ptr<XRichText>& rich, std::optional<float> height, std::string_view markup,
                    float line_space, int font_size) {
  const Size size{rich->getContentSize().width, height.value_or(rich->getContentSize().height)};
  const Vec2 top_left = rich->getPosition();
  auto scroll = XUI::CreateScrollView({top_left.x + size.width / 2, top_left.y - size.height / 2}, size);
  // The parent is reached through the text, so the scroll view has to go in before the text is
  // taken out. It takes over the text's z order and with it the place among the siblings.
  rich->getParent()->addChild(scroll, rich->getLocalZOrder());
  rich->removeFromParent();
  scroll->addChild(rich);
  if (line_space > 0) rich->setVerticalSpace(line_space);
  RichTextUtil::ParseRichText(rich, markup, font_size);
  // The list scrolls as far as the text runs, past the box that the layout gave it.
  const float content = std::max(rich->getInnerContainerSize().height, size.height);
  // Heights in the container count up from its bottom, so the top of the text goes to y = content.
  // A text of 90 in a box of 150 gives a content of 150 and still begins at the upper edge. The
  // measuring has to follow the line spacing and the parsing, which both change the height.
  scroll->setInnerContainerSize({size.width, content});
  rich->setPosition({0, content});
  scroll->jumpToTop();
}

// --- The entrance page

struct CrossBattleEntrancePage::Ui {
  std::vector<NodePtr> icons;  // entrance i at i - 1
  // Made on demand by ShowSelection and then reused; the row grows to the longest drop list shown
  // so far.
  std::vector<std::unique_ptr<BaseCell>> drops;
};

CrossBattleEntrancePage::CrossBattleEntrancePage() : SubView(ViewDef("CrossBattle#Entrance")) {
  config_tab_ = {{"cross_boss_ui_cfg", 5}};
  texture_path_list_ = {ResPath::GetCrossBattle.Atlas()};
}

CrossBattleEntrancePage::~CrossBattleEntrancePage() = default;

void CrossBattleEntrancePage::LoadCallBack() {
  ScrollRichText(Get<XRichText>("rich_rule"), std::nullopt, CrossServerData::CrossBattleRule(), 2);
  SetText("btn_buy_tumo", CS::BuyTulong);
  XUI::RichTextSetCenter(Get<XRichText>("rich_cur_tumo_val"));
  // The layout decides how many entrances there are: the loop ends at the first number without a
  // placeholder, so the numbers must run from 1 without a gap.
  for (int i = 1; FindPh("ph_battle" + std::to_string(i)); ++i) {
    const Placeholder& spot = Ph("ph_battle" + std::to_string(i));
    auto icon = XUI::CreateLayout({spot.x, spot.y}, {spot.w, spot.h});
    icon->setAnchorPoint({0.5f, 0.5f});
    spot.parent.get()->addChild(icon, 10);
    auto picture = XUI::CreateImageView({spot.w / 2, spot.h / 2 + 20},
                                        ResPath::GetCrossBattle("cross_battle_icon" + std::to_string(i)));
    icon->addChild(picture, 1);
    auto name = XUI::CreateRichText({0, 50}, {spot.w, 50});
    name->setAnchorPoint({0, 1});
    icon->addChild(name, 2);
    AddName("rich_battle_name" + std::to_string(i), name);
    auto mark = XUI::CreateImageViewScale9({spot.w / 2, spot.h / 2}, {spot.w, spot.h}, ResPath::GetCommon("img9_285"));
    icon->addChild(mark, 3);
    // ShowSelection finds the mark by this name, built from the same number counted from 1.
    AddName("img_select" + std::to_string(i), mark);
    // An entrance without a row keeps an empty name but can still be clicked. The colours and the
    // highlight effect are settled here on load; OnFlush leaves them as they are.
    if (const SixWorldTable::Entrance* row = CrossServerData::GetEntrancesCfg(i)) {
      const bool admits = CrossServerData::EntranceAdmits(i);
      RichTextUtil::ParseRichText(
          name,
          Format(CS::EntranceName, admits ? COLORSTR::GREEN : COLORSTR::RED, RichTextUtil::Plain(row->fubenName),
                 admits ? COLORSTR::GREEN : COLORSTR::RED, Format("%s-%s", row->needmincircle, row->needmaxcircle)),
          18);
      name->setHorizontalAlignment(RichHAlignment::HA_CENTER);
      if (admits) {
        if (auto effect = RenderUnit::CreateEffect(kHighlightEffect, icon)) {
          effect->setPosition({spot.w / 2, spot.h / 2 + 20});
          effect->setScale(0.6f);
        }
      }
    }
    icon->setTouchEnabled(true);
    XUI::AddClickEventListener(icon, [this, i] { SelectEntrance(i); });
    AddName("entrance_" + std::to_string(i), icon);
    ui_->icons.push_back(icon);
  }
  OnClick("btn_enter", [this] { Enter(); });
  OnClick("btn_buy_tumo", [] { CrossServerCtrl::Instance().BuyTumo(); });
}

void CrossBattleEntrancePage::ShowIndexCallBack(int) {
  // Has to be set before Flush, which draws the marks and drops from it. When no entrance admits
  // the role the first one is shown, and Enter still turns the role away.
  selected_ = CrossServerData::GetCanEnterEntranceIndex().value_or(1);
  Flush();
}

void CrossBattleEntrancePage::OnFlush(const FlushParams&) {
  const int tumo = CrossServerData::Instance().TumoVal();
  SetRichText("rich_cur_tumo_val", Format(CS::CurTumoVal, tumo > 0 ? "1eff00" : "ff2828", tumo));
  XUI::RichTextSetCenter(Get<XRichText>("rich_cur_tumo_val"));
  SetText("btn_enter", IS_ON_CROSSSERVER ? CS::IsCrossServerStr : CS::EnterBattle);
  Get<XButton>("btn_enter")->setEnabled(!IS_ON_CROSSSERVER);
  ShowSelection();
}

// Redraws just the marks and drops, since neither the token line nor the enter button depends on
// the selection.
void CrossBattleEntrancePage::SelectEntrance(int index) {
  if (index == selected_) return;
  selected_ = index;
  ShowSelection();
}

void CrossBattleEntrancePage::ShowSelection() {
  for (size_t i = 0; i < ui_->icons.size(); ++i)
    SetShown("img_select" + std::to_string(i + 1), selected_ == static_cast<int>(i) + 1);
  const std::vector<ItemDataWrapper> drops = CrossServerData::GetEntrancesDrops(selected_);
  const Placeholder& start = Ph("ph_ljdl_start");
  // Makes only the cells still lacking. Going from three drops to five adds two cells, at 240 and
  // 320 from the start mark; going back to three hides them again.
  while (ui_->drops.size() < drops.size()) {
    auto cell = std::make_unique<BaseCell>();
    cell->SetScale(0.95f);
    cell->SetAnchorPoint({0.5f, 0.5f});
    cell->SetPosition({start.x + kDropPitch * static_cast<float>(ui_->drops.size()), start.y});
    start.parent.get()->addChild(cell->GetView(), 20);
    ui_->drops.push_back(std::move(cell));
  }
  for (size_t i = 0; i < ui_->drops.size(); ++i) {
    ui_->drops[i]->SetVisible(i < drops.size());
    if (i < drops.size()) ui_->drops[i]->SetData(drops[i]);
  }
}

// Asks for the admitting entrance afresh at the click, as the role may have changed since the page
// was shown. One message says that no entrance fits, the other that a different one is selected;
// the request goes out only when both agree.
void CrossBattleEntrancePage::Enter() {
  const std::optional<int> entrance = CrossServerData::GetCanEnterEntranceIndex();
  if (!entrance) return SysMsgCtrl::FloatingTopRightText(CS::NoConformityEntrance);
  if (*entrance != selected_) return SysMsgCtrl::FloatingTopRightText(CS::CircleNotRight);
  CrossServerCtrl::SentJoinCrossServerReq(static_cast<int>(CROSS_SERVER_TYPE::FUBEN), *entrance);
}

// --- The window

CrossBattleView::CrossBattleView() : BaseView(ViewDef("CrossBattle")) {
  UseCommonFrame(ResPath::GetWord("CrossBattle"), {"Entrance", "Equip", "Brand"});
  entrance_ = std::make_unique<CrossBattleEntrancePage>();
  equip_ = std::make_unique<CrossBattleEquipPage>();
  brand_ = std::make_unique<CrossBattleBrandPage>();
}

CrossBattleView::~CrossBattleView() = default;

void CrossBattleView::FlushEntrance() {
  if (entrance_->IsOpen()) entrance_->Flush();
}

void CrossBattleView::FlushEquip() {
  if (equip_->IsOpen()) equip_->Flush();
}

// These two notices reach the equip page whether it is open or not, unlike the flush calls, which
// ask first.
void CrossBattleView::ItemDataChangeCallback(const BagNotice& notice) { equip_->ItemDataChangeCallback(notice); }
void CrossBattleView::RoleDataChangeCallback(OBJ_ATTR key) { equip_->RoleDataChangeCallback(key); }

void CrossBattleView::FlushBrand(int turned) {
  // FlushCards is called directly and not by way of Flush, so the page has to be loaded as well as
  // open.
  if (brand_->IsOpen() && brand_->IsLoaded()) brand_->FlushCards(turned);
}

void CrossBattleView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }
void CrossBattleView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace tavo
