// The god-equipment window and the two steel-grain tips.
#include "base/format.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/equip/equip_data.h"
#include "game/fabao/fabao_data.h"
#include "game/frame/common_ctrl.h"
#include "game/rexue_god_equip/rexue_fuzhuang_views.h"
#include "game/rexue_god_equip/rexue_god_equip_views.h"
#include "game/role/role_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {

// --- The window

struct ReXueGodEquipView::Pages {
  RexueChuanshiChildView chuanshi;
  MasterWithView master_with;
  RexueWingComposeView wing_equip;
  RexueZhanchongComposePanel zhanchong;
  RexueEquipAdvancedView advanced;
  RexueGodDuiHuanPanel exchange;
  RexueSteelGrainView steel_grain;
  RexueEquipInjectSoulView inject_soul;
};

ReXueGodEquipView::ReXueGodEquipView() : BaseView(ViewDef("RexueGodEquip")) {
  UseCommonFrame(ResPath::GetWord("title_rexue"),
                 {"Chuanshi", "RexueEquip", "RexueGodEquipDuiHuan", "SpecialRing", "ReXueFuzhuang"});
  SetBackRenderTexture(true);
  is_modal_ = true;
  pages_ = std::make_unique<Pages>();
  // One shared page answers the three groups: its tabs are the children that carry an order. A group none of whose
  // pages is built has no tab.
  static constexpr std::pair<const char*, std::array<const char*, 3>> kGroups[] = {
      {"RexueGodEquip#Chuanshi", {"ChuanshiChild", "SteelGrain"}},
      {"RexueGodEquip#RexueEquip", {"Advanced", "InjectSoul"}},
      {"RexueGodEquip#ReXueFuzhuang", {"MasterWith", "WingEquip", "ZhanChongCompose"}},
  };
  for (const auto& [group, pages] : kGroups) {
    ViewNode& node = ViewDef(group);
    const bool any = std::ranges::any_of(pages, [&](const char* page) {
      const ViewNode* child = page ? node.Child(page) : nullptr;
      return child && child->HasView();
    });
    if (any) CommonCtrl::Instance().AddSubViewDef(node);
  }
}

ReXueGodEquipView::~ReXueGodEquipView() = default;

// --- The suit tip

RexueSteelGrainSuit::RexueSteelGrainSuit() : BaseView(ViewDef("RexueSteelGrainSuit")) {
  config_tab_ = {{"equipment_ui_cfg", 9}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

SuitText RexueSteelGrainSuit::SuitOf(int type) {
  if ((type >= 1 && type <= 7) || type == 9 || type == 11) {
    return ReXueGodEquipData::ToSuitText(EquipData::GetSuitData(type));
  }
  if (type >= 20 && type <= 22) return ReXueGodEquipData::GetSteelGrainSuitData(type - 19);
  if (type >= 23 && type <= 27) return ReXueGodEquipData::GetShenzhuSuitData(type - 22);
  return {};
}

void RexueSteelGrainSuit::OnFlush(const FlushParams& params) {
  // A feature that does not reach the controller names the type as it opens the tip.
  if (params.Has("suit_type")) type_ = params["suit_type"].AsInt(type_);
  const SuitText suit = SuitOf(type_);
  const bool any = !suit.tiers.empty();
  SetRichText("rich_cur_text", any ? ReXueGodEquipData::GetSuitStr(suit, suit.level) : "", 20);
  const bool next = suit.level >= 1 && suit.level < std::ssize(suit.tiers);
  SetRichText("rich_next_text", next ? ReXueGodEquipData::GetSuitStr(suit, suit.level + 1) : "", 20);
}

// --- The attribute tip

struct RexueSteelGrainAttr::Ui {
  std::shared_ptr<XScrollView> scroll;
  std::shared_ptr<XRichText> total;
  Size area;
};

namespace {
std::string AttrLines(const AttrList& attrs) {
  std::string text;
  for (const AttrRow& row : RoleData::FormatRoleAttrStr(attrs)) {
    text += Format("{color;%s;%s：%s}\n", C3b2Str(RoleData::GetAttrColorByType(row.type)), row.type_str, row.value_str);
  }
  return text;
}
}  // namespace

RexueSteelGrainAttr::RexueSteelGrainAttr() : BaseView(ViewDef("RexueSteelGrainAttr")) {
  config_tab_ = {{"rexue_god_equip_ui_cfg", 13}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

void RexueSteelGrainAttr::LoadCallBack() {
  const Placeholder& spot = Ph("ph_all_attr");
  ui_->area = spot.Extent();
  ui_->scroll = XScrollView::create(ScrollDir::Vertical);
  ui_->scroll->setContentSize(spot.Extent());
  ui_->scroll->setAnchorPoint({0, 1});
  ui_->scroll->setPosition({spot.x - spot.w / 2, spot.y + spot.h / 2});
  Get("layout_spirit_suit")->addChild(ui_->scroll);
  ui_->total = XRichText::create();
  ui_->total->setContentSize({370, 0});
  ui_->total->setAnchorPoint({0, 1});
  ui_->scroll->addChild(ui_->total);
}

void RexueSteelGrainAttr::OnFlush(const FlushParams&) {
  // The steel-grain tab's sums, else the magic treasure's while its page is open.
  SteelGrainAttrShow show;
  if (ViewDef("RexueGodEquip#Chuanshi#SteelGrain").IsOpen()) {
    show = ReXueGodEquipData::GetSteelGrainAttrShow();
  } else if (ViewDef("Activity#Fabao").IsOpen()) {
    const FabaoAttrShow fabao = FabaoData::GetFabaoAttrShow();
    show = {.title = fabao.title, .cur_title = fabao.cur_title, .total = fabao.total, .cur = fabao.cur};
  }
  SetRichText("rich_all_title", show.title, 20);
  SetRichText("rich_cur_title", show.cur_title, 20);
  RichTextUtil::ParseRichText(ui_->total, AttrLines(show.total), 20, COLOR3B::WHITE);
  ui_->total->refreshView();
  const float height = ui_->total->getInnerContainerSize().height;
  const float shown = std::min(height, ui_->area.height);
  ui_->scroll->setContentSize({ui_->area.width, shown});
  ui_->scroll->setInnerContainerSize({ui_->area.width, std::max(height, shown)});
  ui_->total->setPosition({0, std::max(height, shown)});
  ui_->scroll->jumpToTop();
  SetRichText("rich_cur_attr", AttrLines(show.cur), 20);
}

}  // namespace tavo
