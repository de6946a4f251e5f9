// The lucky boss window: the fortunes, the boss and bonuses of the one shown, a new draw, and sharing with friends.
#include "base/format.h"
#include "base/lookup.h"
#include "config/boss_cfg.h"
#include "game/bag/bag_data.h"
#include "game/blessing/blessing_ctrl.h"
#include "game/boss/boss_strings.h"
#include "game/boss/boss_views.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/society/society_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/model_animate.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Compared with the role's current fortune in the draw button's handler: at 4 the draw has to be
// confirmed first, at any other value it is sent at once.
constexpr int kTopFortune = 4;

// Null when the table can't be found, so each user tests the pointer and falls back to zeros or
// empty lists. The caller's shared pointer keeps the table alive while it reads rows by reference.
std::shared_ptr<const FortuneTable> Fortunes() { return FindConfig(Fortunecfg); }

// The digits of a value as the boss folder's pictures, between a label and a unit.
std::vector<std::string> Strip(const std::string& lead, int64_t value, const std::string& unit) {
  // `lead` and `unit` are picture names, not text. Strip("ys_3", 25, "ys_num_10") gives the paths
  // of ys_3, ys_num_2, ys_num_5 and ys_num_10, in that order.
  std::vector<std::string> paths{ResPath::GetBoss(lead)};
  for (const char digit : std::to_string(value)) paths.push_back(ResPath::GetBoss(std::string("ys_num_") + digit));
  paths.push_back(ResPath::GetBoss(unit));
  return paths;
}

// The row's data is the fortune's number from 1, which also names its head picture. The window
// reads the same number back when a row is selected.
class FortuneRender : public Render<int> {
  void OnFlush(const int& index) override {
    SetImage("img_head", ResPath::GetBoss("ys_boss_" + std::to_string(index)));
  }
  NodePtr CreateSelectEffect() override {
    auto mark = XUI::CreateImageView({68, 79}, ResPath::GetBoss("kuang_select"));
    return mark ? GetView()->addChild(mark, 10) : nullptr;
  }
};

// A friend to share the fortune with. Those shared with stay marked while the client runs.
class ShareRender : public Render<RelationRecord> {
 public:
  // One set for all rows, keyed by role id. It can't be a field of the row, because the mark
  // belongs to the friend and has to outlast a new data list.
  static std::set<int64_t>& SharedWith() {
    static std::set<int64_t> shared;
    return shared;
  }

 private:
  void CreateChildCallBack() override {
    Get("img_money")->setScale(0.4f);
    OnClick("btn_share", [this] { OnShare(); });
  }
  void OnFlush(const RelationRecord& friend_info) override {
    SetImage("img_head", ResPath::Folder{"blessing"}("img_sex_" + std::to_string(friend_info.sex)));
    SetText("lbl_role_name", friend_info.name);
    SetText("lbl_tole_guild",
            std::string(Language::Boss::GuildTxt) + (friend_info.guild_name.empty() ? "无" : friend_info.guild_name));
    // The button needs an online friend who is not marked yet. The label depends on the mark
    // alone, so a marked friend who goes offline still shows it.
    const bool shared = SharedWith().contains(friend_info.role_id);
    SetShown("btn_share", friend_info.is_online == SOCIETY_ONLINE && !shared);
    SetShown("lbl_tip", shared);
    const auto table = Fortunes();
    // Only the first entry of the cost list is shown. Without a table or an entry the count reads
    // 0 and the icon is looked up for item id 0.
    const Consume* cost = table ? FindAt(table->consume, 0) : nullptr;
    const auto item = cost ? ItemData::InitItemDataByCfg(*cost) : std::nullopt;
    SetImage("img_money", ResPath::GetItem(ItemData::GetItemConfig(item ? item->item_id : 0).icon));
    SetText("lbl_share_zs", std::to_string(cost ? cost->count.value_or(0) : 0));
  }
  void OnShare() {
    if (!GetData()) return;
    // Read before the request goes out, so that the test below compares the count as it stood
    // before this share. With a limit of 3, a count of 2 still marks the friend and a count of 3
    // does not.
    const int used = BlessingData::GetFortuneNum().share_num;
    BlessingCtrl::SendFortune(2, GetData()->role_id, 0);
    const auto table = Fortunes();
    if (table && used < table->LuckNum) {
      // The mark is set without waiting for an answer, and the flush redraws this row so that its
      // button gives way to the label.
      SharedWith().insert(GetData()->role_id);
      Flush();
    }
  }
};

}  // namespace

