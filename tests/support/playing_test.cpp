/*
 * Brings a sandbox role into the running client and gives tests the steps they share once it is
 * there. LaunchIntoReconnect makes the role and stores what LaunchRole needs, and RunUntilPlaying
 * runs frames until the role stands in a scene. The later helpers change the sandbox's role or tap
 * the client, then run frames so that the other side can catch up.
 */
#include "tests/support/playing_test.h"

#include "core/render_unit.h"
#include "engine/input.h"
#include "game/activity/activity_data.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/key_equip_view.h"
#include "game/map/map_data.h"
#include "game/scene/npc.h"

#include "game/common/session_keys.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_view.h"
#include "game/scene/scene.h"
#include "game/setting/setting_data.h"
#include "platform/platform.h"
#include "sandbox/accounts.h"
#include "sandbox/inventory.h"
#include "sandbox/options.h"

namespace tavo {
namespace {

// The defaults without the automatic purchases, which would change the money and the bag behind a test's back.
uint32_t AutoPlayFlags() {
  using namespace GUAJI_SETTING_TYPE;
  uint32_t word = FlagBit(HP_AUTO) | FlagBit(AUTO_CALL_HERO) | FlagBit(AUTO_DIAMOND_PET);
  for (int flag = AUTO_PICKUP_MIN; flag <= AUTO_PICKUP_MAX; ++flag) word |= FlagBit(flag);
  return word;
}

}  // namespace

bool LoginTest::Play(const PlayOptions& options) {
  LaunchIntoReconnect(options);
  return RunUntilPlaying();
}

void LoginTest::LaunchIntoReconnect(const PlayOptions& options) {
  auto_task_ = options.auto_task;
  // Only the role's address is kept, and role() dereferences it, so role() and Give need this line
  // to have run.
  role_ = &sandbox::CreateAccountRole(server(), options.account, options.name, options.prof, options.sex);
  // The settings go in before `prepare`, so a test can still change them there, and both come
  // before the client launches.
  role_->State<sandbox::Options>().slots[HOT_KEY::GUAJI_SETTING] = AutoPlayFlags();
  if (options.prepare) options.prepare(*role_);
  account_ = options.account;
  launch_ = options.launch;
  LaunchRole();
}

bool LoginTest::Reopen() {
  // Relies on the role, account and launch options that LaunchIntoReconnect stored. The role is
  // not created again.
  LaunchRole();
  return RunUntilPlaying();
}

void LoginTest::LaunchRole() {
  Launch(launch_);
  // The keys are set before the first frame runs, so the client already finds the reconnect and
  // its role when it starts working.
  SessionKey::PRVE_ACCOUNT_NAME.Set(account_);
  SessionKey::PRVE_SRVER_ID.Set(server().ServerId());
  SessionKey::MERGE_ID.Set(server().ServerId());
  SessionKey::SET_NOW_ROLE.Set(role_->id);
  SessionKey::SET_NOW_ROLE_NAME.Set(role_->name);
  SessionKey::IS_RECONNECT_ING.SetFlag(true);
  SessionKey::HAS_OPEN_NOTICE.SetFlag(true);
}

void LoginTest::TapNpc(int npc_id) {
  const auto& npcs = MapData::GetNpcList(Scene::Instance().GetSceneId());
  const auto place = std::ranges::find(npcs, npc_id, &ServerSceneConfig::Npc::id);
  ASSERT_NE(place, npcs.end()) << "no NPC " << npc_id << " in this scene";
  // The role lands three tiles short on both axes: an NPC at 40, 52 puts it at 37, 49.
  Gm(Format("@teleport %d %d %d", Scene::Instance().GetSceneId(), place->posx - 3, place->posy - 3));
  Wait(1);
  // The table gave the place to go to, but the tap needs the live object, which must be in the
  // scene by now.
  const Npc* npc = Scene::Instance().GetNpcByNpcId(npc_id);
  ASSERT_TRUE(npc);
  Tap(HandleRenderUnit().WorldToScreen(npc->GetRealPos() + Vec2(0, 15)));
}

ItemDataWrapper LoginTest::Give(int item_id, int64_t num, int bind) {
  const ItemDataWrapper item = sandbox::NewItem(server(), item_id, num, bind);
  sandbox::PutStack(role(), item);
  // The stack is in the sandbox's bag already; the client hears of it only while frames run.
  Wait(0.2);
  return item;
}

void LoginTest::DismissItemOffers() {
  GuideCtrl& guide = GuideCtrl::Instance();
  guide.SkipItemOffers(std::nullopt);
  guide.key_equip_view().CloseNow();
}

bool LoginTest::RunUntilPlaying() {
  // Each wait builds on the one before, and the first that fails ends the start with false, before
  // the main task is stopped.
  if (!RunUntilStarted() || !RunUntil(HasRole)) return false;
  const LoginView& view = LoginCtrl::Instance().GetLoginView();
  // A scene id of 0 means that no scene has been entered yet.
  if (!RunUntil([&] { return !view.IsOpen() && Scene::Instance().GetSceneId() != 0; })) return false;
  if (!auto_task_) GuideCtrl::Instance().SetForceStopTask(true);
  return true;
}

// This and AtHome are both false while the scene id is 0 or there is no role, so neither can stand
// for the negation of the other.
bool LoginTest::OnTheCrossServer() { return IS_ON_CROSSSERVER && HasRole() && Scene::Instance().GetSceneId() != 0; }

bool LoginTest::AtHome() { return !IS_ON_CROSSSERVER && HasRole() && Scene::Instance().GetSceneId() != 0; }

bool LoginTest::LeaveTheCrossServer() {
  Tap("btn_exit_fuben");
  if (!RunUntil([this] { return Visible("btn_OK"); }, 2)) return false;
  Tap("btn_OK");
  return RunUntil(AtHome, 30);
}

void LoginTest::SetAttack(int64_t value) {
  // Minimum and maximum get the same value, which leaves no spread between them.
  for (const OBJ_ATTR attack : {OBJ_ATTR::CREATURE_PHYSICAL_ATTACK_MIN, OBJ_ATTR::CREATURE_PHYSICAL_ATTACK_MAX,
                                OBJ_ATTR::CREATURE_MAGIC_ATTACK_MIN, OBJ_ATTR::CREATURE_MAGIC_ATTACK_MAX,
                                OBJ_ATTR::CREATURE_WIZARD_ATTACK_MIN, OBJ_ATTR::CREATURE_WIZARD_ATTACK_MAX}) {
    role().Set(attack, value);
  }
}

bool LoginTest::StartsAnEscort() {
  if (!RunUntil([] { return ViewDef("Escort").IsOpen(); }, 3)) return false;
  Wait(0.5);
  Tap("btn_common");
  if (!RunUntil([this] { return Visible("btn_OK"); }, 2)) return false;
  Tap("btn_OK");
  return RunUntil([] { return ActivityData::IsEscorting(); }, 3);
}

void LoginTest::DoubleTap(const std::string& target) {
  const NodePtr node = Find(target);
  ASSERT_TRUE(node) << target;
  // The point is taken once, before the first tap, so the second lands on the same spot even if
  // the first moved or closed the node.
  const Vec2 at = node->getWorldBoundingBox().Center();
  for (int tap = 0; tap < 2; ++tap) {
    Input::getInstance().touchBegan(0, at);
    Input::getInstance().touchEnded(0, at);
    Wait(0.05);
  }
  Wait(0.5);
}

void LoginTest::TapTwiceWhileTheServerIsSlow(const std::string& target) {
  // The silence spans both taps, so the client handles the second without having seen an answer to
  // the first.
  server().SetSilent(true);
  Tap(target);
  Wait(0.25);
  Tap(target);
  Wait(0.25);
  server().SetSilent(false);
  Wait(1);
}

void LoginTest::TapInTheBag(int item_id) {
  const BagData& bag = BagData::Instance();
  ItemRef stack;
  // The loop runs on to the end, and the test for an empty `stack` is what keeps the first match.
  for (const auto& [cell, item] : bag.GetBagItemDataListByBagType(BagData::BagType::all))
    if (!stack && item->item_id == item_id) stack = item;
  ASSERT_TRUE(stack) << "the bag holds no " << item_id;
  const auto cell = bag.GetBagInfoList(BagData::BagType::all).CellOf(stack);
  ASSERT_TRUE(cell);
  ViewDef("MainBagView").Open();
  Wait(1.5);
  // Cells count from 0 and the list's node names from 1, so cell 4 is item_5.
  Tap("ph_bag_list/item_" + std::to_string(*cell + 1));
  Wait(0.3);
}

}  // namespace tavo
