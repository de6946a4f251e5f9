// The role info page: status lines, the attribute list, the fight power, the strip of extra equipment and the switch
// to the equipment pages below it.
#include <array>

#include "base/format.h"
#include "base/text.h"
#include "config/equip_slots.h"
#include "core/render_unit.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_scroll_view.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/game_vo.h"
#include "game/common/res_path.h"
#include "game/common/role_pages.h"
#include "game/common/tip_openers.h"
#include "game/item/base_cell.h"
#include "game/role/role_attr_item.h"
#include "game/role/role_data.h"
#include "game/role/role_strings.h"
#include "game/role/role_views.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// The attribute grid spaces its rows by this value and the two arrows scroll by it, so one arrow
// click moves the list by one row.
constexpr float kRowPitch = 30;
constexpr int kHelpEffect = 2145;
constexpr int kClearPkItem = 6096;
constexpr char kInfoLink[] = "Role#RoleInfoList";

// Builds the full path, so "Intro" becomes "Role#RoleInfoList#Intro". SelectPage goes through
// FindViewDef instead, because it has to handle a page that is not found.
ViewNode& Page(std::string_view key) { return ViewDef(std::string(kInfoLink) + "#" + std::string(key)); }

// The order here is the order on screen, and LoadCallBack turns each position into an index in
// row_of. Five two-key rows come first, then the single-key ones, so CREATURE_HIT_RATE is row 5.
// The profession picks the attack row: ROLE_PROF_1 gets the physical pair, ROLE_PROF_2 the magic
// pair and any other value the wizard pair.
std::vector<RoleAttrKeys> AttrRows() {
  using enum OBJ_ATTR;
  const int prof = RoleData::Instance().GetProf();
  const RoleAttrKeys attack =
      prof == GameEnum::ROLE_PROF_1   ? RoleAttrKeys{CREATURE_PHYSICAL_ATTACK_MIN, CREATURE_PHYSICAL_ATTACK_MAX}
      : prof == GameEnum::ROLE_PROF_2 ? RoleAttrKeys{CREATURE_MAGIC_ATTACK_MIN, CREATURE_MAGIC_ATTACK_MAX}
                                      : RoleAttrKeys{CREATURE_WIZARD_ATTACK_MIN, CREATURE_WIZARD_ATTACK_MAX};
  std::vector<RoleAttrKeys> rows = {{CREATURE_HP_L, CREATURE_MAX_HP_L},
                                    {CREATURE_MP, CREATURE_MAX_MP},
                                    {ACTOR_INNER, ACTOR_MAX_INNER},
                                    attack,
                                    {CREATURE_PHYSICAL_DEFENCE_MIN, CREATURE_PHYSICAL_DEFENCE_MAX}};
  for (const OBJ_ATTR key : {CREATURE_HIT_RATE,
                             CREATURE_DOGE_RATE,
                             ACTOR_1077,
                             ACTOR_INNER_REDUCE_DAMAGE_ADD,
                             ACTOR_CRITRATE,
                             ACTOR_REDUCE_BAOJI_REAT,
                             ACTOR_RESISTANCECRIT,
                             ACTOR_REDUCE_BAOJI,
                             ACTOR_1080,
                             ACTOR_1081,
                             ACTOR_MOUNT_MIN_ATTACK_RATE,
                             ACTOR_MOUNT_MIN_ATTACK_VALUE,
                             ACTOR_MOUNT_MIN_PHY_DEFENCE_RATE_RATE,
                             ACTOR_MOUNT_MIN_PHY_DEFENCE_RATE_VALUE,
                             ACTOR_FATAL_HIT_RATE,
                             ACTOR_FATAL_HIT_VALUE,
                             ACTOR_REDUCE_FATAL_HIT_RATE,
                             ACTOR_REFLECT_RATE,
                             ACTOR_ABSORBHPRATE,
                             ACTOR_ABOSRBHP,
                             ACTOR_PK_DAMAGE,
                             ACTOR_REDUCE_PK_DAMAGE,
                             ACTOR_DAMAGE_UP,
                             ACTOR_MOUNT_HP_RATE_ADD,
                             ACTOR_1082,
                             ACTOR_1083,
                             ACTOR_1084}) {
    // The second key stays empty, and LoadCallBack tests for that before it maps a second key to
    // the row.
    rows.push_back({key});
  }
  return rows;
}

// One cell of the strip: a hand of rings, or a kill-array slot.
struct StripEntry {
  // When set, the cell looks up a hand of rings and slot keeps its unused 0. When empty, slot
  // names the kill-array position. Code that compares slots must therefore check hand first.
  std::optional<int> hand;
  int slot = 0;
  int img = 0;
  int word = 0;
  std::string link;  // opened from an empty cell
};

