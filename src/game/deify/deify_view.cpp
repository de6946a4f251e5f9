// The office window and its two pages.
#include "base/format.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/common/scene_requests.h"
#include "game/common/view_manager.h"
#include "game/deify/deify_ctrl.h"
#include "game/deify/deify_strings.h"
#include "game/deify/deify_views.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/ranking_list/ranking_list_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/role_display.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/door_modal.h"
#include "gameui/widgets/fight_power_view.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

constexpr int kStarEffect = 2141;
constexpr int kLockEffect = 2142;
// Five stars serve a phase of six steps, as the first step lights none.
constexpr int kStars = 5;
// The damage bonus of the first three places.
constexpr int kRankBonus[] = {15, 12, 10};
constexpr int kBonusOverLower = 10;

class AttrRender : public Render<AttrRow> {
  void OnFlush(const AttrRow& row) override {
    const auto rich = Get<XRichText>("rich_attr");
    if (!row.type_str.empty() && !row.value_str.empty()) {
      RichTextUtil::ParseRichText(rich, Format("{color;%s;%s: }{color;%s;%s}", C3b2Str(COLOR3B::WHITE), row.type_str,
                                               C3b2Str(COLOR3B::GREEN), row.value_str));
      XUI::RichTextSetLeft(rich);
    } else {
      RichTextUtil::ParseRichText(rich, Language::Common::No);
      XUI::RichTextSetCenter(rich);
    }
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

class TaskListRender : public Render<OfficeTask> {
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    cell_.SetIsShowTips(false);
    OnClick("btn_go", [this] { Go(); });
  }

  void OnFlush(const OfficeTask& task) override {
    cell_.SetData(ItemDataWrapper{.item_id = task.item_id, .num = 1, .is_bind = 1});
    SetRichText("rich_1", task.task_desc, 20);
    XUI::RichTextSetLeft(Get<XRichText>("rich_1"));
    const auto award = ItemData::InitItemDataByCfg(task.award);
    const int icon = award ? ItemData::GetItemConfig(award->item_id).icon : 0;
    SetRichText("rich_2", Format("{image;%s;30,25;0.35} x{color;%s;%s}", ResPath::GetItem(icon), COLORSTR::GREEN,
                                 GameMath::GetStringShowMoneynum(task.award.count)));
    XUI::RichTextSetLeft(Get<XRichText>("rich_2"));
  }

  // Closes the window, then takes the first target the task has: the view link, else the NPC, else
  // the scene position. A task with none of them only closes the window.
  void Go() const {
    if (!GetData()) return;
    const OfficeTask task = *GetData();  // closing the window may release this row
    ViewDef("DeifyMain").Close();
    if (task.viewLink) return void(ViewManager::Instance().OpenViewByStr(*task.viewLink));
    if (task.npc_id) return SceneRequests::SendQuicklyTransportReqByNpcId(*task.npc_id);
    if (task.scene_data) GuajiCtrl::MoveToPos(task.scene_data->scene_id, task.scene_data->x, task.scene_data->y, 1);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  ActBaseCell cell_;
};

std::string Insignia(int phase) {
  return Format("{image;%s;}", ResPath::LeveAndDeify("position_" + std::to_string(phase)));
}

}  // namespace

// --- DeifyView

struct DeifyView::Ui {
  FightPowerView power;
  ListView<AttrRender> attrs;
  ListView<TaskListRender> tasks;
  std::vector<std::shared_ptr<AnimateSprite>> stars;
  std::shared_ptr<AnimateSprite> rank_effect;
  // The effect now set; OnFlush compares against it, so that a flush with the same effect does not
  // restart the animation.
  int rank_effect_id = 0;
};

DeifyView::DeifyView() : SubView(ViewDef("DeifyMain#Deify")) {
  config_tab_ = {{"level_and_deify_ui_cfg", 1}};
  texture_path_list_ = {"res/xui/level_and_deify.png"};
}

void DeifyView::LoadCallBack() {
  ui_->power.Create(Ph("ph_power"), {.zorder = 40});
  ui_->power.SetNumber(CommonDataManager::GetAttrSetScore(DeifyData::GetAttrs(DeifyData::GetLevel())));
  ui_->attrs.Create(Ph("ph_attr_list"), {.row = Ph("ph_attr_item").record, .zorder = 20});
  ui_->tasks.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .interval = 2, .margin = 2, .zorder = 20});
  const auto holder = Get("layout_office");
  for (int star = 1; star <= kStars; ++star) {
    const Placeholder& spot = Ph("ph_eff_" + std::to_string(star));
    ui_->stars.push_back(RenderUnit::CreateEffect(kStarEffect, spot.parent.get(),
                                                  {.position = Vec2{spot.x + 2, spot.y + 20}, .zorder = 30}));
  }
  const Placeholder& effect_spot = Ph("ph_effect");
  ui_->rank_effect = RenderUnit::CreateEffect(std::nullopt, effect_spot.parent.get(),
                                              {.position = effect_spot.Position(), .zorder = 10});
  OnClick("btn_upg", [this] { OnPromote(); });
  OnClick("layout_system_tip", [] {
    DescTip::Instance().SetContent(Language::Deify::OfficeSysContent, Language::Deify::OfficeSysTitle);
  });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_WARPATH_ID));
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_SHIELD_SPIRIT));
  Bind(OtherEventType::OPEN_DAY_CHANGE);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

