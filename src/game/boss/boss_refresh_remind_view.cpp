// The refresh-reminder window.
#include "base/lookup.h"
#include "engine/widgets/x_check_box.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_strings.h"
#include "game/boss/boss_views.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/widgets/list_kit.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// An entry with its gaps filled from the table row, so that drawing and ticking work on the same
// values.
struct Resolved {
  int boss_type = 0, boss_id = 0, index = 0;
  std::string name;
};

Resolved Resolve(const BossRemindEntry& entry) {
  Resolved out;
  out.boss_type = entry.boss_type.value_or(entry.cfg ? entry.cfg->type : 0);
  out.boss_id = entry.boss_id.value_or(entry.cfg ? entry.cfg->BossId : 0);
  // The lookup uses the type and id settled just above, so those two must be filled first. A boss
  // it does not find gets index 0.
  out.index = entry.index ? *entry.index : BossData::GetRemindex(out.boss_type, out.boss_id).value_or(0);
  out.name = entry.boss_name.value_or(entry.cfg ? entry.cfg->BossName : "");
  return out;
}

// One boss of the list: its name, its level or the unmet requirement, and the reminder box. A tick
// is written to BossData at once, while the window sends the flags when it closes.
class RankingRender : public Render<BossRemindEntry> {
  void CreateChildCallBack() override {
    check_ = Ph("ph_checkbox")
                 .Add(XUI::CreateCheckBox(
                     {}, {.box = ResPath::GetCommon("part_132"), .mark = ResPath::GetCommon("bg_checkbox_hook2")}));
    AddName("check_remind", check_.get());
    XUI::AddClickEventListener(check_.get(), [this] { OnTick(); });
  }

  void OnFlush(const BossRemindEntry& entry) override {
    SetColor("img9_stripes", StripeColor(GetIndex() + 1));
    const Resolved boss = Resolve(entry);
    // The stored flag is the inverse of the box: a set flag means no reminder, so the box is
    // ticked while the flag is clear.
    check_->setSelected(!BossData::GetRemindFlag(boss.boss_type, boss.index));
    SetText("txt_name", boss.name);
    const BossCondition* cond = entry.cfg;
    const BossData::Check check = BossData::BossIsEnoughAndTip(cond);
    if (check.met) {
      SetText("txt_lev", std::to_string(entry.cfg ? entry.cfg->bosslv : 0) + Language::Common::Ji, COLOR3B::GREEN);
    } else {
      SetText("txt_lev", check.text, COLOR3B::RED);
    }
    SetText("txt_state", check.met ? "" : Language::Boss::NotMatchLvCond);
    // The box is hidden while the requirement is unmet, so such a boss cannot be switched from
    // here.
    check_->setVisible(check.met);
    SetShown("txt_relive_remind", check.met);
  }

  void OnTick() {
    if (!GetData()) return;
    const Resolved boss = Resolve(*GetData());
    // The kind of the row, which is the kind whose flags the window sends.
    const int kind = GetData()->cfg ? GetData()->cfg->type : 0;
    // Inverted again on the way back, to match how OnFlush reads the flag.
    BossData::Instance().SetOneTypeRemindFlag(kind, boss.index, !check_->isSelected());
    BossData::Instance().DispatchEvent(BossData::REMIND_FLAG_CHANGE);
  }

  void SetColor(std::string_view name, Color3B color) const { Get(name)->setColor(color); }

  NodePtr CreateSelectEffect() override { return nullptr; }

  NodeRef<XCheckBox> check_;
};

}  // namespace

// The entries point at the rows of the config table and copy nothing, so they are valid only while
// that table stays loaded. A kind without rows gives an empty list.
std::vector<BossRemindEntry> BossRemindEntry::OfKind(int boss_type) {
  std::vector<BossRemindEntry> entries;
  if (const auto* rows = FindIn(Config(ModBossConfig), boss_type)) {
    for (const FieldBossConfig& row : *rows) entries.push_back({.cfg = &row});
  }
  return entries;
}

struct BossRefreshRemindView::Ui {
  ListView<RankingRender> list;
};

BossRefreshRemindView::BossRefreshRemindView() : BaseView(ViewDef("BossRefreshRemind")) {
  config_tab_ = {{"boss_refresh_remind_ui_cfg", 1}};
  texture_path_list_ = {"res/xui/rankinglist.png"};
  SetIsAnyClickClose(true);
}

BossRefreshRemindView::~BossRefreshRemindView() = default;

// Takes over the list before flushing, because OnFlush draws from entries_.
void BossRefreshRemindView::SetEntries(std::vector<BossRemindEntry> entries) {
  entries_ = std::move(entries);
  Flush();
}

void BossRefreshRemindView::LoadCallBack() {
  const Placeholder& row = Ph("ph_rankinglist_item");
  ui_->list.Create(Ph("ph_ranking_list"),
                   {.row = row.record, .interval = 5, .margin = 2, .jump = JumpDirection::Top, .zorder = 10});
}

void BossRefreshRemindView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void BossRefreshRemindView::OnFlush(const FlushParams&) {
  // Without entries there is no first one to take the kind from; the rows and boss_type_ stay as
  // they are.
  if (entries_.empty()) return;
  const BossRemindEntry& first = entries_.front();
  // An entry with neither a type nor a row gives -1, which CloseCallBack reads as no kind to send
  // for.
  boss_type_ = first.boss_type.value_or(first.cfg ? first.cfg->type : -1);
  ui_->list.SetDataList(entries_);
  ui_->list.JumpToTop();
}

// Sends the flags of the whole kind in one request, however many boxes were ticked. Nothing is
// sent when no kind is known or BossData has no flags for it.
void BossRefreshRemindView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  if (boss_type_ < 0) return;
  if (const auto flags = BossData::GetOneTypeRemindInt64Value(boss_type_))
    BossCtrl::SetOneTypeBossRemindFlag(boss_type_, *flags);
}

}  // namespace tavo