const std::array<StripEntry, 6>& StripEntries() {
  static const std::array<StripEntry, 6> entries = {{
      {.hand = 0, .img = 20, .word = 20, .link = "RingEquip#LeftHand"},
      {.slot = EquipSlot::itKillArrayShaPos, .img = 16, .word = 16, .link = "RexueGodEquip#ReXueFuzhuang#MasterWith"},
      {.slot = EquipSlot::itKillArrayMostPos, .img = 17, .word = 17, .link = "RexueGodEquip#ReXueFuzhuang#MasterWith"},
      {.slot = EquipSlot::itKillArrayRobberyPos,
       .img = 18,
       .word = 18,
       .link = "RexueGodEquip#ReXueFuzhuang#MasterWith"},
      {.slot = EquipSlot::itKillArrayLifePos, .img = 19, .word = 19, .link = "RexueGodEquip#ReXueFuzhuang#MasterWith"},
      {.hand = 1, .img = 21, .word = 20, .link = "RingEquip#RightHand"},
  }};
  return entries;
}

// Draws one strip entry from what RolePages answers for its hand or slot. The cell only shows
// state; taps are handled by the select callback that LoadCallBack gives to the strip, which reads
// Piece() and had_remind as the last refresh left them.
class StripCell : public Render<StripEntry> {
 public:
  bool had_remind = false;  // a kill-array cell's red dot at its last refresh

  const std::optional<ItemDataWrapper>& Piece() const { return cell_.GetData(); }

 private:
  // The inner cell's own events and tips are switched off because the strip's select callback
  // decides what a tap opens.
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetCellSpecialBg(ResPath::GetCommon("cell_118"));
    cell_.SetEventEnabled(false);
    cell_.SetIsShowTips(false);
  }

  void OnFlush(const StripEntry& entry) override {
    ItemRef piece;
    bool remind = false;
    if (entry.hand) {
      // If nothing answers for this hand, a default Slot stands in, so the rest of the refresh
      // needs no separate case. The kill-array branch does the same.
      const RolePages::Slot rings = RolePages::RingHands().FirstAnswer(*entry.hand).value_or(RolePages::Slot());
      piece = rings.piece;
      remind = rings.better;
    } else {
      const RolePages::Slot worn = RolePages::Slots().FirstAnswer(entry.slot).value_or(RolePages::Slot());
      piece = worn.piece;
      remind = worn.better;
      had_remind = remind;
    }
    // The placeholder skin is set once, at the first refresh that finds no piece, and is then
    // kept. A cell that starts out filled gets its skin only when it first becomes empty.
    if (!skinned_ && !piece) {
      cell_.SetSkinStyle({.bg_ta = ResPath::GetEquipImg(entry.img), .bg_ta2 = ResPath::GetEquipWord(entry.word)});
      skinned_ = true;
    }
    cell_.SetData(piece);
    // Shows the placeholder only while the cell is empty. For example, a cell first drawn empty is
    // skinned and shows it, a piece arriving hides it, and taking the piece off shows it again
    // without setting the skin a second time.
    cell_.SetNoIconImgVis(skinned_ && !piece);
    cell_.SetBindIconVisible(false);
    cell_.SetAddIconPath(!piece);
    cell_.SetRemind(remind);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell cell_;
  bool skinned_ = false;
};

// An entry of the page list, which opens one of the equipment pages.
struct PageEntry {
  // Also the number in the texture names: position 1 loads equip_icon_1 and equip_name_1. The list
  // index counts from 0, so it is one less.
  int position = 1;  // from 1
  std::string key;
};

class PageListRender : public Render<PageEntry> {
  void CreateChildCallBack() override {
    const Size size = GetView()->getContentSize();
    bg_ = GetView()->addChild(XUI::CreateImageView({size.width / 2, size.height / 2}), 0);
    icon_ = GetView()->addChild(XUI::CreateImageView({size.width / 2, size.height / 2 + 8}), 1);
    name_ = GetView()->addChild(XUI::CreateImageView({size.width / 2, 16}), 2);
  }

  void OnFlush(const PageEntry& entry) override {
    bg_->loadTexture(ResPath::GetRole(IsSelect() ? "equip_cell_select" : "equip_cell"));
    icon_->loadTexture(ResPath::GetRole("equip_icon_" + std::to_string(entry.position)));
    name_->loadTexture(ResPath::GetRole("equip_name_" + std::to_string(entry.position)));
  }

