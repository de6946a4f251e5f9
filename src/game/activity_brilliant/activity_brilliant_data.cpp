/*
 * Keeps what the server has sent about the activities and answers queries on it from the rest of
 * the game. The state builds up in order: the open list names an activity, its configuration
 * follows, and data is accepted once that configuration is stored. An activity's name becomes
 * known with its data, so tabs and main-screen icons need all three steps. A change to the list
 * discards the affected configurations and names, and the sequence starts again for activities
 * still open. Static queries on this state go through Find() and give empty or zero answers while
 * the object does not exist.
 */
#include "game/activity_brilliant/activity_brilliant_data.h"

#include "game/activity_brilliant/charge/activity_charge_queries.h"

#include "game/activity_brilliant/act_draw_state.h"
#include "game/activity_brilliant/activity_remind_rules.h"
#include "game/activity_brilliant/cross_server/cs_act_model.h"

#include <algorithm>
#include <charconv>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/server_table.h"
#include "base/text.h"
#include "config/client_global_cfg.h"
#include "config/scene_rules_cfg.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_table.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/hud_icons.h"
#include "game/common/red_packets.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/other/other_data.h"
#include "game/shop/shop_data.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kPicturePlace = 20;
constexpr int kOfferPlace = 10;
constexpr int kDaySeconds = 86400;
// Title of the single tab that stands for all the open competitions of a window, whatever their
// own names are.
constexpr char kCompetitionsTab[] = "成长竞技";

// The icon of an activity window, which its view index names, shows the art of its activities.
std::optional<std::string> ActivityPicture(const std::string& link) {
  const ViewNode* node = FindViewDef(link);
  // The definition must exist, carry a view index and have a link with this prefix; for other
  // links no picture is offered.
  if (!node || !node->view_index || !link.starts_with("ActivityBrilliant")) return std::nullopt;
  // The number is 0 until a configuration has supplied art for the window, which then yields the
  // name brilliant_act_icon_0.
  const int picture = ActivityBrilliantData::GetActViewResId(*node->view_index);
  return ResPath::GetActivityIcon(Format("brilliant_act_icon_%d", picture));
}

// A number, or numeric text; none for anything else.
std::optional<int> NumberOf(const Value& value) {
  if (value.IsNumber()) return value.AsInt();
  if (!value.IsString()) return std::nullopt;
  const std::string text = value.AsString();
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be a number: "12" gives 12, while "12a", " 12" and the empty text give
  // none.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

// Competitions share one tab and one reminder count, so the tab list and GetTabRemindNum both ask
// here.
bool IsCompetition(int act_id) {
  return std::ranges::any_of(ActivityBrilliantData::JINGJI_COLL,
                             [act_id](const auto& entry) { return ActNum(entry.act_id) == act_id; });
}

}  // namespace

// Membership decides which activities are folded into the shared tab. A competition added here
// also joins the reminder sum of that tab.
const std::vector<ActivityBrilliantData::Competition> ActivityBrilliantData::JINGJI_COLL = {
    {"翅膀竞技", ACT_ID::CBJJ}, {"魂石竞技", ACT_ID::JBJJ}, {"官职竞技", ACT_ID::SHJJ}, {"宝石竞技", ACT_ID::BSJJ},
    {"龙魂竞技", ACT_ID::HZJJ}, {"主宰竞技", ACT_ID::RXJJ}, {"战宠竞技", ACT_ID::ZCJJ},
};

// The list is built at the first call, so a provider that registers during start-up still finds it
// constructed.
HubList<int, std::optional<int>()>& ActivityBrilliantData::WarPetLevels() {
  static HubList<int, std::optional<int>()> levels;
  return levels;
}

// The act_id read from the table does not last: SetActivityCfg overwrites it with the id of the
// message.
void ActivityBrilliantCfg::Fields(TableReader& r) {
  r.Opt("act_id", act_id).Opt("cmd_id", cmd_id).Opt("act_name", act_name).Opt("act_priority", act_priority);
  r.Opt("act_desc", act_desc).Opt("beg_time", beg_time).Opt("end_time", end_time);
  r.Opt("pkg_type", pkg_type).Opt("pkg_bg", pkg_bg).Opt("config", config);
}

