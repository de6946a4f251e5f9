// The transform tab of the companion window.
#include <cmath>

#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_list_view.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/frame/common_ctrl.h"
#include "game/role/role_data.h"
#include "game/zhanjiang/zhanjiang_attr_item.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "game/zhanjiang/zhanjiang_views.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// How long the gains stay beside the second list's values after a level-up.
constexpr double kGainSeconds = 3;
// Played for a type that has no record or whose record names no effect.
constexpr int kDefaultEffect = 1;

// Null until the pet's record has come. It points into the pet's data object, so fetch it anew for
// each use and do not keep it.
const HeroInfo* WarPetInfo() {
  const ZhangchongData* pet = ZhanjiangCtrl::GetData(HERO_TYPE::ZC);
  return pet && pet->GetOtherInfoList() ? &*pet->GetOtherInfoList() : nullptr;
}

// 0 means not activated, and is also the answer for an unknown type or a pet without a record. The
// list starts at type 1, hence the index type - 1.
int LevelIn(int type) {
  const HeroInfo* info = WarPetInfo();
  const int* level = info && type >= 1 ? FindAt(info->huanhua_level_list, type - 1) : nullptr;
  return level ? *level : 0;
}

const HuanhuaRecord* Record(int type) {
  const ZhanjiangCtrl* ctrl = ZhanjiangCtrl::Find();
  return ctrl ? ctrl->GetHuanhuaCfg(type) : nullptr;
}

// The consumes of the level after `level`; empty at the top.
std::vector<Consume> NextConsumes(int type, int level) {
  // Levels count from 1 and rows from 0, so index `level` is already the next level's row; level 0
  // gives the cost of activation.
  const HuanhuaRecord* record = Record(type);
  const HuanhuaLevel* next = record ? FindAt(record->levels, level) : nullptr;
  return next ? next->consumes : std::vector<Consume>{};
}

// Sends a single attribute through the role's own formatter, so that a gain reads like the value
// beside it. Empty if the formatter gives no line.
std::string ValueText(GAME_ATTRIBUTE_TYPE type, double value) {
  const std::vector<AttrRow> rows = RoleData::FormatRoleAttrStrNotCombination({{.type = type, .value = value}});
  return rows.empty() ? "" : rows.front().value_str;
}

// Sorts a copy by the enum's number and leaves the config's list as it is; attributes of equal
// type keep their order.
AttrList SortedByType(AttrList attrs) {
  std::ranges::stable_sort(attrs, {}, [](const TypedAttr& attr) { return static_cast<int>(attr.type); });
  return attrs;
}

struct HuanhuaRow {
  int type = 0;
};