  // The selected look is a different background texture chosen in OnFlush, so a change of
  // selection has to redraw the entry.
  void OnSelectChange(bool) override { Flush(); }
  NodePtr CreateSelectEffect() override { return nullptr; }

  NodeRef<XImage> bg_;
  NodeRef<XImage> icon_;
  NodeRef<XImage> name_;
};

// SelectPage uses the list index to look up an entry here, and position selects its pictures.
// Adding or moving an entry means keeping positions in step with the order and having textures for
// the new number.
const std::vector<PageEntry>& PageEntries() {
  static const std::vector<PageEntry> entries = {{1, "Chuanshi"}, {2, "LuxuryEquip"}, {3, "Rexue"}, {4, "MagicEquip"},
                                                 {5, "Shashen"},  {6, "Soaring"},     {7, "BiSha"}};
  return entries;
}

}  // namespace

struct RoleInfoListView::Ui {
  GridScroll2<RoleAttrItem> attrs;
  std::map<OBJ_ATTR, int> row_of;  // both keys of a pair lead to its row
  FightPowerView power;
  ListView<StripCell> strip;
  ListView<PageListRender> pages;
  // Set once OnSwitch has built the page list, which happens at the first switch on server day 5
  // or later. ShowStrip touches both lists, so ShowIndexCallBack calls it only when this is true.
  bool pages_made = false;
};

RoleInfoListView::RoleInfoListView() : SubView(ViewDef(kInfoLink)) {
  config_tab_ = {{"role1_ui_cfg", 1}, {"role1_ui_cfg", 3, {0}, true, 999}};
  texture_path_list_ = {"res/xui/role.png", "res/xui/equipbg.png"};
}

void RoleInfoListView::LoadCallBack() {
  const Placeholder& attr_spot = Ph("ph_attr");
  ui_->attrs.Create(attr_spot, {.line_dis = kRowPitch}, [] {
    auto row = std::make_unique<RoleAttrItem>();
    return row;
  });
  const std::vector<RoleAttrKeys> rows = AttrRows();
  // The indexes stored here must match the data list set below, since the attribute event uses
  // them to read keys back from it. Both keys of a pair store the same index: CREATURE_HP_L and
  // CREATURE_MAX_HP_L both lead to row 0.
  for (int i = 0; i < std::ssize(rows); ++i) {
    ui_->row_of[rows[i].first] = i;
    if (rows[i].second) ui_->row_of[*rows[i].second] = i;
  }
  ui_->attrs.SetDataList(rows);
  ui_->attrs.SetScrollHandler([this](ScrollEventType, Vec2) { FlushArrows(); });
  ui_->attrs.JumpToTop();
  // Sets the arrows for the starting position; later scrolling updates them through the handler.
  FlushArrows();

  ui_->power.Create(Ph("ph_power"));

  const Placeholder& strip_item = Ph("ph_equip_item");
  ui_->strip.Create(Ph("ph_list"), {.row = strip_item.record, .direction = ScrollDir::Horizontal, .interval = 8});
  ui_->strip.SetDataList({StripEntries().begin(), StripEntries().end()});
  ui_->strip.SetCenter();
  // The order of the tests matters. A filled kill-array cell opens its item tip, an empty one that
  // had a red dot opens the replacement list for its slot, and what remains follows the entry's
  // link. Ring cells skip both tests, so they open their link whether or not they hold a piece.
  ui_->strip.SetSelectCallBack([](StripCell& cell) {
    const StripEntry& entry = *cell.GetData();
    if (!entry.hand && cell.Piece()) {
      return Tips::OpenItem(*cell.Piece(), EquipTip::FROM_ROlE_NEWREXUE_EQUIP);
    }
    if (!entry.hand && cell.had_remind) return Tips::OpenReplaceEquip(ReplaceShowType::BasicEquipment, entry.slot);
    if (ViewNode* view = FindViewDef(entry.link)) view->Open();
  });

  const Placeholder& link_spot = Ph("ph_text_btn");
  auto link = link_spot.Add(RichTextUtil::CreateLinkText(Language::Role::ClearPk, 22, COLOR3B::GREEN));
  XUI::AddClickEventListener(link, [] { Tips::OpenGetNewStuffTip(kClearPkItem, 1); });
  AddName("link_clear_pk", link);

  const auto help = Get("layout_help");
  const Size help_size = help->getContentSize();
  RenderUnit::CreateEffect(
      kHelpEffect, help,
      {.position = Vec2{help_size.width / 2, help_size.height / 2 + 7}, .frame_time = FrameTime::Effect});
  OnClick(
      "layout_help", [] { ViewDef("Help").Open(); }, true);
  OnClick(
      "layout_1", [this] { OnSwitch(); }, true);
  OnClick("btn_tip", [] { DescTip::Instance().SetContent(Language::Role::RolePkContent, Language::Role::RolePkTitle); });
  XUI::AddClickEventListener(
      Get<Widget>("img_up"),
      [this] {
        const auto view = ui_->attrs.GetView();
        // A smaller y moves towards the top of the list and a larger one towards the bottom, which
        // is why the up arrow subtracts the pitch and the down arrow adds it.
        view->scrollToPositionY(view->getInnerPosition().y - kRowPitch, 0.2f, true);
      },
      {}, 0);
  XUI::AddClickEventListener(
      Get<Widget>("img_down"),
      [this] {
        const auto view = ui_->attrs.GetView();
        view->scrollToPositionY(view->getInnerPosition().y + kRowPitch, 0.2f, true);
      },
      {}, 0);

  // Changes that arrive while the view is closed or not loaded are dropped. ShowIndexCallBack
  // reads the fight power again when the view is shown.
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [this](const AttrChange& change) {
    if (!IsOpen() || !IsLoaded()) return;
    if (change.key == OBJ_ATTR::ACTOR_BATTLE_POWER) ui_->power.SetNumber(change.value, true);
    // Either key of a pair finds the shared row: a change of CREATURE_MAX_MP gives row 1, whose
    // keys are CREATURE_MP and CREATURE_MAX_MP, and the row showing that pair is redrawn. The
    // fight power has no row, so its change ends here.
    const auto row = ui_->row_of.find(change.key);
    if (row == ui_->row_of.end()) return;
    const RoleAttrKeys& keys = ui_->attrs.GetDataList()[row->second];
    // Only the rows in view are built; one scrolled back in is drawn afresh.
    for (RoleAttrItem* shown : ui_->attrs.GetAllItems()) {
      if (shown->GetData() == keys) shown->Flush();
    }
  });
  Bind(RolePages::SLOT_CHANGE, [this](int slot) {
    if (!IsOpen() || !IsLoaded()) return;
    for (StripCell* cell : ui_->strip.GetAllItems()) {
      // Ring entries leave slot at 0, so without the hand test a change of slot 0 would match them
      // too.
      if (cell->GetData() && !cell->GetData()->hand && cell->GetData()->slot == slot) cell->Flush();
    }
  });
  Bind(RolePages::BAG_CHANGE);
}