// The server packs two texts into act_desc, split at the first '#'. Without a mark, find returns
// npos and substr yields the whole text.
std::string ActivityBrilliantCfg::Description() const { return act_desc.substr(0, act_desc.find('#')); }

// Later marks belong to the tip: "a#b#c" gives "b#c". A text that ends in its first mark gives an
// empty tip, which differs from having none.
std::optional<std::string> ActivityBrilliantCfg::Tip() const {
  const size_t mark = act_desc.find('#');
  if (mark == std::string::npos) return std::nullopt;
  return act_desc.substr(mark + 1);
}

// Returns a reference, so the answer for a position past the end has to be a static empty string.
// Short records can therefore be read without a length check.
const std::string& ActRecord::Field(size_t position) const {
  static const std::string none;
  return position < fields.size() ? fields[position] : none;
}

// The functions registered below capture nothing and reach the state through static queries, so
// they depend on the singleton being findable and not on this pointer.
ActivityBrilliantData::ActivityBrilliantData() : draw_state_(std::make_unique<ActDrawState>()) {
  Own(HudIcons::Pictures().Add(kPicturePlace, ActivityPicture));
  // The HUD's store button, while the store's activity is set up.
  Own(HudIcons::Offers().Add(kOfferPlace, [](const std::string& button) {
    return button == "btn_gmshop" && GetActCfgByIndex(ACT_ID::GMSHOP) != nullptr;
  }));
  // The tip of a grabbed red packet.
  Own(RedPackets::Names().Add(0, [](int type) { return std::optional<std::string>(GetRedPackName(type)); }));
  // The wait is set even when the cool-down is over; it is then 0 or less.
  Own(RedPackets::Waits().Add(0, [] { return std::optional<double>(ActivityBrilliantCtrl::GetCutDownTime()); }));

  GameCondMgr& conditions = GameCondMgr::Instance();
  // The parameter is a window index here, whereas the next condition takes an activity id.
  Own(conditions.ResgisterCheckFunc(GameCondType::IsActBrilliantOpen,
                                    [](const Value& index) { return IsMainuiActivityIconShow(index.AsInt()); }));
  Own(conditions.ResgisterCheckFunc(GameCondType::IsActOpen,
                                    [](const Value& act_id) { return IsMainuiActIconShowByActId(act_id.AsInt()); }));
  // The pavilion and the tower hold, for a parameter that is set, while their configuration is there; a new list
  // keeps the configuration of an activity it no longer names, which then no longer counts.
  Own(conditions.ResgisterCheckFunc(GameCondType::IsActCanbaogeOpen, [](const Value& param) {
    return param.AsBool(param.AsInt() != 0) && ActShopQueries::IsActCanbaogeOpen() && CheckActOpen(ActNum(ACT_ID::CBG));
  }));
  Own(conditions.ResgisterCheckFunc(GameCondType::IsActBabelTowerOpen, [](const Value& param) {
    return param.AsBool(param.AsInt() != 0) && ActShopQueries::IsActBabelTowerOpen() &&
           CheckActOpen(ActNum(ACT_ID::TTT));
  }));
  // The limited charge's window is reached while the activity is set up and one of its tiers is unclaimed.
  Own(conditions.ResgisterCheckFunc(GameCondType::IsLimitChargeOpen, [](const Value&) {
    return IsMainuiActIconShowByActId(ACT_ID::XSCZ) &&
           std::ranges::any_of(ActChargeQueries::GetLimitChargeList(),
                               [](const LimitChargeRow& row) { return row.sign == 0; });
  }));
  // Holds while whether the rebate shows its icon differs from the parameter.
  Own(conditions.ResgisterCheckFunc(GameCondType::IsShowCSActIcon, [](const Value&) { return IsShowCSActIcon(); }));
  // The reminder belongs to no single activity: it adds up the counts of all current cross-server
  // models, so it must be recounted when the set of models changes.
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::CSHonorActXFRY, [] {
    int count = 0;
    for (const auto& model : GetCSActModelList()) count += model->GetRemindNum();
    return count;
  }));
  // With a parameter of false the condition holds while the icon shows, with true while it does
  // not.
  Own(conditions.ResgisterCheckFunc(GameCondType::IsChargeFLOpen, [](const Value& param) {
    return IsMainuiActIconShowByActId(ACT_ID::CZFL) != param.AsBool();
  }));
}

