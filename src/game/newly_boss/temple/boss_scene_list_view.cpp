// The scenes of a kind of boss, one row a scene: the temple tab's VIP, privilege and horoscope pages and the gods
// boss pages of the drop and merge tabs.
#include <algorithm>
#include <cctype>

#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "game/bag/bag_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/newly_boss/boss_page_kit.h"
#include "game/newly_boss/cross_rows.h"
#include "game/newly_boss/newly_boss_data.h"
#include "game/newly_boss/temple/temple_views.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/countdown_label.h"
#include "game/zs_vip/zs_vip_data.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"
#include "config/scene_config.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

const std::map<std::string, int, std::less<>> kTypes = {
    {"NewlyBossView#Temple#Vip", 7},     {"NewlyBossView#Temple#Privilege", 8}, {"NewlyBossView#Temple#Horoscope", 9},
    {"NewlyBossView#Drop#GodsBoss", 19}, {"NewlyBossView#Merge#GodsBoss", 21},
};
constexpr int kCrossGodsTab = 10;

// The cross bosses up by their records: one with no refresh ahead is up, as in the cross boss lists.
int CrossBossesUp(const std::vector<int>& boss_ids) {
  const CrossServerData& cross = CrossServerData::Instance();
  return static_cast<int>(std::ranges::count_if(boss_ids, [&](int id) { return cross.RefreshTimeOf(id) <= NOW_TIME; }));
}

// Seconds until the first of them that waits comes back.
std::optional<double> NextCrossBossBack(const std::vector<int>& boss_ids) {
  const CrossServerData& cross = CrossServerData::Instance();
  std::optional<double> next;
  for (const int id : boss_ids) {
    const double left = cross.RefreshTimeOf(id) - NOW_TIME;
    if (left > 0 && (!next || left < *next)) next = left;
  }
  return next;
}

std::string FloorDigits(const std::string& name) {
  for (size_t i = 0; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) continue;
    size_t end = i;
    while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) ++end;
    return name.substr(i, std::min<size_t>(end - i, 2));
  }
  return "0";
}

// A whole number without its point.
std::string Amount(double value) { return Format("%s", value); }

std::string RequirementText(const FieldBossConfig& row) {
  const RoleData& role = RoleData::Instance();
  if (row.daypay > 0) {
    const double rate = ChongzhiData::GetRechargeRate();
    const int64_t charged = OtherData::Instance().GetDayChargeGoldNum();
    const auto money = [rate](double gold) { return rate > 0 ? gold / rate : 0.0; };
    const char* color = charged >= row.daypay ? COLORSTR::GREEN : COLORSTR::RED;
    return Format("挑战需求：\n{color;%s;当天累充%s元(%s/%s元)}", color, Amount(money(row.daypay)),
                  Amount(money(std::min(charged, row.daypay))), Amount(money(row.daypay)));
  }
  std::string text = BossPage::RequirementText(row.circle, row.level);
  if (const Consume* cost = FindAt(row.consumes, 0); cost && cost->count.value_or(0) > 0) {
    const auto item = ItemData::InitItemDataByCfg(*cost);
    text += "\n" + Format(Language::Boss::Text_5, BagData::CheckOneConsume(*cost) ? COLORSTR::GREEN : COLORSTR::RED,
                          ItemData::GetItemConfig(item ? item->item_id : 0).name,
                          BossPage::CountText(cost->count.value_or(0)));
  }
  if (row.zslv > 0) {
    const char* color = row.zslv <= ZsVipData::GetZsVipLv() ? COLORSTR::GREEN : COLORSTR::RED;
    text += "\n" + Format(Language::Boss::Text_1, color, "贵族" + std::to_string(row.zslv));
  } else if (row.viplv > 0) {
    const char* color = row.viplv <= role.GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) ? COLORSTR::GREEN : COLORSTR::RED;
    const std::string level =
        row.viplv > 15 ? "SVIP" + std::to_string(row.viplv - 15) : "VIP" + std::to_string(row.viplv);
    text += "\n" + Format(Language::Boss::Text_1, color, level);
  }
  return text;
}

std::string Minutes(const FieldBossConfig& row) {
  if (!row.Time) return "60分钟";
  return std::to_string(static_cast<int64_t>(*row.Time / 60)) + Language::Common::TimeList::min;
}

class BossSceneRender : public Render<BossSceneGroup> {
 public:
  explicit BossSceneRender(const CrossRows* cross) : cross_(cross) {}
  void StopCountdown() {
    free_.Stop();
    back_ = {};
  }
  // The scene that the row's button goes to: the first row's, or the chosen line's.
  int TargetScene() const {
    const int scene = GetData() && !GetData()->rows.empty() ? GetData()->rows.front()->SceneId : 0;
    return lines_.SelectedScene().value_or(scene);
  }