// Redraws the page for the present rank. Rank 0 has no table row, so it shows no attributes, grey
// stars and the pictures of phase 0, while the cost is that of rank 1.
void DeifyView::OnFlush(const FlushParams&) {
  const int rank = DeifyData::GetLevel();
  const std::vector<TypedAttr> attrs = DeifyData::GetAttrs(rank);
  ui_->power.SetNumber(CommonDataManager::GetAttrSetScore(attrs), rank > 0 && !attrs.empty());

  const int step = DeifyData::GetStep(rank);
  // Star n lights once the step is above n: at step 4 stars 1 to 3 are lit and 4 and 5 are grey,
  // at step 6 all five are lit.
  for (int star = 1; star <= std::ssize(ui_->stars); ++star) ui_->stars[star - 1]->setGrey(step <= star);

  const int phase = DeifyData::GetPhase(rank);
  SetRichText("rich_name", Insignia(phase), 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_name"));
  SetImage("img_off", ResPath::LeveAndDeify("office_" + std::to_string(phase)));
  // Rank 0 already shows the effect of rank 1.
  if (const int effect = DeifyData::GetOfficeEffect_id(std::max(rank, 1)); effect != ui_->rank_effect_id) {
    ui_->rank_effect_id = effect;
    ui_->rank_effect->setVisible(effect > 0);
    if (effect > 0) {
      const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(effect);
      ui_->rank_effect->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    }
  }

  // The cost belongs to the next rank. GetConsumes gives null past the last row and for an empty
  // cost list; the button and the cost line are then hidden together.
  const std::vector<Consume>* cost = DeifyData::GetConsumes(rank + 1);
  SetShown("rich_consume", cost != nullptr);
  SetShown("btn_upg", cost != nullptr);
  if (cost) {
    const ConsumeLines lines = BagData::GetConsumeRichText(*cost);
    std::string text;
    for (const auto& line : lines.items) text += line;
    for (const auto& line : lines.currencies) text += line;
    SetRichText("rich_consume", text, 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
    // front() is valid because GetConsumes does not hand out an empty list. A missing count stands
    // for 1, so only an explicit 0 in the first entry gives the free label.
    const bool free = cost->front().count.value_or(1) == 0;
    SetText("btn_upg", free ? Language::Deify::FreeUp : Language::Deify::Up);
    SetRedDot("btn_upg", BagData::CheckConsumesCount(*cost));
  }
  // Has to come after the cost block, since it replaces the label set there: from rank 0 the
  // button activates instead of promoting.
  if (rank == 0) SetText("btn_upg", Language::Common::ActivateSpaced);

  ui_->tasks.SetDataList(DeifyData::GetOfficeTaskList());
  // Each flush, whatever set it off, puts the task list back at its top.
  ui_->tasks.JumpToTop();
  ui_->attrs.SetDataList(RoleData::FormatRoleAttrStr(attrs));
}

// Only asks the server; the new rank comes back as a change of ACTOR_WARPATH_ID. Nothing is sent
// when the next rank has no cost or the cost check fails. Code 2 activates from rank 0, code 3
// promotes from any higher one.
void DeifyView::OnPromote() {
  const int rank = DeifyData::GetLevel();
  const std::vector<Consume>* cost = DeifyData::GetConsumes(rank + 1);
  if (!cost || !BagData::CheckConsumesCount2(*cost)) return;
  DeifyCtrl::SendOfficeReq(rank == 0 ? 2 : 3);
}

// --- DeifyRankView

struct DeifyRankView::Ui {
  std::vector<std::unique_ptr<RoleDisplay>> models;
  std::unique_ptr<BaseCell> cell;
};

DeifyRankView::DeifyRankView() : SubView(ViewDef("DeifyMain#Rank")) {
  config_tab_ = {{"level_and_deify_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/level_and_deify.png"};
}

// The ranking value is taken as the plain rank, not as the packed attribute, so there is no call
// to GetLevel: a value of 13 gives (13 + 5) / 6 = phase 3.
int DeifyRankView::InsigniaPhase(int64_t ranking_value) { return DeifyData::GetPhase(static_cast<int>(ranking_value)); }

void DeifyRankView::LoadCallBack() {
  const auto layout = Get("layout_rank");
  // Each place gets one model in slot place - 1, the slot that OnFlush and the answers use. It
  // stays hidden until its role data has come.
  for (int place = 1; place <= 3; ++place) {
    auto model = std::make_unique<RoleDisplay>(layout, 1, RoleDisplayOptions{.has_nameboard = false});
    model->SetPosition(Ph("ph_role_" + std::to_string(place)).Position());
    model->SetVisible(false);
    ui_->models.push_back(std::move(model));
  }
  ui_->cell = std::make_unique<BaseCell>(Ph("ph_cell"), 99);
  ui_->cell->SetIsShowTips(false);
  OnClick("btn_look_rank", [] {
    ViewManager::Instance().CloseAllView();
    ViewDef("RankingList#Trial").Open();
  });
}

void DeifyRankView::OnFlush(const FlushParams&) {
  // Before activation the page is left unfilled, so the main window has to flush it again once the
  // rank is there.
  if (DeifyData::GetLevel() <= 0) return;
  const std::vector<RankingRow> rows = RankingListData::GetTopThreeNameAll(RankingListData::kOfficeList);
  // A ranking with fewer than three rows leaves the remaining places as they are.
  for (int place = 1; place <= std::min<int>(3, std::ssize(rows)); ++place) {
    const RankingRow& row = rows[place - 1];
    const std::string k = std::to_string(place);
    std::string bonus =
        Format("{image;%s;} {image;%s;}", ResPath::GetCommon("num_29_guanwei"), ResPath::GetCommon("num_29_add"));
    // Each digit is a picture of its own: 15 becomes num_29_1 and num_29_5.
    for (const char digit : std::to_string(kRankBonus[place - 1])) {
      bonus += Format("{image;%s;}", ResPath::GetCommon(std::string("num_29_") + digit));
    }
    bonus +=
        Format("{image;%s;}{image;%s;}", ResPath::GetCommon("num_29_percent"), ResPath::GetCommon("num_29_damage"));
    SetRichText("rich_role_buff_" + k, bonus, 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_role_buff_" + k));
    SetRichText("rich_role_name_" + k, RichTextUtil::Plain(row.role_name), 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_role_name_" + k));
    // The same phase as the office page gives the same rank.
    SetRichText("rich_role_office_" + k, Insignia(InsigniaPhase(row.ranking_value)), 20);
    XUI::RichTextSetCenter(Get<XRichText>("rich_role_office_" + k));
    RoleDisplay* model = ui_->models[place - 1].get();
    // An empty place hides its model, which may still show an earlier role, and sends no request.
    if (row.role_name.empty() || row.role_id == 0) {
      model->SetVisible(false);
      continue;
    }
    // One request waits per position; the answer may come after the tab has closed or been rebuilt.
    BrowseCtrl::BrowRoleInfo(
        row.role_name, row.role_id,
        [this, place, alive = std::weak_ptr<int>(alive_)](const SCOutlineRoleEquipList& answer) {
          // The alive test has to come first, because the tests after it read members through
          // this. The model is looked up again by place, as the vector may have been filled anew
          // since the request.
          if (alive.expired() || !IsOpen() || !IsLoaded() || std::ssize(ui_->models) < place || !answer.vo) return;
          RoleDisplay& shown = *ui_->models[place - 1];
          shown.SetRoleVo(BrowseData::ToRoleVo(*answer.vo));
          shown.SetVisible(true);
        },
        model);
  }
  // The cell carries just an icon and no item, so its data is cleared first.
  ui_->cell->ClearData();
  ui_->cell->SetItemIcon(ResPath::GetItem(100000));
  SetText("text_buff_text", Format(Language::Deify::BuffText, kBonusOverLower));
}

// Hides the models so that a reopened page does not show earlier roles; the new answers make them
// visible again.
void DeifyRankView::CloseCallBack() {
  for (const auto& model : ui_->models) model->SetVisible(false);
}

// --- DeifyMainView

struct DeifyMainView::Ui {
  DoorModal door;
  std::shared_ptr<AnimateSprite> lock_effect;
};

DeifyMainView::DeifyMainView() : BaseView(ViewDef("DeifyMain")) {
  UseCommonFrame(ResPath::GetWord("word_guanzhi"), {"Deify", "Rank"});
}

DeifyMainView::~DeifyMainView() = default;

void DeifyMainView::LoadCallBack() {
  ui_->door.BindClickActBtnFunc([this] { OnActivate(); });
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_WARPATH_ID), [this](const AttrChange& change) {
    // The first rank attribute change takes the flag and clears it, whatever that change is, so
    // one click opens the door once at most.
    const bool waited = std::exchange(need_open_the_door, false);
    if (!waited || !IsOpen() || !IsLoaded()) return;
    // Only a step from rank 0 to rank 1 or more opens the door: 0 to 0x00010000 does, 0x00010000
    // to 0x00020000 does not.
    if (DeifyData::GetLevel(change.old_value) != 0 || DeifyData::GetLevel(change.value) < 1) return;
    ui_->door.OpenTheDoor();
    if (ui_->lock_effect) ui_->lock_effect->setVisible(false);
    // The pages are flushed after a delay, while the door is already opening. The lambda captures
    // nothing and finds them by name, so it does not depend on this window still being there.
    AddDelayTimer(
        [] {
          for (const char* page : {"DeifyMain#Deify", "DeifyMain#Rank"}) {
            if (ViewDef(page).IsOpen()) ViewDef(page).Flush();
          }
        },
        1);
  });
  // Asks for the rows that the rank page reads in its flush.
  RankingListCtrl::SendRankingListReq(RankingListData::kOfficeList);
}

// Sets the lock anew each time the window opens: at rank 0 the effect and the door are shown and
// the door is shut, otherwise both are hidden. The effect is created once and then reused.
void DeifyMainView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  if (!IsLoaded()) return;
  const bool locked = DeifyData::GetLevel() == 0;
  if (!ui_->lock_effect) {
    ui_->lock_effect = RenderUnit::CreateEffect(kLockEffect, GetRootNode(), {.zorder = 1000});
  }
  ui_->lock_effect->setVisible(locked);
  ui_->door.SetVis(locked, GetRootNode());
  if (locked) ui_->door.CloseTheDoor();
}

void DeifyMainView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void DeifyMainView::ReleaseCallBack() {
  // Forgets a click still waiting for its answer, so that a later rank change cannot open the door
  // of a window loaded afterwards.
  need_open_the_door = false;
  ui_->door.Release();
}

// The flag is set before the request, so that the answer finds it. Without it the attribute
// handler returns at once and the door stays shut.
void DeifyMainView::OnActivate() {
  need_open_the_door = true;
  DeifyCtrl::SendOfficeReq(DeifyData::GetLevel() == 0 ? 2 : 3);
}

}  // namespace tavo