struct LuckyBossView::Ui {
  GridScroll<FortuneRender> fortunes;
  GridScroll<ShareRender> friends;
  GridScroll<ActBaseCell> awards;
  // Optional because the animation needs a parent node from the loaded layout; LoadCallBack fills
  // it, and ShowFortune uses it without a test, so it must not run earlier.
  std::optional<ModelAnimate> model;
};

LuckyBossView::LuckyBossView() : BaseView(ViewDef("LuckyBoss")) {
  UseCommonFrame(ResPath::GetWord("word_lucky_boss"));
  config_tab_.push_back({"new_boss_ui_cfg", 9});
  texture_path_list_ = {"res/xui/blessing.png", "res/xui/bag.png", "res/xui/boss.png"};
}

LuckyBossView::~LuckyBossView() = default;

// The row picked by the player wins over the role's current fortune. A result of 0 becomes 1, so
// that callers can subtract 1 to get a row of the table.
int LuckyBossView::ShownFortune() const {
  const int shown = select_index_.value_or(BlessingData::GetFortuneType());
  return shown == 0 ? 1 : shown;
}

void LuckyBossView::LoadCallBack() {
  const Placeholder& head = Ph("ph_fortune_item");
  ui_->fortunes.Create(Ph("ph_fortune_list"),
                       {.row = head.record, .line_dis = head.w, .direction = ScrollDir::Horizontal, .zorder = 50});
  // Only the fortune's details are redrawn here. The picture set in OnFlush follows the role's own
  // fortune, which browsing does not change.
  ui_->fortunes.SetSelectCallBack([this](FortuneRender& row) {
    if (!row.GetData()) return;
    select_index_ = *row.GetData();
    ShowFortune();
  });
  const Placeholder& share = Ph("ph_share_item");
  ui_->friends.Create(Ph("ph_share_list"), {.row = share.record, .line_dis = share.h + 5, .zorder = 50});
  ui_->awards.Create(Ph("ph_award_list"), {.line_dis = 90, .direction = ScrollDir::Horizontal, .zorder = 50});
  const Placeholder& spot = Ph("ph_1");
  ui_->model.emplace(ResPath::GetMonsterAnimPath, spot.parent.get(), GameMath::DirDown);
  ui_->model->SetFrameInterval(FrameTime::Stand);
  ui_->model->SetAnimPosition(spot.Position());
  // Local z order ranks siblings, so 200 puts the panel above any list created with 50 under the
  // same parent.
  Get("layout_gf_list")->setLocalZOrder(200);
  SetShown("layout_gf_list", false);
  // Request 1 is the draw. Below the top fortune it goes out directly; at the top one it is sent
  // from the alert's callback.
  OnClick("btn_cq_ys", [] {
    if (BlessingData::GetFortuneType() != kTopFortune) return BlessingCtrl::SendFortune(1);
    Tips::OpenAlert(Language::Boss::MaxFortune, [] { BlessingCtrl::SendFortune(1); });
  });
  OnClick("btn_share", [this] { OpenShareList(); });
  OnClick("btn_close_list", [this] { SetShown("layout_gf_list", false); });
  OnClick("btn_ques5", [] { DescTip::Instance().SetContent(Language::Boss::QiFuContent); });
  // Without blessing data there is nothing to subscribe to, and the window then gets no refresh
  // from this event.
  if (BlessingData* blessing = BlessingData::Find()) {
    AddEvent(*blessing, BlessingData::FORTUNE_DATA, [this] {
      if (!IsOpen() || !IsLoaded()) return;
      // Dropping the selection makes the window follow the data again. A player who was looking at
      // fortune 2 when the role's fortune became 3 is moved to 3.
      select_index_.reset();
      Flush();
    });
  }
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_BIND_GOLD));
}

void LuckyBossView::ShowIndexCallBack(int) {
  // Each showing starts from the role's own fortune, not from the row picked last time.
  select_index_.reset();
  std::vector<int> rows;
  const auto table = Fortunes();
  // Rows carry the numbers 1 to n. They have to be in the list before Flush, because ShowFortune
  // selects one of them by index. Without a table the list is empty.
  for (size_t i = 0; table && i < table->lucks.size(); ++i) rows.push_back(static_cast<int>(i) + 1);
  ui_->fortunes.SetDataList(rows);
  ui_->fortunes.SetCenter();
  Flush();
}