 private:
  // The cross copy's row behind the first row, on the cross page.
  const CrossBossRow* CrossRow() const {
    return cross_ && GetData() && !GetData()->rows.empty() ? cross_->Source(GetData()->rows.front()) : nullptr;
  }

  void CreateChildCallBack() override {
    drops_.Create(Ph("ph_award_list"), {.line_dis = 90, .direction = ScrollDir::Horizontal});
    free_.Create(Get("rich_4"),
                 {.clock = CountdownClock::Server,
                  .style = CountdownStyle::Clock,
                  .pattern = std::string("{color;") + COLORSTR::GREEN + ";%s（" + Language::Common::Free + "）}",
                  .ended = ""});
    XUI::RichTextSetCenter(Get<XRichText>("rich_3"));
    OnClick("btn_1", [this] { OnEnter(); });
    Own(BossData::Instance().AddEventListener(BossData::ONLINE_COUNT_CHANGE, [this] {
      if (lines_.IsCreated() && GetData()) FlushLineSelect(*GetData());
    }));
  }

  // The floor of the caption: the first number of the row's scene name, else of the scene's own name. The gods'
  // high-drop halls of a server never merged bear no floor in their names; their floors are their places in the list.
  int FloorOf(const FieldBossConfig& row) const {
    std::string digits = FloorDigits(row.SceneName);
    if (digits == "0") {
      const auto scene = ConfigManager::Instance().GetSceneConfig(row.SceneId);
      if (scene) digits = FloorDigits(scene->name);
    }
    const int floor = std::stoi(digits);
    return floor > 0 || CrossRow() ? floor : GetIndex() + 1;
  }

  void OnFlush(const BossSceneGroup& group) override {
    free_.Stop();
    const FieldBossConfig* first = group.rows.empty() ? nullptr : group.rows.front();
    if (!first) return;
    const int type = first->type;
    drops_.SetDataList(ItemData::InitItemListByCfg(first->drops));
    drops_.JumpToTop();
    static const std::map<int, std::string> kBackdrops = {{7, "boss_item_bg_1"},
                                                          {8, "boss_item_bg_2"},
                                                          {9, "boss_item_bg_3"},
                                                          {19, "boss_item_bg_4"},
                                                          {21, "boss_item_bg_4"}};
    const std::string* backdrop = CrossRow() ? FindIn(kBackdrops, 19) : FindIn(kBackdrops, type);
    SetShown("bg_1", backdrop != nullptr);
    if (backdrop) SetImageLater("bg_1", ResPath::GetBigPainting(*backdrop, true));

    std::vector<std::string> caption = {ResPath::GetBoss("scene_type_name_" + std::to_string(type))};
    for (const std::string& path : BossPage::NumeralPaths(FloorOf(*first),
                                                          {.prefix = "boss_num_", .folder = "boss", .trail = "layer"}))
      caption.push_back(path);
    XUI::RichTextFlushImage(Get<XRichText>("rich_1"), caption);
    SetRichText("rich_3", RequirementText(*first), 19);
    XUI::RichTextSetCenter(Get<XRichText>("rich_3"));
    FlushLineSelect(group);
    FlushByLine(group);
  }

  // What follows the chosen line: its bosses alive and its free time, which its button pays by.
  void FlushByLine(const BossSceneGroup& group) {
    const double free = BossPage::FreeSeconds(group.rows.front()->calTimeType, TargetScene());
    if (free > 0) {
      free_.Start(TimeCtrl::GetServerTime() + free);
    } else {
      free_.Stop();
      SetRichText("rich_4", "");
    }
    std::vector<int> ids;
    for (const FieldBossConfig* row : group.rows) ids.push_back(row->BossId);
    // A cross scene's bosses are known from the cross copies' records; the boss hall's are its own.
    const bool cross = CrossRow() != nullptr;
    const int scene = TargetScene();
    const int alive = cross ? CrossBossesUp(ids) : NewlyBossData::GetBossNum(ids, scene);
    // A boss that comes back brings no message: the count is drawn again when it does.
    const std::optional<double> back = cross ? NextCrossBossBack(ids) : NewlyBossData::NextBossBack(ids, scene);
    back_ = back ? GlobalTimerQuest().AddDelayTimer(
                       [this] {
                         if (GetData() && !GetData()->rows.empty()) FlushByLine(*GetData());
                       },
                       *back)
                 : Handle{};
    SetRichText("rich_2",
                Format(Language::Boss::Text_4, alive > 0 ? COLORSTR::GREEN : COLORSTR::RED, alive, ids.size(),
                       Minutes(*group.rows.front())),
                20);
  }