// Defined here, where ActDrawState is a complete type, because destroying the unique_ptr that
// holds it needs the full definition.
ActivityBrilliantData::~ActivityBrilliantData() = default;

// --- Changes

void ActivityBrilliantData::SetTabbarList(const SCActivityBrilliant& message) {
  // Collects the activities whose stored configuration and name are out of date. Type 1 replaces
  // the list, 5 adds an entry and 6 removes entries; another type leaves the list as it is.
  std::vector<int> changed;
  if (message.type == 1) {
    can_list_ = message.can_list;
    for (const ActivityEntry& entry : can_list_) changed.push_back(entry.act_id);
  } else if (message.type == 5) {
    const ActivityEntry entry{message.act_id, message.cmd_id};
    // A repeated opening ends here, before anything is forgotten, so the activity keeps its
    // configuration and name.
    if (std::ranges::find(can_list_, entry) != can_list_.end()) return;
    can_list_.push_back(entry);
    changed.push_back(entry.act_id);
  } else if (message.type == 6) {
    // An act_id of 0 closes the whole command. With the entries (act 3, cmd 7), (4, 7) and (5, 8),
    // closing cmd 7 with act 0 leaves (5, 8), while closing cmd 7 with act 4 removes just (4, 7).
    const auto closes = [&message](const ActivityEntry& entry) {
      return entry.cmd_id == message.cmd_id && (message.act_id == 0 || entry.act_id == message.act_id);
    };
    // The ids have to be gathered before the erase, since afterwards the list no longer tells
    // which activities went.
    if (message.act_id == 0) {
      for (const ActivityEntry& entry : can_list_) {
        if (closes(entry)) changed.push_back(entry.act_id);
      }
      std::erase_if(can_list_, closes);
    } else if (const auto found = std::ranges::find_if(can_list_, closes); found != can_list_.end()) {
      // The id is read first because erasing invalidates the iterator.
      changed.push_back(found->act_id);
      can_list_.erase(found);
    }
  }
  for (const int act_id : changed) {
    // This goes out before Forget drops the activity's configuration and name.
    if (act_id == ActNum(ACT_ID::SCFL)) GlobalEventSystem().Fire(First_Charge_Change, true);
    Forget(act_id);
  }
  // Catches models whose activity is missing from a newly sent list and so was not among the
  // changed ones. The ids are collected first because DropCSActModel erases from the map this loop
  // walks.
  std::vector<int> unlisted;
  for (const auto& [act_id, model] : cs_act_model_map_) {
    if (!CheckActOpen(act_id)) unlisted.push_back(act_id);
  }
  for (const int act_id : unlisted) DropCSActModel(act_id);
}

// Data, its time and the priority stay stored. The activity still disappears from the tabs,
// because these need the name, and that returns with the next accepted data.
void ActivityBrilliantData::Forget(int act_id) {
  activity_name_.erase(act_id);
  act_cfg_.erase(act_id);
  DropCSActModel(act_id);
}

void ActivityBrilliantData::DropCSActModel(int act_id) {
  const auto model = cs_act_model_map_.find(act_id);
  if (model == cs_act_model_map_.end()) return;
  // Delete is called explicitly because erasing the entry may not destroy the model: callers of
  // GetCSActModel can still hold a share of it. An activity without a model causes no
  // notification.
  model->second->Delete();
  cs_act_model_map_.erase(model);
  CSActModelsChanged();
}

