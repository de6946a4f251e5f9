// The cutscene player. It plays the stories of story_auto, show after show; each show's actors carry out their
// commands (story_actions.cpp). A large story takes the screen over: the views and the HUD close, the world's other
// objects hide, the main role stops and a skip layer covers the scene. Every ending gives all of it back.
//
//   if (StoryCtrl::GetIsStoring()) return;  // a large story plays
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/geometry.h"
#include "base/handle.h"
#include "base/listener.h"
#include "base/singleton.h"
#include "base/tile.h"
#include "config/story_script.h"
#include "protocolcommon/wire_consts.h"

namespace tavo {

class Node;
class SceneObj;
class Character;
class StoryDialog;
class StoryModal;

class StoryCtrl : public Listener, public Singleton<StoryCtrl> {
 public:
  using NodePtr = std::shared_ptr<Node>;

  // What a show's actor stands for: a scene object, or a node on the screen.
  struct ActorRef {
    ObjId obj_id = 0;  // A scene object; 0 for a node.
    std::weak_ptr<Node> node;
    ActorType type{};
  };

  // A story has taken the screen over; whatever else covers it closes.
  static constexpr Event<> STORY_START{"story_start"};

  StoryCtrl();
  ~StoryCtrl();

  // --- Triggers. Each starts the first story of the list that matches, unless it has played before.

  // "add", "complete" or "finish".
  void OnOneTaskDataChange(std::string_view kind, int task_id);
  const StoryCfg* GetSoryByTaskTrigger(FuncGuideTriggerType trigger_type, int trigger_param) const;
  void OnRoleLevelChange(int level);
  void OnStoryEnd(int story_id);
  void OnSceneLoadingQuite();
  void StartOpeningAnimation();
  // The developer's story test: plays these stories, forgetting which have played.
  void LoadTestStories(std::vector<StoryCfg> stories);
  const std::vector<StoryCfg>& GetStoryList() const { return story_list_; }

  // --- Playing.

  void StartStory(const StoryCfg* story);
  void EndStory();
  // Whether a large story plays. False before the module is built.
  static bool GetIsStoring();
  // Whether any story plays.
  bool IsPlaying() const { return is_storing_; }
  const StoryCfg* GetCurStory() const { return cur_story_.get(); }
  const StoryShow* GetCurShow() const { return cur_show_; }
  const StoryShow* GetShow(int show_id) const;
  void NextShow();
  // The end signal of a camera move, a shake, a "fly" or a "flyback".
  void SignalShowEnd();

  // Shakes the game scene; nothing while a shake runs or shakes are shielded.
  static void ActShake(int strength);

  // --- For the actions.

  void FadeIn(const ActorRef& actor, double duration = 0.5);
  void FadeOut(const ActorRef& actor, double duration = 0.5);
  void RemoveFromFadeInOut(const ActorRef& actor);
  void MoveCamera(Vec2 target, std::optional<double> speed, bool is_back);
  void SetActorOpacity(const ActorRef& actor, double opacity);
  void SetActorVisible(const ActorRef& actor, bool visible);
  double GetActorOpacity(const ActorRef& actor) const;
  // The black curtain, its lower-left corner at (x, y); without values the whole screen, opaque.
  NodePtr ActBornCurtain(std::optional<double> x = {}, std::optional<double> y = {}, std::optional<double> width = {},
                         std::optional<double> height = {}, std::optional<double> opacity = {});

  StoryDialog& dialog() const { return *dialog_view_; }
  StoryModal& modal() const { return *story_modal_; }
  // What the story made, which its end removes, and which stays visible in a large story.
  const std::map<ObjId, ActorRef>& new_born_list() const { return new_born_list_; }
  bool HasEndCurtain() const { return end_curtain_ != nullptr; }
  bool IsShaking() const { return shake_.shaking; }
  bool ShowsOtherMap() const { return real_scene_info_.has_value(); }

 private:
  struct Fade {
    ActorRef actor;
    double speed = 0;  // Opacity units a second.
  };
  struct CameraMove {
    bool moving = false;
    double speed = 500;
    std::optional<Vec2> pos;
    Vec2 end;
    double pass_distance = 0;
    double total_distance = 0;
    Vec2 move_dir;
  };
  struct Shake {
    bool shaking = false;
    int cur_shake_step = 1;
    int cur_shake_strength = 0;
    int shake_strength = 0;
    int cur_shake_dir = -1;
    double prve_shake_time = 0;
    Vec2 shake_center;
  };
  struct ActorCache {
    std::optional<ActorRef> actor_obj;
    std::optional<Tile> old_pos;
    float width = 0;
    float height = 0;
    std::string align;
  };

  void Update(double now, double elapsed);
  void StartShow(const StoryShow* show);
  void DoShow(const StoryShow& show);
  void OnOneShowEnd();
  void ShakeStep();
  void CameraStep(double elapsed);
  void FadeStep(double elapsed);
  void SetOtherSceneObjsVisible(bool visible);
  void OnObjCreate(SceneObj& obj);
  void PlayEndCurtain();
  void RemoveEndCurtain();
  void RemoveAllActor();
  void StopShowAudio();
  void RestoreRealMap();

  // --- story_actions.cpp

  void DoAct(const StoryCue& cue);
  void ActDialog(const StoryCue& cue, const StoryCommand& command);
  void ActBorn(const StoryCue& cue, const StoryCommand& command);
  void ActAppear(const StoryCue& cue, const StoryCommand& command, bool appear);
  void ActMove(const StoryCue& cue, const StoryCommand& command, bool back);
  void ActFly(const StoryCue& cue, const StoryCommand& command, bool back);
  void ActRunAction(const StoryCue& cue, const StoryCommand& command);
  void ActDoAttack(const StoryCue& cue, const StoryCommand& command);
  void ActChangeObjAttr(const StoryCue& cue, const StoryCommand& command);
  void ActCreateScene(int scene_id);
  void ActBornEffect(const StoryCue& cue, Tile tile, int effect_id, int loops, std::optional<float> frame_time,
                     std::optional<double> scale, int prof);
  void AddNewBorn(const StoryCue& cue, ActorRef actor);
  std::optional<ActorRef> GetActor(const StoryCue& cue) const;
  Character* GetCharacter(const ActorRef& actor) const;
  SceneObj* GetSceneObj(const ActorRef& actor) const;
  Tile GetActorLogicPos(const ActorRef& actor) const;
  ActorCache& CacheOf(const StoryCue& cue) { return actor_cache_list_[cue.actor.id.value_or(0)]; }

  std::vector<StoryCfg> story_list_;
  std::shared_ptr<const StoryCfg> cur_story_;
  const StoryShow* cur_show_ = nullptr;
  bool is_storing_ = false;
  std::map<int, bool> story_played_list_;
  bool show_waits_signal_ = false;
  HandleRef delay_next_timer_;
  std::vector<std::string> audio_path_list_;
  std::map<ObjId, ActorRef> new_born_list_;
  std::map<int, ActorCache> actor_cache_list_;
  std::vector<Fade> fadein_list_, fadeout_list_;
  CameraMove camera_;
  Shake shake_;
  NodePtr end_curtain_;
  HandleRef delay_remove_end_curtain_;
  std::optional<int> real_scene_info_;  // The real scene, while the story shows another map.
  HandleRef obj_create_bind_;
  std::unique_ptr<StoryDialog> dialog_view_;
  std::unique_ptr<StoryModal> story_modal_;
  Handle run_;
};

}  // namespace tavo