// A transform type; the row carries its type, whatever its position.
class ItemRender : public Render<HuanhuaRow> {
  void OnFlush(const HuanhuaRow& row) override {
    const bool activated = LevelIn(row.type) > 0;
    SetImage("img_icon", ResPath::GetZhanjiang(Format("huanhua_%d", row.type)));
    SetImage("img_name", ResPath::GetZhanjiang(Format("huanhua_name_%d", row.type)));
    Get("img_icon")->setGrey(!activated);
    Get("img_name")->setGrey(!activated);
    SetShown("img_select", IsSelect());
    SetRedDot("img_red", BagData::CheckConsumesCount(NextConsumes(row.type, LevelIn(row.type))));
  }
  // The selection mark is a node of the row's layout, so a change redraws the row, and no separate
  // select effect is made.
  void OnSelectChange(bool) override { Flush(); }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// Locked types are left out, so a row's position is not its type: if only 1 and 3 are unlocked,
// type 3 stands at position 1.
std::vector<int> ZhanjiangHuanhuaView::UnlockedTypes() {
  std::vector<int> types;
  for (int type = 1; const HuanhuaRecord* record = Record(type); ++type) {
    if (ZhanjiangCtrl::IsHuanhuaUnlocked(*record)) types.push_back(type);
  }
  return types;
}

struct ZhanjiangHuanhuaView::Ui {
  ListView<ItemRender> types;
  ListView<ZhanjiangAttrItem> attrs;
  ListView<ZhanjiangAttrItem> add_attrs;
  // The second list's rows as last shown, gains included. FlushAttrLists compares the new rows
  // with them.
  std::vector<AttrRow> relo_attr;
  Handle timer;
  std::shared_ptr<AnimateSprite> effect;
  // The effect now playing, kept so that a flush restarts the animation only when the id changes.
  int effect_id = 0;
  std::shared_ptr<XText> top_text;
  std::shared_ptr<XRichText> rank_label;
};

ZhanjiangHuanhuaView::ZhanjiangHuanhuaView() : SubView(ViewDef("ZhanjiangView#Huanhua")) {
  config_tab_ = {{"zhanjiang_ui_cfg", 3}};
  texture_path_list_ = {ResPath::GetZhanjiang.Atlas(), ResPath::GetRole.Atlas(), ResPath::GetFashion.Atlas()};
}

int ZhanjiangHuanhuaView::LevelOf(int type) const { return LevelIn(type); }

void ZhanjiangHuanhuaView::LoadCallBack() {
  const Placeholder& list_spot = Ph("ph_list");
  ui_->types.Create(list_spot, {.row = Ph("ph_item").record, .direction = ScrollDir::Horizontal});
  ui_->types.SetSelectCallBack([this](ItemRender& row) {
    if (row.GetData()) SelectType(row.GetData()->type);
  });
  ui_->types.GetView()->addScrollEventListener([this](XScrollView&, ScrollEventType, float, float) {
    if (IsOpen() && IsLoaded()) FlushArrows();
  });
  // Both lists use the same row class, but this layout names its nodes differently from the
  // class's defaults.
  const auto attr_item = [] {
    return std::make_unique<ZhanjiangAttrItem>(
        ZhanjiangAttrItem::Names{.name = "lbl_attr_name", .value = "rich_attr_value", .add = "rich_add_text"});
  };
  ui_->attrs.Create(Ph("ph_attr_1"), {.row = Ph("ph_attr_item").record, .interval = 3}, attr_item);
  ui_->add_attrs.Create(Ph("ph_attr_2"), {.row = Ph("ph_attr_item").record, .interval = 3}, attr_item);

  const auto button = Get("btn_1");
  ui_->top_text = XUI::CreateText(button->getPosition() + Vec2{0, 50}, {250, 27}, TextHAlignment::Center,
                                  Language::Common::AlreadyTopLv, 22, COLOR3B::RED, TextVAlignment::Center);
  ui_->top_text->setAnchorPoint({0.5, 0.5});
  // Hidden until OnFlush finds no next level; it then takes the place of the button.
  ui_->top_text->setVisible(false);
  button->getParent()->addChild(ui_->top_text, 99);
  AddName("lbl_top", ui_->top_text);

  const auto jie_bg = Get("img9_jie_bg");
  ui_->rank_label = XUI::CreateRichText({}, {27, 150});
  ui_->rank_label->setAnchorPoint({0.5, 0.5});
  ui_->rank_label->setPosition(jie_bg->getPosition() + Vec2{1, 0});
  jie_bg->getParent()->addChild(ui_->rank_label, 99);

  OnClick("btn_1", [this] { OnLevelButton(); });
  OnClick("btn_2", [this] { OnShowButton(); });
  if (ZhangchongData* pet = ZhanjiangCtrl::GetData(HERO_TYPE::ZC)) {
    AddEvent(*pet, ZhangchongData::DATA_CHANGE, [this](const HeroDataChange& change) {
      if (!IsOpen() || !IsLoaded()) return;
      // The rows are redrawn on their own because OnFlush leaves them alone. ls_time_ has to be
      // set before Flush, which reads it to decide whether gains are shown.
      FlushRows();
      ls_time_ = change.hunhuan_arrt_vis;
      Flush();
    });
  }
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    const ZhanjiangCtrl* ctrl = ZhanjiangCtrl::Find();
    if (!IsOpen() || !IsLoaded() || !ctrl) return;
    // Materials of any type matter, not just the selected one's, since every row has its own red
    // dot.
    if (!notice.MayAffect([ctrl](int id) { return ctrl->GetHuanhuaConsumeId().contains(id); })) return;
    FlushRows();
    Flush();
  });
}

void ZhanjiangHuanhuaView::ShowIndexCallBack(int) {
  CommonCtrl& frame = CommonCtrl::Instance();
  frame.StopPowerAnimation();
  frame.ShowPower(*this, true);
  const ZhangchongData* pet = ZhanjiangCtrl::GetData(HERO_TYPE::ZC);
  frame.FlushPower(pet ? static_cast<int64_t>(std::floor(pet->GetHuanHuaPower())) : 0);
  // Opening the tab shows no gains, whatever was pending before.
  ls_time_ = false;
  FlushArrows();
  std::vector<HuanhuaRow> rows;
  for (const int type : UnlockedTypes()) rows.push_back({.type = type});
  // The rows go in before SelectType, which looks the type up among them.
  ui_->types.SetDataList(std::move(rows));
  const HeroInfo* info = WarPetInfo();
  // Starts on the transform the pet now shows, or on type 1 if it shows none.
  SelectType(info && info->huanhua_type > 0 ? info->huanhua_type : 1);
  // Corrects the arrows, which were set before the list had its new rows. Type 5 turns the left
  // one on and leaves the right one as it is; type 9 also hides the right one.
  if (select_type_ > 1) SetShown("img_left", true);
  if (select_type_ >= 9) SetShown("img_right", false);
  Flush();
}

