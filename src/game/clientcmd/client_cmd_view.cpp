/*
 * Builds the console's button panel, acts on its presses, draws the blocked-tile overlay and
 * writes the item count text. LoadCallBack makes one button per name in the list the constructor
 * chose, and OnClickBtn picks the action by that same name, either here or in the desktop tool.
 * The tool keeps the sweep and recycling state; FlushBtnsState only paints it onto the buttons.
 * The overlay is filled a few rows at a time by a timer and hangs in the map's scene rather than
 * in the panel, so a scene change and the destructor both have to stop the timer and remove the
 * node.
 */
#include "game/clientcmd/client_cmd_view.h"

#include <map>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "base/tile.h"
#include "base/timer_quest.h"
#include "core/game_map_helper.h"
#include "core/render_unit.h"
#include "engine/game_scene.h"
#include "engine/map/zone_grid.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_text.h"
#include "game/chat/chat_ctrl.h"
#include "game/clientcmd/client_cmd_strings.h"
#include "game/clientcmd/reload_script_manager.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/scene/main_role.h"
#include "game/scene/role.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/xui.h"
#include "host/user_default.h"
#include "host/util_ex.h"
#include "platform/agent_adapter.h"
#include "platform/local_server_list.h"
#include "platform/platform.h"
#include "protocolcommon/item_record.h"

