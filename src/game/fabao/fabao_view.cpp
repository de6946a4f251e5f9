/*
 * Draws the treasure's page and turns its clicks into requests, messages to the player or other
 * windows. OnFlush redraws the whole page from FabaoData, ShenDingData, BagData and the config,
 * while narrower events redraw just the cost, the books or the tasks. Nothing is changed on a
 * click beyond the selected book: an upgrade or a chest claim is only sent, and the page follows
 * when the data objects dispatch their events. The widgets live in Ui and are set up in
 * LoadCallBack, so the event handlers first check that the page is open and loaded. The animated
 * effect is held weakly and has to be removed on closing, release and destruction.
 */
#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/log.h"
#include "core/frame_time.h"
#include "core/render_unit.h"
#include "engine/widgets/x_list_view.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/fabao/fabao_ctrl.h"
#include "game/fabao/fabao_strings.h"
#include "game/fabao/fabao_views.h"
#include "game/frame/common_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/shending/shending_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/growth_panel.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Where chest k stands on the progress bar, from 0 to 1; 8 is past the end.
constexpr std::array<double, 9> kChestPositions{0, 0.04, 0.19, 0.35, 0.5, 0.67, 0.82, 1, 1001};
// Stands in for the next chest's need once no chest follows the reached one, so that ChestProgress
// still has an upper bound.
constexpr int64_t kPastLastChest = 1001;

int Level() { return FabaoData::Instance().GetData().level; }

// The table's size is the top level. Without a table it is 0, and FlushAttrs then treats every
// level as the top one.
int TopLevel() {
  const FabaoJobCfg* job = FabaoData::JobCfg();
  return job ? static_cast<int>(job->soulcfg.size()) : 0;
}

// The row a book shows: its row at its level, the first one at level 0.
const FabaoBookRow* CurrentBookRow(int book) {
  return FabaoData::GetBookRow(book, std::max(FabaoData::Instance().GetBookLevel(book), 1));
}

// A book without a row or without fb_lv counts as ready here, while ClickBook needs both before it
// opens the window.
bool BookReady(int book) {
  const FabaoBookRow* row = CurrentBookRow(book);
  // Level 0 is a level of its own: a book that waits for level 1 is not ready before the treasure's first level, as
  // the book's red dot and the server judge it.
  return !row || !row->fb_lv || *row->fb_lv <= Level();
}

// One image for the prefix and one for each digit, in reading order: level 25 gives level_lv,
// level_2, level_5.
std::vector<std::string> LevelImages(int level) {
  std::vector<std::string> images{ResPath::GetFabao("level_lv")};
  for (const char digit : std::to_string(level)) images.push_back(ResPath::GetFabao(std::string("level_") + digit));
  return images;
}

// Null when there is no such chest. ChestProgress relies on this when it asks for the one after
// the last.
const ActivityAwardTier* Chest(int chest) { return ShenDingData::GetTierCfg(chest); }

int64_t Points() { return FabaoData::GetScore(); }

bool ChestClaimed(int chest) { return ShenDingData::Instance().IsTierClaimed(chest); }

// Only the count is coloured: 3 of 5 gives a red 3 followed by /5, and 5 of 5 a green 5.
std::string CountText(int times, int daylimit) {
  const char* color = times >= daylimit ? COLORSTR::GREEN : COLORSTR::RED;
  return Format("{wordcolor;%s;%d}/%d", color, times, daylimit);
}