// The open sub-page decides the picture and which of the two lists is visible. Intro goes with the
// strip, Chuanshi and LuxuryEquip with the page list. For any other page the picture and the lists
// stay as they were.
void RoleInfoListView::ShowIndexCallBack(int) {
  ui_->power.SetNumber(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER));
  const bool late = TimeCtrl::GetCurOpenServerDay() >= 5;
  if (Page("Intro").IsOpen()) {
    SetImage("img_1", ResPath::GetRole("role_3"));
    if (ui_->pages_made) ShowStrip(true);
  } else if (Page("Chuanshi").IsOpen()) {
    // Server days 1 to 4 use role_5 for this page; from day 5 it shares role_4 with LuxuryEquip.
    SetImage("img_1", ResPath::GetRole(late ? "role_4" : "role_5"));
    if (ui_->pages_made) ShowStrip(false);
  } else if (Page("LuxuryEquip").IsOpen()) {
    SetImage("img_1", ResPath::GetRole("role_4"));
    if (ui_->pages_made) ShowStrip(false);
  }
  Flush();
}

void RoleInfoListView::OnFlush(const FlushParams&) {
  FlushStatusLines();
  for (PageListRender* entry : ui_->pages.GetAllItems()) entry->Flush();
  for (StripCell* cell : ui_->strip.GetAllItems()) cell->Flush();
}

void RoleInfoListView::FlushStatusLines() {
  const RoleData& role = RoleData::Instance();
  const auto line = [this](const char* name, const std::string& markup) { SetRichText(name, markup, 20); };
  line("rich_level", Format("{color;ccaf8d;等级：}{color;1eff00;%s级}", role.GetAttr(OBJ_ATTR::CREATURE_LEVEL)));
  line("rich_circle", Format("{color;ccaf8d;转生：}{color;1eff00;%s转}", role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE)));
  // An empty name means no guild and gives the gray text. A real name passes through Plain because
  // it is inserted into a markup string, where its own characters could otherwise be taken for
  // markup.
  const std::string& guild = role.GetRoleVo().guild_name;
  line("rich_guild", guild.empty()
                         ? Format("{color;ccaf8d;行会：}{color;%s;%s}", COLORSTR::GRAY, Language::Role::NoGuild)
                         : Format("{color;ccaf8d;行会：}{color;%s;%s}", COLORSTR::GREEN, RichTextUtil::Plain(guild)));
  line("rich_pk_value", Format("{color;ccaf8d;PK 值：}{color;f0ebd8;%s}", role.GetAttr(OBJ_ATTR::ACTOR_PK_VALUE)));
}

