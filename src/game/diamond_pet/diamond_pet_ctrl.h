// The diamond pet's requests, the excavation of dead bosses, the HUD lines of the day's diamonds and luck, and the
// diamonds that fly to the HUD.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/node.h"
#include "game/common/base_controller.h"
#include "game/diamond_pet/diamond_pet_data.h"
#include "gameui/widgets/number_bar.h"
#include "protocolcommon/item_record.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

class DiamondPetOpenBoxView;
class DiamondPetView;
class ExcavateBossView;
class Monster;
class SceneObj;
class XText;

class DiamondPetCtrl : public BaseController, public Singleton<DiamondPetCtrl> {
 public:
  DiamondPetCtrl();
  ~DiamondPetCtrl();

  // --- Excavation. Each corpse that may be dug has its view, by obj id.

  // Makes the corpse's view once and flushes it; the view decides whether it shows.
  static void InitExcavateBoss(Monster& corpse);
  // Lets go of every corpse: the scene is being cleared, perhaps after this controller is gone.
  static void ReleaseExcavateBoss();
  static bool IsExcavating() { return Find() && Find()->is_excavating_; }
  // Whether the corpse is offered for digging now: its view shows.
  static bool HasExcavateView(ObjId corpse);
  // The HUD's excavate icon: walks the role to the nearest corpse that may be dug, to dig it; refused while a dig runs.
  static void GoExcavateNearest();
  // The corpse that the role walks to or digs; 0 for none.
  static void SetObjId(ObjId corpse);
  static ObjId GetObjId() { return Find() ? Find()->obj_id_ : 0; }
  // The role has arrived at the target corpse.
  static void OnExcavate();
  static void SetExcavatState(bool excavating);
  // The server counted a dig: the target is dug and cannot be dug again.
  static void CompleteExcavate();
  static bool HasBeenExcavated(ObjId corpse) { return Find() && Find()->excavated_.contains(corpse); }
  static const ExcavateBossView* GetExcavateBossView(ObjId corpse);

  // Ten diamonds that hop on the screen and fly to the HUD's diamond pet icon.
  static void StartFlyDiamond();
  static bool IsFlyingDiamonds() { return Find() && Find()->fly_timer_; }
  // The count of diamonds just found, over the HUD's bottom bar; null before the first find or without a HUD.
  static NodePtr GetDiamondPopup() { return Find() ? Find()->diamond_popup_.lock() : nullptr; }

  // --- Requests

  static void SendActivationDiamondPetReq();
  static void SendExcavateMonsterCorpseReq(ObjId corpse);
  static void SendDeleteBoxReq(ItemSeries series);
  // 1 raise, 2 summon, 3 claim, 4 recall; the pet index is set by 1 and 2, and 3 and 4 repeat the last one.
  static void SendLegendPetReq(int event_id, int pet_index);
  static void SendDiamondPetMoveReq(int x, int y, int dir);
  static void SendDiamondPetPickUpItemReq(ObjId drop);
  static void SendDiamondPetFlyReq();

  // Opens the box window on an item box.
  static void OpenBox(const ItemDataWrapper& box);

 private:
  // The box's use from its tip.
  static Handle RegisterTipActions();
  void OnDiamondPetData(const SCDiamondPetInfo& message);
  void OnLegendPetData(const SCLegendPetData& message);
  void OnObjDelete(SceneObj& obj);
  void WriteHudLines();
  void ShowAwards(const SCDiamondPetInfo& message);
  void LaunchDiamond(int number);
  NodePtr DiamondPopup();
  void PopUpDiamonds(int64_t count);
  void ClearTarget();

  DiamondPetData data_;
  std::unique_ptr<DiamondPetView> view_;
  std::unique_ptr<DiamondPetOpenBoxView> open_box_view_;
  std::map<ObjId, std::unique_ptr<ExcavateBossView>> excavate_boss_;
  std::set<ObjId> excavated_;
  bool is_excavating_ = false;
  ObjId obj_id_ = 0;
  Handle main_role_pos_change_;
  int legend_pet_index_ = 0;  // The pet of the last raise or summon.
  std::shared_ptr<XText> diamond_line_;
  std::shared_ptr<XText> luck_line_;
  Handle fly_timer_;
  std::vector<NodePtr> flying_;
  WeakNode<> diamond_popup_;
  NumberBar diamond_number_;
};

}  // namespace tavo
