// The noble red packet window and its award pop-up.
#include "base/format.h"
#include "base/log.h"
#include "config/zs_vip_redpacker_cfg.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/zs_vip_redpacker/zs_vip_redpacker_ctrl.h"
#include "game/zs_vip_redpacker/zs_vip_redpacker_strings.h"
#include "game/zs_vip_redpacker/zs_vip_redpacker_views.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr Color3B kTextColor{0xd5, 0xce, 0x9e};

// Shared by both windows, for opening and closing alike; without an audio manager it stays silent.
void PlayOpenClose() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOpenCloseUiEffect();
}

// The first award of a kind of packet; none for a kind the table lacks.
std::optional<BillionRedPacketTable::Kind::Item> FirstAward(const BillionRedPacketTable& cfg, int kind) {
  // Kinds count from 1 while the table counts from 0, so kind 1 reads entry 0. The range check has
  // to come first: kind 0 less 1, cast to size_t, would be a huge index.
  if (kind < 1 || kind > std::ssize(cfg.redpackawards)) return std::nullopt;
  const auto& awards = cfg.redpackawards[static_cast<size_t>(kind - 1)].awards;
  if (awards.empty()) return std::nullopt;
  return awards.front();
}

// A packet: its award's icon, grey until it has been triggered; a tap shows the award's tip.
struct PacketSlot {
  // 0 stands for no award, and a tap on such a slot opens nothing.
  int item_id = 0;
  bool lit = false;
};

