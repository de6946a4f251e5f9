// The robbery's duel in the ore cave: the robber and the robbed face each other over two HP bars, a 3-2-1 countdown
// runs, they fight until one bar is empty, and the scene comes back. Fighting power alone decides the winner on
// screen; what the robbery yields is the server's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/common/base_view.h"
#include "game/experiment/experiment_ctrl.h"

namespace tavo {

class AnimateSprite;

class SceneModal : public BaseView, public Singleton<SceneModal> {
 public:
  static constexpr const char* kSecondSingletonLog = "[SceneModal] Attemp to create a singleton twice !";
  enum class Stage { Closed, Countdown, Fight, EndPause };

  SceneModal();
  ~SceneModal() override;

  // The robbed player's record and slot; the show begins when the view is shown.
  void SetData(const DigDuelRecord& role_info, int slot);
  bool IsInPk() const { return is_in_pk_; }
  static bool IsInPkNow();

  Stage GetStage() const { return stage_; }
  int Ticks() const { return ticks_; }
  // Whether the main role is the one that wins on screen.
  bool MainRoleWins() const;

  // The skip button: straight to the end.
  void OnPkPlayEnd();

 private:
  struct Ui;
  struct Side {
    double power = 0;
    int cloth = 0;
    int weapon = 0;
    int sex = 0;
    int64_t hp = 0;
    int dir = 0;
    std::string name;
  };
  struct Model {
    std::shared_ptr<AnimateSprite> body, weapon;
    int cloth = 0;
    int weapon_id = 0;
    int dir = 0;
    void PlayAct(std::string_view action) const;
    void SetPosition(Vec2 at) const;
  };

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { OnEnterRob(); }
  void ReleaseCallBack() override;
  void OnEnterRob();
  void InitRoleState();
  void CreateRole(std::unique_ptr<Model>& model, const Side& side, const std::string& spot, int body_z, int weapon_z);
  void StartCountdown();
  void OnPkPlay();
  void FitghtUpdate();
  void OnEndRob();
  void OnObjCreate(ObjId obj_id);
  void SetOtherSceneObjsVisible(bool visible);
  void DeleteDownTimer() { down_timer_ = {}; }
  void DeleteFightTimer() { fight_timer_ = {}; }
  Vec2 DuelPoint() const;

  Built<Ui> ui_{this};
  DigDuelRecord role_info_;
  int slot_ = 0;
  bool has_data_ = false;
  bool is_in_pk_ = false;
  Stage stage_ = Stage::Closed;
  Side side_1_, side_2_;
  double hp_1_ = 100, hp_2_ = 100;
  int ticks_ = 0;
  int count_ = 3;
  Handle down_timer_, fight_timer_, end_timer_, obj_create_;
  // The health bars that the show hid, to be shown again by the restore.
  std::vector<ObjId> hidden_hp_boards_;
};

}  // namespace tavo