// Listeners, the summed reminder and the icon condition all depend on the model map, so this must
// follow a change to it. Dropping several models in a row notifies once for each.
void ActivityBrilliantData::CSActModelsChanged() {
  DispatchEvent(CS_ACT_MODEL_CHANGE);
  RecountRemind(RemindName::CSHonorActXFRY);
  GameCondMgr::Instance().CheckCondType(GameCondType::IsShowCSActIcon);
}

// The caller receives a share of the model, so its pointer stays valid after the activity closes,
// though the model has then had Delete called.
std::shared_ptr<CSActModel> ActivityBrilliantData::GetCSActModel(int act_id) {
  if (!Find()) return nullptr;
  const auto& models = Find()->cs_act_model_map_;
  const auto found = models.find(act_id);
  return found == models.end() ? nullptr : found->second;
}

// The icon is held back while configurations are still queued. Emptying the queue can thus change
// the answer without a change of models, which is why UpdateActViewInfo also checks the condition.
bool ActivityBrilliantData::IsShowCSActIcon() {
  return !ActivityBrilliantCtrl::IsReqActCfg() && !GetCSActModelList().empty();
}

// Returns a copy, so a caller may loop over it while models are added to or dropped from the map.
std::vector<std::shared_ptr<CSActModel>> ActivityBrilliantData::GetCSActModelList() {
  std::vector<std::shared_ptr<CSActModel>> models;
  if (!Find()) return models;
  for (const auto& [act_id, model] : Find()->cs_act_model_map_) models.push_back(model);
  return models;
}

bool ActivityBrilliantData::SetActivityCfg(const SCActivityBrilliant& message) {
  auto cfg =
      ReadServerTable<ActivityBrilliantCfg>(message.act_cfg, Format("activity %d configuration", message.act_id));
  // An unreadable configuration changes nothing; one that was stored earlier remains in use.
  if (!cfg) return false;
  cfg->act_id = message.act_id;
  // These two activities have a fixed window and art, whatever the server sent: window 11 with art
  // 29, and window 5 with art 30.
  if (message.act_id == ActNum(ACT_ID::ACT_103)) {
    cfg->pkg_type = 11;
    cfg->pkg_bg = 29;
  } else if (message.act_id == ActNum(ACT_ID::ACT_106)) {
    cfg->pkg_type = 5;
    cfg->pkg_bg = 30;
  }
  auto stored = std::make_shared<const ActivityBrilliantCfg>(std::move(*cfg));
  // Must precede UpdateActViewInfo, which finds the window through GetOperActViewIndex and so
  // through this map. Replacing the entry can end the life of the old configuration, so raw
  // pointers from GetActCfgByIndex must not be kept across messages.
  act_cfg_[message.act_id] = stored;
  UpdateActViewInfo(*stored);
  // A cross-server activity gets a new model with each configuration.
  if (IsCrossServerAct(message.act_id)) {
    if (const auto old = cs_act_model_map_.find(message.act_id); old != cs_act_model_map_.end()) old->second->Delete();
    std::shared_ptr<CSActModel> model = MakeCSActModel(message.act_id);
    // The model is initialised before it enters the map, so those told of the change find it
    // ready.
    model->Init(*stored);
    cs_act_model_map_[message.act_id] = std::move(model);
    CSActModelsChanged();
  }
  return true;
}

void ActivityBrilliantData::UpdateActViewInfo(const ActivityBrilliantCfg& cfg) {
  if (const std::optional<int> art = NumberOf(cfg.pkg_bg)) {
    const int window = GetOperActViewIndex(cfg.act_id);
    const auto kept = res_id_.find(window);
    // The art of the highest priority wins, and on a tie the earlier one stays. If art 12 is kept
    // at priority 5, art 14 at priority 5 is ignored, but at priority 6 it replaces 12.
    if (kept == res_id_.end() || kept->second.second < cfg.act_priority) res_id_[window] = {*art, cfg.act_priority};
  }
  // While more configurations are awaited just the art is recorded, which spares a refresh of the
  // icons for each of them.
  if (ActivityBrilliantCtrl::IsReqActCfg()) return;
  GlobalEventSystem().Fire(MainUIEventType::UPDATE_BRILLIANT_ICON);
  GameCondMgr::Instance().CheckCondType(GameCondType::IsShowCSActIcon);
}