void ZhanjiangHuanhuaView::SelectType(int type) {
  if (!IsOpen() || !IsLoaded()) return;
  // relo_attr still holds the rows of the type left behind, and comparing two types would show a
  // false gain.
  if (type != select_type_) ls_time_ = false;
  select_type_ = type;
  const auto& rows = ui_->types.GetDataList();
  const auto row = std::ranges::find(rows, type, &HuanhuaRow::type);
  if (row != rows.end()) {
    ui_->types.ChangeToIndex(static_cast<int>(row - rows.begin()));
  } else {
    // A type without a row, such as a locked one, is still selected: the page shows it while no
    // row is marked.
    ui_->types.CancelSelect();
  }
  Flush();
}

void ZhanjiangHuanhuaView::FlushRows() {
  for (ItemRender* row : ui_->types.GetAllItems()) row->Flush();
}

// Compares the distance scrolled with the width that does not fit. With an inner width of 900 in a
// view of 600, 300 is hidden: at 0 only the right arrow shows, at 120 both, at 300 only the left.
// The inner position may be negative, hence the absolute value.
void ZhanjiangHuanhuaView::FlushArrows() {
  const auto view = ui_->types.GetView();
  const float x = std::abs(view->getInnerPosition().x);
  const float hidden = view->getInnerContainerSize().width - view->getContentSize().width;
  const bool at_start = x <= 0;
  const bool at_end = !at_start && hidden <= x;
  SetShown("img_left", !at_start);
  SetShown("img_right", !at_end);
}