void LuckyBossView::OnFlush(const FlushParams&) {
  ShowFortune();
  const int current = BlessingData::GetFortuneType();
  // Uses the same step from 0 to 1 as ShownFortune, but ignores the selection.
  SetImage("img_ys_type", ResPath::GetBoss("ys_txt_" + std::to_string(current == 0 ? 1 : current)));
}

void LuckyBossView::ShowFortune() {
  const int shown = ShownFortune();
  // List indexes start at 0 and fortunes at 1, so fortune 3 is index 2.
  ui_->fortunes.ChangeToIndex(shown - 1);
  const auto table = Fortunes();
  SetText("lbl_fx_num", Format("%s/%s次", BlessingData::GetFortuneNum().share_num, table ? table->LuckNum : 0));
  // Used when the table or the row is missing, so that the code below can read empty fields
  // instead of testing a pointer each time. It is static, so the reference to it stays valid.
  static const FortuneTable::Luck kNone;
  const FortuneTable::Luck* found = table ? FindAt(table->lucks, shown - 1) : nullptr;
  const FortuneTable::Luck& luck = found ? *found : kNone;
  const ConsumeLines lines = BagData::GetConsumeRichText(luck.consume);
  // One line is shown: the first item, or the first currency when no item is asked for. With
  // neither, the text is cleared.
  const std::string* line = !lines.items.empty()        ? &lines.items.front()
                            : !lines.currencies.empty() ? &lines.currencies.front()
                                                        : nullptr;
  // The bag's line names its own label, "消耗:", which the refresh's label already says.
  std::string cost = line ? *line : "";
  // Cut only when the line really starts with the label, so a line without it keeps its full text.
  if (const std::string label = std::string(Language::Common::Consume) + ":"; cost.starts_with(label))
    cost.erase(0, label.size());
  SetRichText("rich_consume", line ? "刷新消耗：" + cost : "", 20);
  XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
  XUI::RichTextFlushImage(Get<XRichText>("rich_boss_name"),
                          {ResPath::GetBoss("ys_name_0"), ResPath::GetBoss("ys_name_" + std::to_string(shown))});
  XUI::RichTextSetCenter(Get<XRichText>("rich_boss_name"));
  // Attributes are fractions shown as whole percentages: 0.15 becomes 15. Rounding matters, since
  // 0.29 * 100 in doubles lies just below 29 and a plain cast would give 28. An attribute that the
  // fortune lacks counts as 0.
  const auto value_of = [&](GAME_ATTRIBUTE_TYPE type) {
    const auto* attr = FindBy(luck.attr, &TypedAttr::type, type);
    return static_cast<int64_t>(std::llround((attr ? attr->value : 0) * 100));
  };
  XUI::RichTextFlushImage(Get<XRichText>("rich_1"),
                          Strip("ys_1", value_of(static_cast<GAME_ATTRIBUTE_TYPE>(141)), "ys_num_11"));
  XUI::RichTextFlushImage(Get<XRichText>("rich_2"),
                          Strip("ys_2", value_of(static_cast<GAME_ATTRIBUTE_TYPE>(64)), "ys_num_11"));
  // This value and the next are plain numbers, so they skip the factor of 100 and take another
  // unit picture than the two above.
  XUI::RichTextFlushImage(Get<XRichText>("rich_3"), Strip("ys_3", luck.RecoveryAddedTms, "ys_num_10"));
  XUI::RichTextFlushImage(Get<XRichText>("rich_4"), Strip("ys_4", luck.BossCount, "ys_num_10"));
  ui_->awards.SetDataList(ItemData::InitItemListByCfg(luck.drops));
  ui_->awards.JumpToTop();
  const MonsterConfig& monster = BossData::GetMosterCfg(luck.BossId);
  ui_->model->Show(monster.modelid);
  ui_->model->GetAnimNode()->setScale(0.8f);
}

void LuckyBossView::OpenShareList() {
  const auto table = Fortunes();
  // A limit of 3 with 3 shares used shows the tip and leaves the panel as it is. A missing table
  // counts as a limit of 0, so it ends here too.
  if ((table ? table->LuckNum : 0) <= BlessingData::GetFortuneNum().share_num)
    return SysMsgCtrl::FloatingTopRightText(Language::Boss::NorNumTips);
  SetShown("layout_gf_list", true);
  const SocietyData* society = SocietyData::Find();
  const std::vector<RelationRecord> friends = society ? society->GetFriendList() : std::vector<RelationRecord>{};
  ui_->friends.SetDataList(friends);
  // Depends on the length of the list alone; offline friends are listed and count as well.
  SetShown("txt_online_no", friends.empty());
}

}  // namespace tavo