bool ActivityBrilliantData::SetActivityData(const SCActivityBrilliant& message) {
  const auto cfg = act_cfg_.find(message.act_id);
  // Data without a stored configuration is refused, because the name and priority below are taken
  // from it.
  if (cfg == act_cfg_.end()) return false;
  std::optional<Value> data = ParseServerTable(message.act_data, Format("activity %d data", message.act_id));
  // Unreadable data leaves the previous data and its time untouched.
  if (!data) return false;
  act_data_[message.act_id] = std::move(*data);
  act_data_time_[message.act_id] = Status::NowTime;
  if (const auto model = cs_act_model_map_.find(message.act_id); model != cs_act_model_map_.end()) {
    model->second->ServerProtocol(act_data_[message.act_id]);
  }
  // The name is what marks an activity as ready to show: the tab list and
  // IsMainuiActIconShowByActId both require it.
  activity_name_[message.act_id] = cfg->second->act_name;
  act_priority_[message.act_id] = cfg->second->act_priority;
  // Sent last, so that listeners find the data, time, name and priority already in place.
  DispatchEvent(ACT_DATA_CHANGE, message.act_id);
  return true;
}

void ActivityBrilliantData::SetOtherPower(const SCOtherPower& message) {
  const auto recount = [](ACT_ID act_id) {
    if (const auto name = GetActRemindName(act_id)) RecountRemind(*name);
  };
  // The stored powers start out unset, and an unset value differs from any number, so the first
  // message triggers a recount even for a power of 0.
  if (rexue_power_ != message.rexue_power) recount(ACT_ID::RXJJ);
  if (guard_equip_power_ != message.guard_equip_power) recount(ACT_ID::SHJJ);
  rexue_power_ = message.rexue_power;
  guard_equip_power_ = message.guard_equip_power;
}

void ActivityBrilliantData::GetBuyNumData(const SC_139_229& message) {
  // The purchases are replaced as a whole, not merged with the earlier ones.
  gm_lv_ = message.gm_lv;
  gm_bought_ = message.shop_data;
  DispatchEvent(GM_SHOP_BUY_CHANGE);
}

int64_t ActivityBrilliantData::GetOtherPower(int act_id) {
  const ActivityBrilliantData* data = Find();
  if (!data || !ConfigManager::Find()) return 0;
  // The rate is 64 bits wide, so the products below are too. A power of 30 at a rate of 10 gives
  // 300; a power not yet received counts as 0.
  const int64_t rate = Config(CLIENT_GAME_GLOBAL_CFG).power_rate;
  if (act_id == ActNum(ACT_ID::RXJJ)) return data->rexue_power_.value_or(0) * rate;
  if (act_id == ActNum(ACT_ID::SHJJ)) return data->guard_equip_power_.value_or(0) * rate;
  return 0;
}

int ActivityBrilliantData::GetGmShopBought(int good_id) {
  int count = 0;
  for (const GmShopBought& goods : GetGmShopBuyData()) {
    // The loop runs on after a match, so with the entries (7, 2) and (7, 5) goods 7 count 5. Goods
    // not listed count 0.
    if (goods.good_id == good_id) count = goods.count;
  }
  return count;
}

const std::vector<GmShopBought>& ActivityBrilliantData::GetGmShopBuyData() {
  static const std::vector<GmShopBought> none;
  return Find() ? Find()->gm_bought_ : none;
}

// --- The open list

