// The god-equipment window and the two steel-grain tips.
#include <algorithm>
#include <vector>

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

// --- The two tips

namespace {

// Room kept under a tip's last line, to its plate's edge.
constexpr float kTipMargin = 30;
// Between a section of a tip and the heading that follows it.
constexpr float kSectionGap = 20;

// A tip drawn in a window made for its longest text: with fewer lines the plate shrinks to them about its middle, and
// what stands on it moves down with it. Each fit starts from the places of the layout, so that a flush fits afresh.
class TipFit {
 public:
  void Keep(const NodePtr& plate, std::vector<NodePtr> on_it) {
    plate_ = plate;
    size_ = plate->getContentSize();
    at_ = plate->getPosition();
    on_it_.clear();
    for (NodePtr& node : on_it) on_it_.push_back({node, node->getPosition()});
  }
  // The nodes back where the layout has them: the tip sets the places of its sections from these.
  void Reset() const {
    if (!plate_) return;
    plate_->setContentSize(size_);
    plate_->setPosition(at_);
    for (const auto& [node, at] : on_it_) node->setPosition(at);
  }
  // `lowest`: the lowest point drawn on the plate, in the plate's parent.
  void Fit(float lowest) const {
    if (!plate_) return;
    const float bottom = at_.y - size_.height / 2;
    const float cut = std::clamp(lowest - kTipMargin - bottom, 0.f, size_.height - 2 * kTipMargin);
    plate_->setContentSize({size_.width, size_.height - cut});
    for (const auto& [node, at] : on_it_) node->setPositionY(node->getPositionY() - cut / 2);
  }

 private:
  NodePtr plate_;
  Size size_;
  Vec2 at_;
  std::vector<std::pair<NodePtr, Vec2>> on_it_;
};

// The height that a rich text's lines take.
float LinesHeight(const NodePtr& node) {
  auto* rich = dynamic_cast<XRichText*>(node.get());
  if (!rich) return 0;
  rich->refreshView();
  return rich->getInnerContainerSize().height;
}

}  // namespace

// --- The suit tip

struct RexueSteelGrainSuit::Ui {
  TipFit fit;
};

void RexueSteelGrainSuit::LoadCallBack() {
  ui_->fit.Keep(Get("img9_bg"), {Get("lbl_title"), Get("rich_cur_text"), Get("rich_next_text")});
}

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
  // The next tier follows the lines of this one, and the window ends under the last.
  ui_->fit.Reset();
  const NodePtr cur = Get("rich_cur_text");
  const NodePtr following = Get("rich_next_text");
  const float cur_end = cur->getPositionY() - LinesHeight(cur);
  following->setPositionY(cur_end - kSectionGap);
  ui_->fit.Fit(next ? following->getPositionY() - LinesHeight(following) : cur_end);
}

// --- The attribute tip

struct RexueSteelGrainAttr::Ui {
  std::shared_ptr<XScrollView> scroll;
  std::shared_ptr<XRichText> total;
  Size area;
  TipFit fit;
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
  ui_->fit.Keep(Get("img_bg"), {Get("layout_spirit_suit")});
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
  // The second section follows the lines of the first, and the window ends under its last line.
  ui_->fit.Reset();
  const NodePtr cur_title = Get("rich_cur_title");
  const NodePtr cur_attr = Get("rich_cur_attr");
  const float title_drop = cur_title->getPositionY() - cur_attr->getPositionY();
  cur_title->setPositionY(ui_->scroll->getPositionY() - shown - kSectionGap);
  cur_attr->setPositionY(cur_title->getPositionY() - title_drop);
  ui_->fit.Fit(cur_attr->getPositionY() - LinesHeight(cur_attr));
}

}  // namespace tavo