  void FlushLineSelect(const BossSceneGroup& group) {
    const int scene = group.rows.front()->SceneId;
    if (BossPage::LineChoice::LinesOf(scene).empty() && !lines_.IsCreated()) return;
    if (!lines_.IsCreated()) {
      lines_.Create(Ph("ph_list"), Ph("ph_item"), [this] {
        if (GetData()) FlushByLine(*GetData());
      });
    }
    lines_.Rebuild(scene);
  }

  // The free time and the cost are those of the scene that the button goes to.
  void OnEnter() {
    if (!GetData() || GetData()->rows.empty()) return;
    if (const CrossBossRow* cross_row = CrossRow()) {
      return CrossServerCtrl::SentJoinCrossServerReq(kCrossGodsTab,
                                                     CrossRows::ScenePosition(kCrossGodsTab, cross_row->ScencId));
    }
    const FieldBossConfig& row = *GetData()->rows.front();
    const int target = TargetScene();
    if (BossPage::FreeSeconds(row.calTimeType, target) > 0 || row.consumes.empty() ||
        BagData::CheckConsumesCount2(row.consumes, true)) {
      BossCtrl::CSChuanSongBossScene(row.type, row.BossId, target);
    }
  }

  // A row is no choice of its own: only its button acts.
  bool CanSelect() const override { return false; }

  const CrossRows* cross_;
  GridScroll<BaseCell> drops_;
  CountdownLabel free_;
  Handle back_;
  BossPage::LineChoice lines_;
};

}  // namespace

struct BossSceneListView::Ui {
  GridScroll<BossSceneRender> list;
};

BossSceneListView::BossSceneListView(const std::string& link) : SubView2(ViewDef(link)) {
  config_tab_ = {{"new_boss_ui_cfg", 15}};
  texture_path_list_ = {"res/xui/boss.png"};
  if (IsCrossBossLink(link)) cross_ = std::make_unique<CrossRows>();
}

BossSceneListView::~BossSceneListView() = default;

int BossSceneListView::BossType() const {
  const ViewNode* node = GetViewDef();
  const int* type = node ? FindIn(kTypes, node->link) : nullptr;
  return type ? *type : 7;
}

void BossSceneListView::LoadCallBack() {
  const Placeholder& row = Ph("ph_item");
  ui_->list.Create(Ph("ph_list"), {.row = row.record, .line_dis = row.h, .zorder = 99},
                   [this] { return std::make_unique<BossSceneRender>(cross_.get()); });
  // A kill, a refresh or the free time that the hall asked for redraws the rows where they stand.
  if (cross_) AddEvent(CrossServerData::Instance(), CrossServerData::COPY_DATA_CHANGE);
  for (const auto* event : {&BossData::UPDATE_BOSS_DATA, &BossData::SCENE_LEFT_TIME}) {
    AddEvent(BossData::Instance(), *event, [this] {
      if (!IsOpen() || !IsLoaded()) return;
      for (BossSceneRender* row : ui_->list.GetAllItems()) row->Flush();
    });
  }
}

void BossSceneListView::OnFlush(const FlushParams&) {
  if (cross_) {
    // The cross rows, grouped by cross scene; no count of the scenes' players is asked for.
    std::vector<BossSceneGroup> groups;
    for (const auto& scene : CrossServerData::Instance().GetBossData(kCrossGodsTab)) {
      BossSceneGroup group{.scene_id = scene.empty() ? 0 : scene.front()->ScencId};
      for (const CrossBossRow* row : scene) group.rows.push_back(cross_->Of(row));
      groups.push_back(std::move(group));
    }
    ui_->list.SetDataList(std::move(groups));
    ui_->list.JumpToTop();
    return;
  }
  const int type = BossType();
  const auto show = FindConfig(ModBossSceneShowConfig);
  const std::vector<int>* scenes = show ? FindIn(*show, type) : nullptr;
  if (scenes && !scenes->empty()) BossCtrl::SentOnlineCount(type);
  ui_->list.SetDataList(NewlyBossData::GetBossData(type));
  ui_->list.JumpToTop();
}

void BossSceneListView::CloseCallBack() {
  for (BossSceneRender* row : ui_->list.GetAllItems()) row->StopCountdown();
}

}  // namespace tavo