const std::vector<ActivityEntry>& ActivityBrilliantData::GetOpenList() {
  // The result is a reference, so the answer without an instance must be an object that outlives
  // the call.
  static const std::vector<ActivityEntry> none;
  return Find() ? Find()->can_list_ : none;
}

// Open means listed. The configuration and data of an open activity may still be on their way.
bool ActivityBrilliantData::CheckActOpen(int act_id) { return GetCmdIdByActId(act_id).has_value(); }

std::optional<int> ActivityBrilliantData::GetCmdIdByActId(int act_id) {
  const auto& open = GetOpenList();
  // If an activity is listed under several commands, the first entry decides.
  const auto found = std::ranges::find(open, act_id, &ActivityEntry::act_id);
  if (found == open.end()) return std::nullopt;
  return found->cmd_id;
}

// --- Configurations and data

const ActivityBrilliantCfg* ActivityBrilliantData::GetActCfgByIndex(int act_id) {
  // The pointer is owned by act_cfg_ and is null until the configuration arrives or after it is
  // forgotten, so callers must check it.
  if (!Find()) return nullptr;
  const auto found = Find()->act_cfg_.find(act_id);
  return found == Find()->act_cfg_.end() ? nullptr : found->second.get();
}

const Value& ActivityBrilliantData::GetActData(int act_id) {
  // An empty object stands in for missing data, so callers can look up a key directly and test the
  // result for null, as GetIsRewIndex does with "sign".
  static const Value none = Value::Object();
  if (!Find()) return none;
  const auto found = Find()->act_data_.find(act_id);
  return found == Find()->act_data_.end() ? none : found->second;
}

double ActivityBrilliantData::GetActDataTime(int act_id) {
  if (!Find()) return 0;
  const auto found = Find()->act_data_time_.find(act_id);
  return found == Find()->act_data_time_.end() ? 0 : found->second;
}

int ActivityBrilliantData::GetOperActViewIndex(int act_id) {
  const ActivityBrilliantCfg* cfg = GetActCfgByIndex(act_id);
  const std::optional<int> window = cfg ? NumberOf(cfg->pkg_type) : std::nullopt;
  // Window 1 is the fallback for a missing configuration, for a pkg_type that is no number and for
  // a window that is not defined. A pkg_type of "3" leads to ActivityBrilliant3 if that view is
  // defined.
  if (!window) return 1;
  const ViewNode* node = FindViewDef(Format("ActivityBrilliant%d", *window));
  return node && node->is_defined ? *window : 1;
}

int ActivityBrilliantData::GetActViewResId(int view_index) {
  if (!Find()) return 0;
  const auto found = Find()->res_id_.find(view_index);
  return found == Find()->res_id_.end() ? 0 : found->second.first;
}

double ActivityBrilliantData::GetActPassTime(int act_id) {
  const ActivityBrilliantCfg* cfg = GetActCfgByIndex(act_id);
  // Negative before the activity begins. A missing configuration gives 0, the same as the very
  // moment of the start.
  return cfg ? TimeCtrl::GetServerTime() - static_cast<double>(cfg->beg_time) : 0;
}

int ActivityBrilliantData::GetActPassDay(int act_id) {
  // Whole days, rounded down: 86399 seconds give 0 and 90000 give 1. One second before the start
  // gives -1, where plain truncation would give 0.
  return static_cast<int>(std::floor(GetActPassTime(act_id) / kDaySeconds));
}

int64_t ActivityBrilliantData::GetTodayRecharge() {
  return OtherData::Find() ? OtherData::Find()->GetDayChargeGoldNum() : 0;
}

// --- Tabs, windows and icons