void RoleInfoListView::FlushArrows() {
  const auto view = ui_->attrs.GetView();
  const float content = view->getInnerContainerSize().height;
  const float shown = view->getContentSize().height;
  if (content <= shown) {
    SetShown("img_up", false);
    SetShown("img_down", false);
    return;
  }
  // The inner container's y runs from shown - content (at the top) to 0 (at the bottom).
  const float y = view->getInnerPosition().y;
  // The margin of 1 absorbs small rounding differences at both ends. With 900 of content in a
  // window of 300, y runs from -600 to 0: at -600 only the down arrow shows, at -300 both do, and
  // at 0 only the up arrow.
  SetShown("img_up", y > shown - content + 1);
  SetShown("img_down", y < -1);
}

// Both lists are created on the same placeholder, so exactly one may be visible. The page list
// must exist before this is called.
void RoleInfoListView::ShowStrip(bool strip) {
  ui_->strip.GetView()->setVisible(strip);
  ui_->pages.GetView()->setVisible(!strip);
}

// The server day sets what the switch does. Up to day 2 it toggles Intro and Chuanshi; on days 3
// and 4 it goes from Intro to Chuanshi to LuxuryEquip and back. From day 5 it swaps the strip with
// the page list.
void RoleInfoListView::OnSwitch() {
  const int day = TimeCtrl::GetCurOpenServerDay();
  ViewNode& intro = Page("Intro");
  ViewNode& chuanshi = Page("Chuanshi");
  if (day <= 2) {
    // Open returns a result that SelectPage tests; the cast discards it so that this void function
    // can return in one statement.
    if (intro.IsOpen()) return void(chuanshi.Open());
    if (chuanshi.IsOpen()) intro.Open();
    return;
  }
  if (day <= 4) {
    if (intro.IsOpen()) return void(chuanshi.Open());
    if (chuanshi.IsOpen()) return void(Page("LuxuryEquip").Open());
    if (Page("LuxuryEquip").IsOpen()) intro.Open();
    return;
  }
  if (!ui_->pages_made) {
    const Placeholder& item = Ph("ph_item");
    ui_->pages.Create(Ph("ph_list"), {.row = item.record, .direction = ScrollDir::Horizontal});
    ui_->pages.SetDataList(PageEntries());
    ui_->pages.SetCenter();
    ui_->pages.SetSelectCallBack([this](PageListRender& entry) { SelectPage(entry.GetIndex()); });
    ui_->pages_made = true;
    // The visibility test below reads the strip, so the new page list is hidden first. The press
    // that builds the list then goes on to show it, with the Chuanshi entry at index 0 selected.
    ShowStrip(true);
  }
  if (ui_->strip.GetView()->isVisible()) {
    ShowStrip(false);
    ui_->pages.SelectIndex(0);
  } else {
    ShowStrip(true);
    // Intro is the page that belongs with the strip, so going back to the strip also goes back to
    // Intro.
    if (!intro.IsOpen()) intro.Open();
  }
}

// Takes the list index, counted from 0. A page that is already open counts as success and is not
// opened again. An unknown page or one without a view gives the floating message; a page that has
// a view but does not open gives none here. Both failures then restore the highlight.
void RoleInfoListView::SelectPage(int position) {
  const PageEntry* entry = FindAt(PageEntries(), position);
  ViewNode* page = entry ? FindViewDef(std::string(kInfoLink) + "#" + entry->key) : nullptr;
  if (page && page->HasView() && (page->IsOpen() || page->Open())) return;
  if (!page || !page->HasView()) SysMsgCtrl::FloatingTopRightText(Language::Common::SysTip_1);
  // The highlight goes back to the page that stays open.
  for (int i = 0; i < std::ssize(PageEntries()); ++i) {
    ViewNode* open = FindViewDef(std::string(kInfoLink) + "#" + PageEntries()[i].key);
    if (open && open->IsOpen()) return ui_->pages.ChangeToIndex(i);
  }
  // Reached when none of the listed pages is open, for instance while Intro is, since Intro has no
  // entry in the list.
  ui_->pages.CancelSelect();
}

}  // namespace tavo
