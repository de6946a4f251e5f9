// The scene panels that the task tracker shows in special scenes: the bosses of the scene, the role's dig, the
// arena's standings and the ice-and-fire battlefield's ranking. Each is a render over a layout record of the tracker.
#pragma once

#include "config/map_cfg.h"
#include "game/common/hud_dig.h"
#include "game/item/base_cell.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "protocolcommon/protocol/protocol_250_cross_arena.h"

namespace tavo {

// A boss label of the scene with its live record.
struct BossRow {
  BossLabel label;
  double refresh_time = 0;  // on the game clock; now or earlier: alive
  int level = 0;
};

class BossListRender : public Render<BossRow> {
 protected:
  void CreateChildCallBack() override;
  void OnFlush(const BossRow& row) override;
  void OnClick() override;
  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  void CancelTimer() { timer_.Cancel(); }
  void Tick();

  std::shared_ptr<XRichText> name_;
  Handle timer_;
  Handle second_walk_;
};

class BossSceneRender : public BaseRender {
 public:
  BossSceneRender();
  ~BossSceneRender() override;
  // The scene's bosses, living first, then by the time they are back and by level.
  static std::vector<BossRow> SetBossListData(int scene_id);
  const ListView<BossListRender>& list() const { return list_; }

 protected:
  void CreateChildCallBack() override;
  void OnFlush() override;

 private:
  ListView<BossListRender> list_;
};

class DigShowRender : public Render<DigBaseInfo> {
 public:
  DigShowRender();
  ~DigShowRender() override;
  const GridScroll<ActBaseCell>& awards() const { return awards_; }

 protected:
  void CreateChildCallBack() override;
  void OnFlush(const DigBaseInfo& info) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  void FlushAwardByIdx(int grade);
  void FlushDigTimer();
  void DeleteDigTimer() { timer_.Cancel(); }
  void Tick();

  GridScroll<ActBaseCell> awards_;
  Handle timer_;
};

class JjcShowRender : public BaseRender {
 public:
  JjcShowRender();
  ~JjcShowRender() override;
  // The last entry of the role, or an empty one.
  static CrossRankEntry GetProScore(uint32_t role_id, const std::vector<CrossRankEntry>& ranking);

 protected:
  void CreateChildCallBack() override;
  void OnFlush() override;

 private:
  void CheckTimer();
  void SecTime();
  void ShowTime(double left) const;

  double end_time_ = 0;  // on the game clock
  Handle timer_;
};

class PlayListRender : public Render<CrossRankEntry> {
 protected:
  void OnFlush(const CrossRankEntry& entry) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
};

class BhzcShowRender : public BaseRender {
 public:
  BhzcShowRender();
  ~BhzcShowRender() override;
  const ListView<PlayListRender>& list() const { return list_; }

 protected:
  void CreateChildCallBack() override;
  void OnFlush() override;

 private:
  void CreatInfoList();

  ListView<PlayListRender> list_;
};

}  // namespace tavo