std::vector<ActTab> ActivityBrilliantData::GetTabbarNameList(int index) {
  // Walks the open list and keeps activities that have a page, belong to this window and already
  // have a name. Competitions collapse into one tab, ACT_106 expands into one tab per card, and
  // the others get a tab each.
  std::vector<ActTab> tabs;
  const ActivityBrilliantData* data = Find();
  if (!data) return tabs;
  const auto priority_of = [data](int act_id) {
    const auto found = data->act_priority_.find(act_id);
    return found == data->act_priority_.end() ? 0 : found->second;
  };
  std::optional<int> first_competition;
  for (const ActivityEntry& entry : data->can_list_) {
    const ActTableRow* row = FindActRow(entry.act_id);
    const auto name = data->activity_name_.find(entry.act_id);
    if (!row || !row->page || GetOperActViewIndex(entry.act_id) != index || name == data->activity_name_.end()) {
      continue;
    }
    if (IsCompetition(entry.act_id)) {
      // The first competition in list order lends the shared tab its id and priority; later ones
      // add no tab.
      if (!first_competition) first_competition = entry.act_id;
      continue;
    }
    if (entry.act_id == ActNum(ACT_ID::ACT_106)) {
      const ActivityBrilliantCfg* cfg = GetActCfgByIndex(entry.act_id);
      if (!cfg) continue;
      const auto card = [&](const std::string& key, const Value& value) {
        const int number = NumberOf(Value(key)).value_or(0);
        // Lower card numbers get higher priorities, so the descending sort shows the cards in
        // order: at priority 10, cards 1, 2 and 3 get 13, 12 and 11. A key that is no number
        // counts as 0 and gets 14.
        tabs.push_back({value["cardname"].AsString(), entry.act_id, priority_of(entry.act_id) - number + 4});
      };
      // The cards may come as a list or as keyed members, hence the two loops. List positions
      // start at 0 and card numbers at 1, so the first item becomes card "1".
      for (size_t i = 0; i < cfg->config.Items().size(); ++i) card(std::to_string(i + 1), cfg->config.Items()[i]);
      for (const auto& member : cfg->config.Members()) card(member.key, member.value);
      continue;
    }
    tabs.push_back({name->second, entry.act_id, priority_of(entry.act_id)});
  }
  // Added after the loop, so among tabs of equal priority this one comes last.
  if (first_competition) tabs.push_back({kCompetitionsTab, *first_competition, priority_of(*first_competition)});
  // Highest priority first; the stable sort leaves ties in the order they were added.
  std::ranges::stable_sort(tabs, std::greater<>(), &ActTab::act_priority);
  return tabs;
}

bool ActivityBrilliantData::IsMainuiActivityIconShow(int index) {
  return !ActivityBrilliantCtrl::IsReqActCfg() && !GetTabbarNameList(index).empty();
}

bool ActivityBrilliantData::IsMainuiActIconShowByActId(int act_id) {
  // The configuration alone proves too little, since it arrives before the data and can outlast
  // the activity's place on the list; hence the name and the open check.
  return Find() && GetActCfgByIndex(act_id) && Find()->activity_name_.contains(act_id) && CheckActOpen(act_id);
}

std::optional<std::string> ActivityBrilliantData::GetActRemindName(int act_id) {
  const ActTableRow* row = FindActRow(act_id);
  if (!row || row->remind_name.empty()) return std::nullopt;
  return row->remind_name;
}

std::optional<std::string> ActivityBrilliantData::GetTabName(int act_id) {
  if (!Find()) return std::nullopt;
  const auto name = Find()->activity_name_.find(act_id);
  if (name == Find()->activity_name_.end()) return std::nullopt;
  return name->second;
}

std::optional<std::string> ActivityBrilliantData::GetActRemindName(ACT_ID act_id) {
  return GetActRemindName(ActNum(act_id));
}

int ActivityBrilliantData::GetRemindNum(int act_id) {
  const ActTableRow* row = FindActRow(act_id);
  // An activity without a row, or whose row has no remind flag, counts 0 even if it has a reminder
  // name.
  return row && row->remind ? ActRemindRules::GetRemindNumByType(row->remind_name) : 0;
}

int ActivityBrilliantData::GetTabRemindNum(const ActTab& tab) {
  // The shared tab carries the id of just one competition, so its count has to be the sum over all
  // of them, or reminders of the others would go unseen.
  if (!IsCompetition(tab.act_id)) return GetRemindNum(tab.act_id);
  int count = 0;
  for (const Competition& entry : JINGJI_COLL) count += GetRemindNum(ActNum(entry.act_id));
  return count;
}