class RedPackerBaseCell : public Render<PacketSlot> {
  void CreateChildCallBack() override {
    SetShown("img_quesion", false);
    AddClickEventListener([this] {
      // The listener is added once but a flush may bring another slot, so the data is read at the
      // tap and not captured.
      if (GetData() && GetData()->item_id > 0) Tips::OpenItem(ItemDataWrapper{.item_id = GetData()->item_id});
    });
  }
  void OnFlush(const PacketSlot& slot) override {
    SetImage("img_icon", ResPath::GetItem(ItemData::GetItemConfig(slot.item_id).icon));
    Get("img_icon")->setGrey(!slot.lit);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// Slots light up from the front: count 5 and lit 2 give two lit slots and then three grey ones. A
// lit above count lights them all, and a count of 0 gives an empty row.
std::vector<PacketSlot> Slots(int count, int lit, int item_id) {
  std::vector<PacketSlot> slots;
  for (int i = 1; i <= count; ++i) slots.push_back({.item_id = item_id, .lit = i <= lit});
  return slots;
}

}  // namespace

// --- ZsVipRedpackerView

struct ZsVipRedpackerView::Ui {
  ListView<RedPackerBaseCell> packets;
  ListView<RedPackerBaseCell> tq_packets;
  std::string desc;
  std::string tq_desc;
  // The extra packets of all three tiers together, whatever the player holds; tq_add_num is the
  // part allowed at present.
  int tq_slots = 0;
};

ZsVipRedpackerView::ZsVipRedpackerView() : BaseView(ViewDef("ZsVipRedpacker")) {
  config_tab_ = {{"zs_vip_redpacker_ui_cfg", 1}, {"zs_vip_redpacker_ui_cfg", 2}};
  texture_path_list_ = {ResPath::Folder{"zs_vip_redpacker"}.Atlas()};
  SetModal(true);
  SetBackRenderTexture(true);
}

ZsVipRedpackerView::~ZsVipRedpackerView() = default;

void ZsVipRedpackerView::LoadCallBack() {
  // New counts reach the window through SetProData, whose INFO_CHANGE is bound at the end of this
  // method and flushes it.
  ZsVipRedpackerCtrl::SendZsVipRedpackerReq();
  const auto cfg = LoadConfig(BillionRedPacketCfg);
  const auto& extra = cfg->PrivilegeAddTms;
  // The texts depend on the config alone, so they are formatted once here and reused at each
  // flush.
  ui_->desc = Format(Language::ZsVipRedpacker::desc, cfg->generalMaxTms, cfg->bossLv);
  ui_->tq_desc = Format(Language::ZsVipRedpacker::tq_desc, extra[0], extra[1], extra[2], cfg->bossLv);
  ui_->tq_slots = extra[0] + extra[1] + extra[2];
  const Placeholder& cell = Ph("ph_award_cell");
  ui_->packets.Create(Ph("ph_award_list"), {.row = cell.record, .direction = ScrollDir::Horizontal, .interval = 10});
  ui_->tq_packets.Create(Ph("ph_tq_award_list"),
                         {.row = cell.record, .direction = ScrollDir::Horizontal, .interval = 10});
  OnClick("btn_charge", [] { ViewDef("ZsVip#Privilege").Open(); });
  // Bound last, when the lists and texts that OnFlush uses are in place.
  AddEvent(ZsVipRedpackerData::Instance(), ZsVipRedpackerData::INFO_CHANGE, [this] { Flush(); });
}

void ZsVipRedpackerView::OpenCallBack() { PlayOpenClose(); }
void ZsVipRedpackerView::CloseCallBack() { PlayOpenClose(); }

void ZsVipRedpackerView::OnFlush(const FlushParams&) {
  const auto cfg = LoadConfig(BillionRedPacketCfg);
  const RedpackerCounts& counts = ZsVipRedpackerData::Instance().Counts();
  SetText("spare_times", std::to_string(cfg->generalMaxTms - counts.done_num));
  SetText("tq_spare_times", std::to_string(counts.tq_add_num - counts.tq_done_num));
  SetRichText("desc", ui_->desc, 20, kTextColor);
  SetRichText("tq_desc", ui_->tq_desc, 20, kTextColor);
  // Kind 1 is the ordinary packet and kind 2 the privileged one.
  const auto first = FirstAward(*cfg, 1);
  const auto second = FirstAward(*cfg, 2);
  ui_->packets.SetDataList(Slots(cfg->generalMaxTms, counts.done_num, first ? first->id : 0));
  // Tiers of 1, 2 and 3 extra packets give six slots. With tq_add_num 3 and tq_done_num 1, one of
  // them is lit and tq_spare_times reads 2.
  ui_->tq_packets.SetDataList(Slots(ui_->tq_slots, counts.tq_done_num, second ? second->id : 0));
}

// --- ZsVipRedpackerAwardView

struct ZsVipRedpackerAwardView::Ui {
  BaseCell cell;
};

ZsVipRedpackerAwardView::ZsVipRedpackerAwardView() : BaseView(ViewDef("ZsVipRedpackerAlertAwardView")) {
  config_tab_ = {{"zs_vip_redpacker_ui_cfg", 3}};
  texture_path_list_ = {ResPath::Folder{"zs_vip_redpacker"}.Atlas()};
  SetModal(true);
  SetIsAnyClickClose(true);
}

ZsVipRedpackerAwardView::~ZsVipRedpackerAwardView() = default;

void ZsVipRedpackerAwardView::LoadCallBack() {
  ui_->cell.PlaceAt(Ph("ph_cell"));
  ui_->cell.SetBindIconVisible(false);
}

void ZsVipRedpackerAwardView::OpenCallBack() { PlayOpenClose(); }
void ZsVipRedpackerAwardView::CloseCallBack() { PlayOpenClose(); }

void ZsVipRedpackerAwardView::ShowIndexCallBack(int) {
  const auto cfg = LoadConfig(BillionRedPacketCfg);
  // A kind outside the table is only logged. FirstAward then finds none, so the cell gets item 0
  // with count 0 and the name is empty. award_type_ starts at 0, so an opening before SetData ends
  // up here too.
  if (award_type_ <= 0 || award_type_ > std::ssize(cfg->redpackawards)) {
    Log("{}{}", Language::ZsVipRedpacker::BadAward, award_type_);
  }
  const auto award = FirstAward(*cfg, award_type_);
  ui_->cell.SetData(ItemDataWrapper{.item_id = award ? award->id : 0, .num = award ? award->count : 0});
  // What the packet paid, in words: which card, and how many when more than one.
  std::string name = award ? ItemData::GetItemName(award->id) : "";
  // A count of 3 appends ×3; a count of 1 leaves the bare name.
  if (award && award->count > 1) name += "×" + std::to_string(award->count);
  SetText("lbl_name", name);
}

}  // namespace tavo
