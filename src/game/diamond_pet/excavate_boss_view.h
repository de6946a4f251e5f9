// What belongs to one corpse that may be dug: whether this player may dig it, the awards shown over it, and the
// five-second dig with its bar, at the end of which the excavation is asked for.
#pragma once

#include <memory>

#include "base/handle.h"
#include "base/listener.h"
#include "base/tile.h"
#include "engine/node.h"
#include "gameui/ui_nodes.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

class ExcavateAwardCell;
class AnimateSprite;
template <class Cell>
class CellList;
class Monster;
class ProgressBar;
class XImage;
class XLoadingBar;

class ExcavateBossView : public Listener {
 public:
  // The digging look of a corpse that is offered, and the dig's effect.
  static constexpr int kCorpseEffect = 120;
  static constexpr int kDigEffect = 121;
  static constexpr double kDigSeconds = 5;

  explicit ExcavateBossView(ObjId obj_id);
  ~ExcavateBossView();

  // Decides whether the corpse is offered, and draws it.
  void Flush();
  // Starts the dig, unless the corpse is gone, dug or was never offered.
  void Excavate();
  void SetVisible(bool visible);

  ObjId GetObjId() const { return obj_id_; }
  // Whether it is offered now: its layout is made and shown.
  bool IsShown() const;
  bool IsDigging() const { return digging_; }
  double GetDigPercent() const;

 private:
  Monster* FindCorpse() const;
  void Build(Monster& corpse);
  void OnMoved();
  void OnBarComplete();
  void StopDig();
  void Announce(bool shown);

  ObjId obj_id_;
  NodePtr parent_;  // The layout over the corpse.
  bool announced_ = false;
  bool digging_ = false;
  UiNodes names_;
  std::unique_ptr<CellList<ExcavateAwardCell>> awards_;
  std::shared_ptr<AnimateSprite> dig_effect_;
  std::shared_ptr<XImage> bar_bg_;
  std::shared_ptr<XLoadingBar> bar_view_;
  std::unique_ptr<ProgressBar> bar_;
  Handle moved_;
  Tile dig_tile_;  // Where the role stood when the dig began.
};

}  // namespace tavo