// One book of the four.
class FabaoItem : public Render<int> {
 protected:
  void OnFlush(const int& book) override {
    const int level = FabaoData::Instance().GetBookLevel(book);
    // The range check keeps a book number outside 1 to 4 from reading past the name array.
    const char* name = book >= 1 && book <= 4 ? Language::Fabao::FaBaoBookName[book - 1] : "";
    SetRichText("rich_name", Format("{color;ffff00;%s Lv.%d}", name, level), 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_name"));
    const FabaoBookRow* row = CurrentBookRow(book);
    SetImage("img_icon", ItemData::GetItemIconPath(row ? row->icon : 0));
    // While the book window cannot open, the dot stays as it was.
    if (!ViewDef("FabaoBook").CanOpen()) return;
    // The cost is that of the next level, so a book at the end of its table has no row here and
    // shows no dot.
    const FabaoBookRow* next = FabaoData::GetBookRow(book, level + 1);
    SetShown("img_remind", next && BagData::CheckConsumesCount(next->consume) && BookReady(book));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// One of the day's activity tasks.
class TaskItem : public Render<ActivityTaskEntry> {
 protected:
  void CreateChildCallBack() override {
    // The entry is read at the click and not captured when the row is built, so the button goes to
    // the task that the row shows at that moment.
    OnClick("btn_go", [this] {
      if (GetData()) FabaoView::GoToTask(GetData()->index);
    });
  }
  void OnFlush(const ActivityTaskEntry& entry) override {
    const ActivityTaskCfg* cfg = ShenDingData::GetTaskCfg(entry.index);
    // An unknown task index is drawn from a default row, which spares the lines below a null check
    // each.
    const ActivityTaskCfg row = cfg ? *cfg : ActivityTaskCfg{};
    SetImageLater("img_icon", ResPath::GetFabao("act_" + std::to_string(row.icon_id)));
    SetRichText("rich_count", CountText(entry.times, row.daylimit), 18, COLOR3B::GREEN);
    SetRichText("rich_point", std::to_string(row.score), 18, COLOR3B::GREEN);
    // The privilege is shown beside the number and not multiplied in: a value of 10 with 2 from
    // the privilege reads 10 * 2. At 0 no marker is added.
    const int doubled = ActivityBrilliantData::GetPrivilegeExtraTimes("double_act");
    const std::string marker = doubled != 0 ? Format("{color;%s; * %s}", COLORSTR::GREEN, doubled) : std::string();
    SetRichText("rich_crystal", Format("%d%s", row.sbjiejing, marker), 18, COLOR3B::YELLOW);
    // The button and the done mark exclude each other, and both follow the daily limit.
    const bool done = entry.times >= row.daylimit;
    SetShown("btn_go", !done);
    Get<XButton>("btn_go")->setTitleText(row.desc);
    SetShown("img_done", done);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// One of the seven chests.
class ChestItem : public Render<int> {
 protected:
  void OnFlush(const int& chest) override {
    const ActivityAwardTier* tier = Chest(chest);
    const int64_t need = tier ? tier->needScore : 0;
    SetImageLater("img_chest", ResPath::GetFabao("chest_" + std::to_string(chest)));
    SetText("lbl_need", std::to_string(need));
    const bool claimed = ChestClaimed(chest);
    Get("img_chest")->setGrey(claimed);
    SetShown("img_flag", claimed);
    // A missing tier has a need of 0, which any score would meet, so the tier itself is tested as
    // well.
    SetShown("img_remind", tier && Points() >= need && !claimed);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace

// The page's widgets, defined here and reached through ui_. tasks_filled tells whether the task
// list was filled since the page last closed.
struct FabaoView::Ui {
  std::array<FabaoItem, FabaoData::kBooks> books;
  ListView<TaskItem> tasks;
  ListView<ChestItem> chests;
  ProgressEffBar cost_bar;
  ProgressBar chest_bar;
  NodeRef<> top_text;
  bool tasks_filled = false;
};

FabaoView::FabaoView() : SubView(ViewDef("Activity#Fabao")) {
  config_tab_ = {{"fabao_ui_cfg", 1}};
  texture_path_list_ = {ResPath::GetFabao.Atlas(), ResPath::GetRole.Atlas()};
  is_modal_ = true;
  SetBackRenderTexture(true);
}

FabaoView::~FabaoView() { RemoveEffect(); }

// Interpolates between the last chest reached and the next one, in percent of the bar. If chest 1
// needs 20 and chest 2 needs 60, 40 points lie halfway between positions 0.04 and 0.19, which
// gives 11.5. Beyond the last chest the result can exceed 100, and OnFlush caps it.
double FabaoView::ChestProgress(int64_t points) {
  int reached = 0;
  for (int chest = 1; chest <= ShenDingData::kTiers; ++chest) {
    if (const ActivityAwardTier* tier = Chest(chest); tier && tier->needScore <= points) reached = chest;
  }
  // reached is set only for a chest whose tier was found, so this lookup has a row whenever
  // reached is not 0.
  const int64_t low = reached == 0 ? 0 : Chest(reached)->needScore;
  const ActivityAwardTier* above = Chest(reached + 1);
  const int64_t high = above ? above->needScore : kPastLastChest;
  // Two chests that need the same lie at one place.
  const double fraction = high > low ? static_cast<double>(points - low) / static_cast<double>(high - low) : 0;
  // reached is at most 7, so at + 1 stays within the nine positions.
  const auto at = static_cast<size_t>(reached);
  return (kChestPositions[at] + (kChestPositions[at + 1] - kChestPositions[at]) * fraction) * 100;
}

// Gives one coloured line per attribute, each with its line break. With skip_zero, a row is
// dropped when its formatted value is exactly "0".
std::string FabaoView::AttrLines(const AttrList& attrs, bool skip_zero) {
  std::string text;
  for (const AttrRow& row : RoleData::FormatRoleAttrStr(attrs)) {
    if (skip_zero && row.value_str == "0") continue;
    text += Format("{color;%s;%s：%s}\n", C3b2Str(RoleData::GetAttrColorByType(row.type)), row.type_str, row.value_str);
  }
  return text;
}

// Returns true only when the request was sent. The top level and a next level without a cost both
// end here with false, and the level itself waits for the server's result.
bool FabaoView::Upgrade() {
  const FabaoSoulRow* next = FabaoData::GetSoulRow(Level() + 1);
  if (!next || next->consume.empty()) return false;
  // A shortfall opens the ways to get the first missing cost.
  if (!BagData::CheckConsumesCount2(next->consume)) return false;
  FabaoCtrl::SendFabaoUpgrade();
  return true;
}

bool FabaoView::ClickBook(int book) {
  const FabaoBookRow* row = CurrentBookRow(book);
  if (!row || !row->fb_lv) {
    Log("法宝-书藉 配置字段:fb_lv 为 nil");
    return false;
  }
  // A book with fb_lv 17 is refused at level 16 with a floating text that names 17, and it opens
  // from level 17 on.
  if (Level() < *row->fb_lv) {
    SysMsgCtrl::FloatingTopRightText(Format(Language::Fabao::OpensAt, *row->fb_lv));
    return false;
  }
  // The selection is stored before the window opens, so that it is already in place for whatever
  // reads it there.
  FabaoData::Instance().SetBookSelectIndex(book);
  return ViewDef("FabaoBook").Open();
}

// An unknown or claimed chest ignores the click. One whose need is met sends the claim, and one
// still out of reach opens its preview.
void FabaoView::ClickChest(int chest) {
  const ActivityAwardTier* tier = Chest(chest);
  if (!tier || ChestClaimed(chest)) return;
  if (Points() >= tier->needScore) return ShenDingCtrl::SendActRewReq(chest);
  FabaoCtrl::OpenFabaoTipsView(chest);
}

// The activity window closes in every case, even when the task has no config. An npcid takes
// precedence over view_def, so a task with both travels and opens no window.
void FabaoView::GoToTask(int index) {
  ViewDef("Activity").Close();
  const ActivityTaskCfg* cfg = ShenDingData::GetTaskCfg(index);
  if (!cfg) return;
  if (cfg->npcid != 0) {
    GuajiCtrl::TakeOver();
    return GuajiCtrl::FlyByIndex(cfg->npcid);
  }
  if (!cfg->view_def.empty()) ViewManager::Instance().OpenViewByStr(cfg->view_def);
}

void FabaoView::LoadCallBack() {
  for (int book = 1; book <= FabaoData::kBooks; ++book) {
    FabaoItem& item = ui_->books[static_cast<size_t>(book - 1)];
    item.SetUiConfig(Ph("ph_book_item").record, true);
    item.PlaceAt(Ph("ph_book_" + std::to_string(book)));
    item.GetView()->setName("book_" + std::to_string(book));
    item.SetData(book);
    // book is captured by value because the loop variable is gone by the time of a click.
    item.AddClickEventListener([book] { ClickBook(book); });
  }
  ui_->tasks.Create(Ph("ph_task_list"), {.row = Ph("ph_task_item").record, .interval = 2, .jump = JumpDirection::Top});
  // The tasks done today sink below the open ones, out of sight: the bar at the list's edge says that more follow, so
  // that the points of the rows below are found where they came from.
  ui_->tasks.GetView()->setScrollBarEnabled(true);
  ui_->chests.Create(Ph("ph_chest_list"),
                     {.row = Ph("ph_chest_item").record, .direction = ScrollDir::Horizontal, .interval = 20});
  ui_->chests.SetSelectCallBack([](ChestItem* item, int) {
    // The callback can be given no item or one without data, and both are passed over.
    if (item && item->GetData()) ClickChest(*item->GetData());
  });
  ui_->cost_bar.CreateView(
      Ph("ph_prog"),
      {.cover = ResPath::GetCommon("prog_102_progress2"), .effect_id = 2143, .effect_offset = {-10, 4}, .zorder = 50});
  ui_->cost_bar.SetTailEffect(2144, {.hide_when_idle = true});
  ui_->chest_bar.SetView(Get<XLoadingBar>("prog_chest"));
  ui_->chest_bar.SetTotalTime(0.2);
  ui_->chest_bar.SetPercent(50, false);
  XUI::RichTextSetCenter(Get<XRichText>("rich_cost"));
  OnClick("btn_upgrade", [] { Upgrade(); });
  OnClick("btn_attr", [] { ViewDef("RexueSteelGrainAttr").Open(); });

  // The data objects dispatch whether or not the page is showing, so each handler below asks this
  // before it touches a widget.
  const auto open = [this] { return IsOpen() && IsLoaded(); };
  AddEvent(FabaoData::Instance(), FabaoData::LEVEL_CHANGE, [this, open] {
    if (open()) Flush();
  });
  AddEvent(FabaoData::Instance(), FabaoData::BOOK_CHANGE, [this, open] {
    if (open()) FlushBooks();
  });
  AddEvent(FabaoData::Instance(), FabaoData::TASK_CHANGE, [this, open] {
    if (open()) FlushTasks();
  });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_FBJIEJING_VALUE), [this, open] {
    if (open()) FlushCost();
  });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this, open](const BagNotice& notice) {
    // The ids are the book costs gathered by GetBookRemindNum. They are looked up when the event
    // arrives, so the filter follows the latest count.
    const auto& watched = FabaoData::Instance().GetConsumesList();
    if (open() && notice.MayAffect([&watched](int id) { return watched.contains(id); })) FlushBooks();
  });
  // This data feeds the task list as well as the score, the chests and their bar, so the whole
  // page is refreshed too.
  AddEvent(ShenDingData::Instance(), ShenDingData::TASK_DATA_CHANGE, [this, open] {
    if (!open()) return;
    FlushTasks();
    Flush();
  });
}

void FabaoView::ShowIndexCallBack(int) { Flush(); }

void FabaoView::OnFlush(const FlushParams&) {
  FlushBookVisible();
  FlushCost();
  FlushEffect();
  std::vector<int> chests;
  for (int chest = 1; chest <= std::ssize(Config(ActivityAllConfig).awardslist); ++chest) chests.push_back(chest);
  ui_->chests.SetDataList(chests);
  FlushTasks();
  FlushBooks();
  SetText("lbl_score", Language::Fabao::Score + std::to_string(Points()));
  // Scores beyond the last chest would run past the end of the bar, hence the cap at 100.
  ui_->chest_bar.SetPercent(std::min(ChestProgress(Points()), 100.0));
  const int level = Level();
  // Levels 0, 16 and 32 end a phase, so the next step starts a new one and the button says
  // activate. At level 17 it says upgrade.
  Get<XButton>("btn_upgrade")
      ->setTitleText(level % FabaoData::kPhaseLevels == 0 ? Language::Fabao::Activate : Language::Fabao::Upgrade);
  FlushAttrs();
}

// A book is hidden while its window cannot open or while it waits for the treasure's level.
void FabaoView::FlushBookVisible() {
  const bool can_open = ViewDef("FabaoBook").CanOpen();
  for (int book = 1; book <= FabaoData::kBooks; ++book) {
    ui_->books[static_cast<size_t>(book - 1)].SetVisible(can_open && BookReady(book));
  }
}

// Shows the first cost of the next level only, whereas Upgrade checks the whole list. Without a
// next level or a cost, the bar is full, the button is off and the top note is shown.
void FabaoView::FlushCost() {
  const FabaoSoulRow* next = FabaoData::GetSoulRow(Level() + 1);
  const Consume* cost = next && !next->consume.empty() ? &next->consume.front() : nullptr;
  const auto button = Get<XButton>("btn_upgrade");
  const auto rich = Get<XRichText>("rich_cost");
  if (cost) {
    const int64_t owned = BagData::GetConsumesCount(cost->id, cost->type);
    const int64_t need = cost->count.value_or(0);
    CommonDataManager::SetUiLabelAtlasImage(std::to_string(owned) + "/" + std::to_string(need), *rich,
                                            {.prefix = "num_1_"});
    const bool enough = owned >= need;
    // The test for need keeps a cost of 0 from dividing by zero. Owning 30 of 40 gives 75, and
    // more than enough stays at 100.
    ui_->cost_bar.SetPercent(enough || need <= 0 ? 100 : static_cast<double>(owned) / static_cast<double>(need) * 100);
    button->setEnabled(true);
    SetRedDot("btn_upgrade", enough);
  } else {
    rich->removeAllElements();
    ui_->cost_bar.SetPercent(100);
    button->setEnabled(false);
    SetRedDot("btn_upgrade", false);
  }
  GrowthPanel::ShowTopNote(*this, ui_->top_text, !cost, "btn_upgrade");
}

// Level 0 has no row and borrows the first level's effect, drawn grey until the treasure is
// activated.
void FabaoView::FlushEffect() {
  const FabaoSoulRow* row = FabaoData::GetSoulRow(Level());
  if (!row) row = FabaoData::GetSoulRow(1);
  const int id = row ? row->eff_id : 0;
  std::shared_ptr<AnimateSprite> effect = effect_.lock();
  // A living sprite is reused and gets a new animation only when the id changes, so a refresh at
  // the same look does not restart it. The sprite is created anew when the weak handle is empty.
  if (!effect) {
    const Placeholder& spot = Ph("ph_eff");
    effect = RenderUnit::CreateEffect(id, spot.parent.get(), {.position = spot.Position(), .zorder = 10});
    effect->setName("fabao_effect");
    effect_ = effect;
    if (CommonCtrl::Find()) CommonCtrl::Instance().AddNode(effect);
  } else if (id != effect_id_) {
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(id);
    effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
  effect_id_ = id;
  effect->setGrey(Level() == 0);
}

// CloseCallBack clears tasks_filled, so the jump to the top comes once for each opening.
void FabaoView::FlushTasks() {
  ui_->tasks.SetDataList(ShenDingData::Instance().GetTaskList());
  // The list starts at its top after the page opens; later refills keep where the player scrolled.
  if (!ui_->tasks_filled) ui_->tasks.JumpToTop(true);
  ui_->tasks_filled = true;
}

void FabaoView::FlushBooks() {
  for (FabaoItem& book : ui_->books) book.Flush();
}

void FabaoView::FlushAttrs() {
  const int level = Level();
  // At the top there is no next level, so the next column, its level images and the arrow are all
  // left out.
  const bool top = level >= TopLevel();
  const FabaoSoulRow* cur = FabaoData::GetSoulRow(level);
  const FabaoSoulRow* next = top ? nullptr : FabaoData::GetSoulRow(level + 1);
  // Before its first level the treasure has no attributes, and the column stays empty.
  SetRichText("rich_cur_attr", cur ? AttrLines(cur->attr) : std::string());
  SetRichText("rich_next_attr", next ? AttrLines(next->attr) : std::string());
  XUI::RichTextFlushImage(Get<XRichText>("rich_cur_level"), LevelImages(level));
  XUI::RichTextFlushImage(Get<XRichText>("rich_next_level"), top ? std::vector<std::string>{} : LevelImages(level + 1));
  SetShown("img_level_arrow", !top);
}

// Can be called repeatedly, since an empty handle is skipped. Clearing the handle makes the next
// FlushEffect build a new sprite.
void FabaoView::RemoveEffect() {
  if (const auto effect = effect_.lock()) effect->removeFromParent();
  effect_.reset();
  effect_id_ = 0;
}

void FabaoView::CloseCallBack() {
  // Closing can come before the widgets are loaded, so the list is emptied only once it exists.
  if (IsLoaded()) ui_->tasks.SetDataList({});
  ui_->tasks_filled = false;
  RemoveEffect();
}

void FabaoView::ReleaseCallBack() { RemoveEffect(); }

}  // namespace tavo