namespace tavo {
namespace {

constexpr Size kButtonSize = {120, 40};
constexpr int kButtonsPerRow = 8;
// Sets three things together: the rows AddBlockRows draws per call, the step of block_next_row_
// and the timer's repeat count. They must agree, or rows are left out or drawn twice.
constexpr int kRowsPerTick = 10;

// Each name is at once the button's label, its key in btn_node_list and the word OnClickBtn
// compares, so renaming one means changing it in all these places.
const std::vector<std::string>& CommonButtons() {
  static const std::vector<std::string> kButtons = {"Close", "Block", "AddChat", "CopyMainRole"};
  return kButtons;
}

const std::vector<std::string>& DesktopButtons() {
  static const std::vector<std::string> kButtons = {"PlayRecord",   "XunboaCount",  "BossZhiJia", "YeWaiBoss",
                                                    "WeiZhiAnDian", "ChuMo",        "CaiLiao",    "Task",
                                                    "PersonalBoss", "RecycleEquip", "SPID"};
  return kButtons;
}

ReloadScriptManager* Tool() { return ReloadScriptManager::Find(); }

// A long name is drawn smaller rather than wrapped, so that it keeps to one line on its button, clear of its edges.
void FitLabel(XText& label, std::string text) {
  // The text is measured in a wide box at full scale. Resetting the scale matters when a label is
  // reused, since only a text that is too wide sets it again. With 104 units of room, a text 208
  // wide is drawn at scale 0.5.
  label.setContentSize({400, kButtonSize.height});
  label.setString(std::move(text));
  label.setScale(1);
  const float width = label.getTextSize().width;
  label.setContentSize({width + 2, kButtonSize.height});  // no wider than its text, so that it covers no neighbour
  constexpr float kRoom = kButtonSize.width - 16;
  if (width > kRoom) label.setScale(kRoom / width);
}

}  // namespace

struct ClientCmdView::Ui {
  std::map<std::string, std::shared_ptr<XLayout>> btn_node_list;
  std::shared_ptr<XText> spid_text;
};

// "Task" is not listed because its press goes to AutoDoTask instead of SweepToggle; FlushBtnsState
// adds it with type 6 for painting only.
const std::vector<std::pair<std::string, int>>& ClientCmdView::SweepButtons() {
  static const std::vector<std::pair<std::string, int>> kSweeps = {
      {"BossZhiJia", 1}, {"YeWaiBoss", 2}, {"WeiZhiAnDian", 3}, {"ChuMo", 4}, {"CaiLiao", 5}, {"PersonalBoss", 7}};
  return kSweeps;
}

// Walks the row once, opening a run at its first blocked tile and closing it at the next tile that
// is not blocked. Block, block, free, block gives the runs (0, 2) and (3, 1).
BlockRow ScanBlockRow(const std::vector<int>& zones) {
  BlockRow row;
  std::optional<int> run_start;
  const int width = static_cast<int>(zones.size());
  for (int x = 0; x < width; ++x) {
    const bool blocked = zones[x] == ZONE_TYPE_BLOCK;
    if (blocked && !run_start) run_start = x;
    if (run_start && (!blocked || x == width - 1)) {
      // The end is exclusive. A run that reaches the last column has no later tile to close it, so
      // there the end is one past the current tile.
      const int end = blocked ? x + 1 : x;
      row.runs.emplace_back(*run_start, end - *run_start);
      run_start.reset();
    }
    if (zones[x] == ZONE_TYPE_BLOCK + ZoneType::ShadowDelta) row.shadows.push_back(x);
  }
  return row;
}

ClientCmdView::ClientCmdView() : BaseView(ViewDef("ClientCmd")) {
  zorder_ = COMMON_CONSTS::ZORDER_AGENT_LOGIN;
  can_penetrate_ = true;
  close_mode_ = CloseMode::CloseDestroy;
  not_action_ = true;
  btn_list_ = CommonButtons();
  if (PLATFORM == Platform::Windows)
    btn_list_.insert(btn_list_.end(), DesktopButtons().begin(), DesktopButtons().end());
}

// The overlay's parent is the core scene, so it would stay on the map after the panel is gone, and
// the timer's callback holds a pointer to this view.
ClientCmdView::~ClientCmdView() {
  block_timer_.Cancel();
  if (block_show_node_) block_show_node_->removeFromParent();
}

void ClientCmdView::LoadCallBack() {
  const Size screen = HandleRenderUnit().GetSize();
  GetRootNode()->setContentSize({screen.width - 90, screen.height});
  for (size_t i = 0; i < btn_list_.size(); ++i) {
    const std::string& name = btn_list_[i];
    // Buttons fill rows of eight from the top left, 127 apart across and 47 down, which leaves a
    // gap of 7 each way. Index 9 is column 1 of row 1: x = 157, y = screen height - 77.
    const Vec2 at = {30.0f + static_cast<float>(i % kButtonsPerRow) * 127,
                     screen.height - 30 - static_cast<float>(i / kButtonsPerRow) * 47};
    auto button = XUI::CreateLayout(at, kButtonSize);
    button->setBackGroundColor(COLOR3B::BLACK);
    button->setBackGroundColorOpacity(180);
    auto label = XUI::CreateText({kButtonSize.width / 2, kButtonSize.height / 2}, {400, kButtonSize.height},
                                 TextHAlignment::Center, name, 22, std::nullopt, TextVAlignment::Center);
    FitLabel(*label, name);
    button->addChild(label);
    GetRootNode()->addChild(button);
    AddName("btn_" + name, button);
    XUI::AddClickEventListener(
        button, [this, name] { OnClickBtn(name); }, true);
    ui_->btn_node_list[name] = button;
    // This button takes typed text: an edit box covers it, and the label beneath shows the
    // identifier in use instead of the button's name.
    if (name == "SPID") {
      auto box = XUI::CreateEditBox({kButtonSize.width / 2, kButtonSize.height / 2}, kButtonSize,
                                    ResPath::GetCommon("img9_transparent"));
      box->setFontColor(COLOR3B::BLACK);
      box->addEditEventListener([this](XEditBox& edit, EditBoxEvent event) { OnEditBoxSPID(edit, event); });
      button->addChild(box);
      AddName("edit_spid", box);
      FitLabel(*label, CurrentSpid());
      ui_->spid_text = label;
    }
  }
  FlushBtnsState();
}

void ClientCmdView::OnFlush(const FlushParams&) { FlushBtnsState(); }

void ClientCmdView::FlushBtnsState() {
  const ReloadScriptManager* tool = Tool();
  if (!tool || !IsLoaded()) return;
  const auto paint = [this](const std::string& name, bool active) {
    const auto found = ui_->btn_node_list.find(name);
    // Names without a button are skipped, as the tool's names are on platforms that get only the
    // common buttons.
    if (found != ui_->btn_node_list.end()) found->second->setBackGroundColor(active ? COLOR3B::RED : COLOR3B::BLACK);
  };
  std::vector<std::pair<std::string, int>> sweeps = SweepButtons();
  sweeps.emplace_back("Task", 6);
  // The type alone is not enough: a button turns red only while a sweep is running and has its
  // type. The others are painted black, which clears an earlier highlight.
  for (const auto& [name, type] : sweeps) paint(name, tool->IsAutoKillBoss() && tool->GetKillBossType() == type);
  paint("RecycleEquip", tool->IsAutoRecycleEquip());
}

// The overlay belongs to the map being left. Setting the pointer to null makes the next press of
// "Block" build a new one instead of toggling the old.
void ClientCmdView::OnChangeScene(int) {
  block_timer_.Cancel();
  if (block_show_node_) block_show_node_->removeFromParent();
  block_show_node_ = nullptr;
}

void ClientCmdView::OnClickBtn(const std::string& name) {
  if (name == "Close") return CloseHelper();
  if (name == "Block") return OnClickBtnBlock();
  if (name == "AddChat") return OnClickBtnAddChat();
  if (name == "CopyMainRole") return OnClickBtnCopyMainRole();
  // The names handled above need no tool; everything below does, and does nothing without one.
  ReloadScriptManager* tool = Tool();
  if (!tool) return;
  for (const auto& [sweep, type] : SweepButtons()) {
    if (name == sweep) return SweepToggle(type);
  }
  if (name == "PlayRecord") return tool->PlayRecord();
  if (name == "Task") return tool->AutoDoTask();
  if (name == "RecycleEquip") {
    tool->SetIsAutoRecycleEquip(!tool->IsAutoRecycleEquip());
    Flush();
  }
}

// Relies on OnClickBtn having checked that the tool exists. Pressing the running type stops it,
// and pressing another switches straight over: with type 2 running, pressing 4 starts 4, and
// pressing 4 again stops it.
void ClientCmdView::SweepToggle(int type) {
  ReloadScriptManager* tool = Tool();
  if (tool->GetKillBossType() == type && tool->IsAutoKillBoss()) return tool->AutoKillBoss(false);
  tool->AutoKillBoss(true, type);
}

void ClientCmdView::OnClickBtnAddChat() { ChatCtrl::AddSystemMsg(Language::ClientCmd::GodEquipLink); }

void ClientCmdView::OnClickBtnCopyMainRole() {
  Scene* scene = Scene::Find();
  if (!scene) return;
  MainRole& main_role = scene->GetMainRole();
  // Copies just the RoleVo part of the main role's data into a new object, so that changes to the
  // copy leave the main role alone.
  auto vo = std::make_shared<RoleVo>(static_cast<const RoleVo&>(GameVoManager::Instance().GetMainRoleVo()));
  // Without this the copy would carry the main role's own object id into the scene.
  vo->obj_id = COMMON_CONSTS::INVALID_OBJID;
  Role* copy = scene->CreateRole(std::move(vo));
  if (!copy) return;
  copy->SetDirNumber(1);
  copy->SetRealPos(main_role.GetRealPos());
  copy->DoStand();
}

// --- The blocked tiles.

void ClientCmdView::OnClickBtnBlock() {
  // Only the first press builds the overlay. Later ones show or hide the same node, even while the
  // timer is still adding rows.
  if (block_show_node_) return block_show_node_->setVisible(!block_show_node_->isVisible());
  block_show_node_ = Node::create();
  block_show_node_->setPosition({0, 0});
  HandleRenderUnit().GetCoreScene().addChildToRenderGroup(block_show_node_, GRQ_BLOCK);
  block_next_row_ = 0;
  const int height = HandleRenderUnit().GetLogicHeight();
  block_timer_ = TimerQuest::Instance().AddTimesTimer(
      [this] {
        AddBlockRows(block_next_row_);
        block_next_row_ += kRowsPerTick;
        if (block_next_row_ >= HandleRenderUnit().GetLogicHeight()) block_timer_.Cancel();
      },
      0.01, height / kRowsPerTick + 1);
}

void ClientCmdView::AddBlockRows(int first_row) {
  const GameMap* map = GameMapHelper::Instance().GetGameMap();
  if (!map || !block_show_node_) return;
  const int width = HandleRenderUnit().GetLogicWidth();
  const int height = HandleRenderUnit().GetLogicHeight();
  const auto strip = [this](Color3B color, Vec2 at, Size size) {
    auto layout = XUI::CreateLayout({}, size);
    // Anchored at the left bottom, so the position is the strip's corner and a tile index times
    // the tile size places it exactly.
    layout->setAnchorPoint(XUI::LEFT_BOTTOM);
    layout->setPosition(at);
    layout->setBackGroundColor(color);
    layout->setBackGroundColorOpacity(127);
    block_show_node_->addChild(layout);
  };
  for (int y = first_row; y < std::min(height, first_row + kRowsPerTick); ++y) {
    std::vector<int> zones(width);
    // A tile for which the map gives no zone counts as free and gets no strip.
    for (int x = 0; x < width; ++x) zones[x] = map->getZoneInfo({x, y}).value_or(ZONE_TYPE_FREE);
    const BlockRow row = ScanBlockRow(zones);
    // One strip covers a whole run, which keeps the number of nodes down: a run (3, 4) starts 3
    // tiles in and is 4 tiles wide.
    for (const auto& [start, length] : row.runs) {
      strip(COLOR3B::RED, {static_cast<float>(start * SCENE_TILE_WIDTH), static_cast<float>(y * SCENE_TILE_HEIGHT)},
            {static_cast<float>(length * SCENE_TILE_WIDTH), SCENE_TILE_HEIGHT});
    }
    for (const int x : row.shadows) {
      strip(COLOR3B::GREEN, {static_cast<float>(x * SCENE_TILE_WIDTH), static_cast<float>(y * SCENE_TILE_HEIGHT)},
            {SCENE_TILE_WIDTH, SCENE_TILE_HEIGHT});
    }
  }
}

// --- The channel identifier.

std::string ClientCmdView::CurrentSpid() {
  const ServerList list = ServerList::Load();
  // A saved identifier counts only while the local server list is off. Otherwise, or when none is
  // saved, the agent's is used, and without an agent the result is empty.
  if (!list.use_local_server_list) {
    const std::string saved = UserDefault::getInstance().getStringForKey("spid");
    if (!saved.empty()) return saved;
  }
  if (AgentAdapter* agent = AgentAdapter::Find()) return agent->GetSpid();
  return "";
}

void ClientCmdView::OnEditBoxSPID(XEditBox& box, EditBoxEvent event) {
  if (event != EditBoxEvent::Ended) return;
  const std::string text = box.getText();
  // Cleared once the text is read, because the label under the box is what shows the identifier.
  // Ending an edit with nothing typed therefore changes nothing.
  box.setText("");
  if (text.empty()) return;
  if (text == "local") {
    // The checkout of a developer machine is reverted by its version-control program, which this build cannot start.
    return Log("[ClientCmd] reverting the local scripts is not available in this build");
  }
  ReloadScriptManager* tool = Tool();
  if (!tool) return;
  tool->SetClientEnvironment(text);
  if (ui_->spid_text) FitLabel(*ui_->spid_text, text);
}

// --- The item count file.

std::string ClientCmdView::CountItemsText(const std::vector<ItemDataWrapper>& items) {
  // Keyed by circle and then level, so the rows come out in ascending order of both.
  std::map<std::pair<int, int>, int> equips, runes, peerless;
  std::map<std::string, int64_t> others;
  for (const ItemDataWrapper& item : items) {
    const bool equip = item.type >= ItemType::itWeapon && item.type <= ItemType::itShoes;
    // Handed-down equipment has no item type of its own yet, so none is counted as such.
    if (equip || item.type == ItemType::itRune) {
      // GetItemLevel gives the level first, while the key wants the circle first. Each entry adds
      // one whatever its num, so two weapons of circle 1, level 70 become one row with x2.
      const auto [level, circle] = ItemData::GetItemLevel(item.item_id);
      ++(equip ? equips : runes)[{circle, level}];
      continue;
    }
    // An id whose lookup returns a record with a different id has no record of its own and is left
    // out.
    if (ItemData::GetItemConfig(item.item_id).item_id != item.item_id) continue;
    // Added up by name, so different ids that share a name share a row: stacks of 30 and 20 give
    // x50.
    others[ItemData::GetItemName(item.item_id)] += item.num;
  }
  std::vector<std::string> lines = {"传世装备："};
  for (const auto& [key, count] : peerless)
    lines.push_back(Format(Language::ClientCmd::PeerlessLine, key.first, key.second, count));
  lines.push_back("\r\n装备：");
  for (const auto& [key, count] : equips)
    lines.push_back(Format(Language::ClientCmd::EquipLine, key.first, key.second, count));
  lines.push_back("\r\n符文：");
  for (const auto& [key, count] : runes)
    lines.push_back(Format(Language::ClientCmd::RuneLine, key.first, key.second, count));
  lines.push_back("\r\n其他物品：");
  for (const auto& [name, total] : others) lines.push_back(Format(Language::ClientCmd::OtherLine, name, total));
  // The later headings begin with a line break of their own, which together with the joining one
  // leaves a blank line between sections.
  return Join(lines, "\r\n");
}

void ClientCmdView::WriteCountItemsToFile(const std::vector<ItemDataWrapper>& items) {
  const std::string path = DesktopPath() + "list.txt";
  // On failure the path goes to the log and no message is shown, so the on-screen message means
  // the file was written.
  if (!UtilEx::writeText(path, CountItemsText(items))) return Log("[ClientCmd] cannot write {}", path);
  SysMsgCtrl::ErrorRemind(std::string(Language::ClientCmd::CountFileDone) + path);
}

}  // namespace tavo