void ZhanjiangHuanhuaView::OnFlush(const FlushParams&) {
  const int level = LevelOf(select_type_);
  const bool activated = level > 0;
  const ZhangchongData* pet = ZhanjiangCtrl::GetData(HERO_TYPE::ZC);
  const HeroInfo* info = WarPetInfo();
  const bool shown = info && info->huanhua_type == select_type_;

  SetText("btn_1", activated ? Language::Common::Up : Language::Common::Activate);
  SetImage("img_name", ResPath::GetZhanjiang(Format("huanhua_name_big_%d", select_type_)));
  SetImage("btn_2", ResPath::GetFashion(shown ? "fashion_5_no" : "fashion_5"));
  Get<Widget>("btn_2")->setEnabled(activated);
  Get("btn_2")->setGrey(!activated);

  const HuanhuaRecord* record = Record(select_type_);
  const int effect = record && record->effect_id ? *record->effect_id : kDefaultEffect;
  // The effect node is made once and then kept; a later type only swaps its animation.
  if (!ui_->effect) {
    const Placeholder* spot = FindPh("ph_eff");
    ui_->effect = RenderUnit::CreateEffect(effect, spot ? spot->parent.get() : Get("layout_huanhua"),
                                           {.position = spot ? spot->Position() : Vec2{300, 400}, .zorder = 99});
    ui_->effect_id = effect;
  } else if (effect != ui_->effect_id) {
    ui_->effect_id = effect;
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect);
    ui_->effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
  ui_->effect->setGrey(!activated);

  FlushAttrLists();

  // An empty cost means there is no next level. That one fact hides the button and shows the
  // top-level text.
  const std::vector<Consume> cost = NextConsumes(select_type_, level);
  const ConsumeLines lines = BagData::GetConsumeRichText(cost);
  SetRichText("rich_consume", (lines.items.empty() ? std::string() : lines.items.front()) + "  ", 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
  SetShown("btn_1", !cost.empty());
  ui_->top_text->setVisible(cost.empty());
  SetRedDot("btn_1", BagData::CheckConsumesCount(cost));

  CommonCtrl::Instance().FlushPower(pet ? static_cast<int64_t>(std::floor(pet->GetHuanHuaPower())) : 0, true);
  // A type not yet activated is drawn with rank 1, not 0.
  ZhangChongView::DrawRankLabel(ui_->rank_label, *Get<XImage>("img9_jie_bg"), std::max(level, 1));
}

// Fills both lists from the selected type's current level, which is row level - 1. The gain column
// has two uses: before activation it shows what the first level would give, and after a level-up
// it shows for a while how much the second list rose.
void ZhanjiangHuanhuaView::FlushAttrLists() {
  const int level = LevelOf(select_type_);
  const HuanhuaRecord* record = Record(select_type_);
  const HuanhuaLevel* row = record && level > 0 ? FindAt(record->levels, level - 1) : nullptr;
  std::vector<AttrRow> first;
  std::vector<AttrRow> second;
  if (!row) {
    // Not activated: zeros, with the first level's values as what activation gains.
    const HuanhuaLevel* one = record ? FindAt(record->levels, 0) : nullptr;
    const auto zeros_with_gains = [](const AttrList& attrs) {
      AttrList zeros;
      for (const TypedAttr& attr : attrs) zeros.push_back({.type = attr.type, .value = 0});
      std::vector<AttrRow> rows = RoleData::FormatRoleAttrStr(SortedByType(zeros));
      for (AttrRow& line : rows) {
        // Matched by type and not by position, as the rows were sorted and formatted. A line whose
        // type is not found stays without a gain.
        const auto gain = std::ranges::find(attrs, line.type, &TypedAttr::type);
        if (gain != attrs.end()) line.add_value_str = ValueText(gain->type, gain->value);
      }
      return rows;
    };
    if (one) {
      first = zeros_with_gains(one->attrs);
      second = zeros_with_gains(one->addattrs);
    }
    // The gain column already shows the preview here, so no comparison may follow.
    ls_time_ = false;
  } else {
    first = RoleData::FormatRoleAttrStr(SortedByType(row->attrs));
    second = RoleData::FormatRoleAttrStr(SortedByType(row->addattrs));
  }
  if (ls_time_) {
    // Paired by type: a line that is new since the last showing has no old value under another name.
    for (AttrRow& line : second) {
      const auto old = std::ranges::find(ui_->relo_attr, line.type, &AttrRow::type);
      if (old == ui_->relo_attr.end()) continue;
      if (old->value != line.value) {
        line.add_value_str = ValueText(line.type, line.value - old->value);
      } else {
        // A flush during the three seconds, as after a bag change, compares with rows already
        // renewed. If a value rose from 100 to 150, the first pass writes a gain of 50 and the
        // second finds 150 against 150; taking over the old text keeps the 50 in sight.
        line.add_value_str = old->add_value_str;
      }
    }
    ui_->timer = GlobalTimerQuest().AddDelayTimer(
        [this] {
          // Cleared before the lists are filled again, or that pass would set another timer and
          // keep the gains.
          ls_time_ = false;
          ui_->timer.Cancel();
          FlushAttrLists();
        },
        kGainSeconds);
  } else {
    ui_->timer.Cancel();
  }
  ui_->attrs.SetDataList(std::move(first));
  // The list takes its copy before the rows are moved into relo_attr for the next comparison.
  ui_->add_attrs.SetDataList(second);
  ui_->relo_attr = std::move(second);
}

// One button for activation and level-up: at level 0 the next cost is the activation's. The
// request goes out only if the bag covers the cost, and the page changes when the pet's data does.
void ZhanjiangHuanhuaView::OnLevelButton() {
  const std::vector<Consume> cost = NextConsumes(select_type_, LevelOf(select_type_));
  const ZhangchongData* pet = ZhanjiangCtrl::GetData(HERO_TYPE::ZC);
  if (BagData::CheckConsumesCount2(cost, true))
    ZhanjiangCtrl::UpgradeHuanhuaReq(pet ? pet->GetHeroId() : 0, select_type_);
}

// Works as a switch. With type 3 shown, pressing on type 3 sends 0 and takes it off, while
// pressing on type 5 sends 5. A type not activated is refused here too, though its button is
// disabled.
void ZhanjiangHuanhuaView::OnShowButton() {
  if (LevelOf(select_type_) <= 0) return;
  const HeroInfo* info = WarPetInfo();
  const bool shown = info && info->huanhua_type == select_type_;
  ZhanjiangCtrl::HuanhuaReq(info ? info->hero_id : 0, shown ? 0 : select_type_);
}

void ZhanjiangHuanhuaView::ReleaseCallBack() {
  ls_time_ = false;
  // The timer's callback holds this view and fills its lists, so it must not fire once they are
  // released.
  ui_->timer.Cancel();
}

}  // namespace tavo