int ActivityBrilliantData::GetActIdByRemindName(std::string_view name) {
  for (const ActTableRow& row : OPER_ACT_CLIENT_CFG()) {
    // Rows without a reminder name are passed over, so an empty name finds no activity and gives
    // 0.
    if (!row.remind_name.empty() && row.remind_name == name) return row.act_id;
  }
  return 0;
}

// --- Conventions

int ActivityBrilliantData::FlagOf(const Value& flags, int k) {
  // The flags are stored in reverse: k = 1 reads element 31 and k = 32 reads element 0. The range
  // check also keeps 32 - k from turning negative and becoming a huge index in the cast.
  if (k < 1 || k > 32) return 0;
  return flags[static_cast<size_t>(32 - k)].AsInt();
}

std::vector<ActRecord> ActivityBrilliantData::ParseRewardRecord(std::string_view text) {
  std::vector<ActRecord> records;
  for (const std::string& entry : Split(text, ";")) {
    // A trailing ";" leaves an empty piece, which is no record.
    if (entry.empty()) continue;
    records.push_back({Split(entry, "#")});
  }
  // The last entry of the text comes first in the result: "a#1;b#2;" gives b, then a.
  std::ranges::reverse(records);
  return records;
}

std::vector<ActivityBrilliantData::RewardRecord> ActivityBrilliantData::GetRewardList(std::string_view text) {
  std::vector<RewardRecord> records;
  for (const ActRecord& record : ParseRewardRecord(text)) {
    // Missing or non-numeric fields become 0, so "x#5" yields x, 5 and 0.
    records.push_back({record.Field(0), std::atoi(record.Field(1).c_str()), std::atoll(record.Field(2).c_str())});
  }
  return records;
}

std::string ActivityBrilliantData::GetMoneyTypeIcon(MoneyType type) { return ShopData::GetMoneyTypeIcon(type); }

std::optional<int> ActivityBrilliantData::GetNpcQuicklyTransportId(int npc_id) {
  if (!ConfigManager::Find()) return std::nullopt;
  const auto points = FindConfig(ChuansongPoint);
  if (!points) return std::nullopt;
  const auto found = std::ranges::find(*points, npc_id, &TeleportPoint::ncpid);
  if (found == points->end()) return std::nullopt;
  return found->id;
}

std::vector<std::pair<int, int>> ActivityBrilliantData::GetIsRewIndex(int act_id) {
  std::vector<std::pair<int, int>> flags;
  const Value& sign = GetActData(act_id)["sign"];
  // An empty result means no flags have been received, which differs from eight flags that are all
  // 0.
  if (sign.IsNull()) return flags;
  for (int i = 1; i <= 8; ++i) flags.emplace_back(i, SignOf(sign.AsInt64(), i));
  return flags;
}

// --- What other features ask

int ActivityBrilliantData::GetPrivilegeExtraTimes(std::string_view key) {
  const ActivityBrilliantCfg* cfg = GetActCfgByIndex(ACT_ID::ACT_105);
  const Value& sign = GetActData(ACT_ID::ACT_105)["sign"];
  // Extra times count while the activity's sign is set and not 0; the configuration then gives the
  // number stored under the key.
  if (!cfg || sign.IsNull() || sign.AsInt() == 0) return 0;
  return cfg->config[key].AsInt();
}

std::string ActivityBrilliantData::GetRedPackName(int type) {
  const ActivityBrilliantCfg* cfg = GetActCfgByIndex(ACT_ID::FHB);
  if (!cfg || type < 1) return {};
  // Types count from 1 and the list from 0, so type 1 reads element 0. The check above keeps type
  // 0 from wrapping to a huge index.
  return cfg->config["redPackList"][static_cast<size_t>(type - 1)]["name"].AsString();
}

}  // namespace tavo
