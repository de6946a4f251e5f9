/*
 * Plays scripted stories one at a time. Events from tasks, the role's level, scene loading and
 * ended stories look up an entry in story_list_, and StartStory copies it, marks it as played and
 * starts its first show. DoShow then runs the show's cues and arranges its end, by a timer, by a
 * signal from a finished movement, or at once, and NextShow picks the show that follows until none
 * is left. Shakes, camera moves and fades are state that Update advances frame by frame. EndStory
 * undoes the running story and announces its end, which may in turn trigger another one.
 */
#include "game/story/story_ctrl.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/random.h"
#include "base/runner.h"
#include "base/text.h"
#include "core/game_map_helper.h"
#include "core/render_unit.h"
#include "engine/widgets/x_layout.h"
#include "game/common/cutscenes.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guaji/guaji_data.h"
#include "game/role/role_data.h"
#include "game/scene/draw_obj.h"
#include "game/scene/main_role.h"
#include "game/scene/role.h"
#include "game/scene/scene.h"
#include "game/scene/scene_shield.h"
#include "game/setting/setting_data.h"
#include "game/story/story_dialog.h"
#include "game/task/task_data.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// The least time between two shake steps. With kShakeSteps at 20, a shake that keeps its strength
// runs for at least about 0.6 seconds.
constexpr double kShakeFrequency = 0.03;
constexpr int kShakeSteps = 20;
constexpr double kEndCurtainSeconds = 2;
constexpr double kDefaultCameraSpeed = 500;

// Gives the scene only once its main role exists, so callers may use GetMainRole without a check
// of their own.
Scene* ScenePlaying() {
  Scene* scene = Scene::Find();
  return scene && scene->IsCreateMainRole() ? scene : nullptr;
}

}  // namespace

StoryCtrl::StoryCtrl() : dialog_view_(std::make_unique<StoryDialog>()), story_modal_(std::make_unique<StoryModal>()) {
  story_list_ = LoadConfig(kStoryAuto)->story_list;
  // Skipping takes the same path as a natural end, so STORY_END still fires and a story chained to
  // this one still starts.
  story_modal_->SetSkipCallback([this] { EndStory(); });
  run_ = Runner::Instance().AddRunObj([this](double now, double elapsed) { Update(now, elapsed); }, 8);
  // The shared models ask whether a large story plays, and shake the scene, through the framework.
  Own(Cutscenes::Supply({.takes_screen = GetIsStoring, .shake = ActShake}));

  // The triggers.
  AddEvent(TaskData::Instance(), TaskData::ADD_ONE_TASK,
           [this](const TaskInfo& task) { OnOneTaskDataChange("add", task.task_id); });
  // This event reports a value change, not a completion, so the state is checked here. If it comes
  // again for a completed task, story_played_list_ stops a second showing.
  AddEvent(TaskData::Instance(), TaskData::TASK_VALUE_CHANGE, [this](int task_id) {
    if (TaskData::Instance().GetTaskStateById(task_id) == TaskState::Complete) OnOneTaskDataChange("complete", task_id);
  });
  AddEvent(TaskData::Instance(), TaskData::FINISH_ONE_TASK, [this](const TaskInfo* task) {
    if (task) OnOneTaskDataChange("finish", task->task_id);
  });
  Bind(OtherEventType::MAIN_ROLE_LEVEL_CHANGE, [this] {
    if (RoleData* role = RoleData::Find()) OnRoleLevelChange(role->GetLevel());
  });
  Bind(OtherEventType::STORY_END, [this](int story_id) { OnStoryEnd(story_id); });
  Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { OnSceneLoadingQuite(); });

  // The new scene loads its own map over whatever the story showed: the story's end gives back that map, not the
  // one it replaced.
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] {
    if (is_storing_) real_scene_info_.reset();
  });
}

StoryCtrl::~StoryCtrl() {
  is_storing_ = false;
  RemoveEndCurtain();
}

// --- Triggers.

const StoryCfg* StoryCtrl::GetSoryByTaskTrigger(FuncGuideTriggerType trigger_type, int trigger_param) const {
  // The first match in list order wins, even if it has played: a later story with the same trigger
  // and parameter stays out of reach. The result points into story_list_ and is valid until that
  // list is replaced.
  const auto found = std::ranges::find_if(story_list_, [&](const StoryCfg& story) {
    return story.trigger_type == trigger_type && story.trigger_param == trigger_param;
  });
  return found == story_list_.end() ? nullptr : &*found;
}

void StoryCtrl::OnOneTaskDataChange(std::string_view kind, int task_id) {
  FuncGuideTriggerType type = FuncGuideTriggerType::Never;
  if (kind == "add") type = FuncGuideTriggerType::AddTask;
  if (kind == "complete") type = FuncGuideTriggerType::CompleteTask;
  if (kind == "finish") type = FuncGuideTriggerType::FinishTask;
  StartStory(GetSoryByTaskTrigger(type, task_id));
}

void StoryCtrl::OnRoleLevelChange(int level) { StartStory(GetSoryByTaskTrigger(FuncGuideTriggerType::UpLevel, level)); }

void StoryCtrl::OnStoryEnd(int story_id) {
  // After the ending has run to its end: whoever else heard of it may start a story of their own.
  AddDelayTimer([this, story_id] { StartStory(GetSoryByTaskTrigger(FuncGuideTriggerType::StoryEnd, story_id)); }, 0);
}

void StoryCtrl::OnSceneLoadingQuite() {
  if (Scene* scene = Scene::Find())
    StartStory(GetSoryByTaskTrigger(FuncGuideTriggerType::EnterScene, scene->GetSceneId()));
}

void StoryCtrl::StartOpeningAnimation() {
  // The opening story is found by its trigger type alone; its trigger_param is not looked at.
  const auto found = std::ranges::find(story_list_, FuncGuideTriggerType::Born, &StoryCfg::trigger_type);
  StartStory(found == story_list_.end() ? nullptr : &*found);
}

void StoryCtrl::LoadTestStories(std::vector<StoryCfg> stories) {
  story_list_ = std::move(stories);
  story_played_list_.clear();
}

// --- Playing.

bool StoryCtrl::GetIsStoring() {
  const StoryCtrl* story = Find();
  // A small story sets is_storing_ too, so it is the type test that keeps it from counting here.
  return story && story->is_storing_ && story->cur_story_ && story->cur_story_->story_type == StoryType::Large;
}

const StoryShow* StoryCtrl::GetShow(int show_id) const {
  // Show ids count from 1 and serve as positions: id 3 gives show_list[2]. An id outside 1 to the
  // list's size gives null, which NextShow takes as the end of the story. The show_id values must
  // therefore follow the order of the list.
  if (!cur_story_ || show_id < 1 || show_id > std::ssize(cur_story_->show_list)) return nullptr;
  return &cur_story_->show_list[show_id - 1];
}

void StoryCtrl::StartStory(const StoryCfg* story) {
  // Null is accepted, so the triggers can pass on a lookup that found nothing.
  if (!story || story_played_list_.contains(story->id)) return;
  // Marked before it plays, so a story that is skipped or broken off counts as played.
  story_played_list_[story->id] = true;
  // The list may be replaced while the story plays; the story keeps its own copy.
  auto playing = std::make_shared<const StoryCfg>(*story);
  // A story still running is wound up in full, including its STORY_END, before the new one takes
  // its place.
  EndStory();
  cur_story_ = std::move(playing);
  is_storing_ = true;
  // The first show's actions may end this story or start another. Holding the pointer makes the
  // comparison below reliable, since the address can't be reused for a new story in the meantime.
  const auto keep = cur_story_;
  StartShow(cur_story_->ShowAfter(0));
  // A small story stops here and leaves the views and the world as they are. So does a large one
  // that ended or was replaced during its first show.
  if (!GetIsStoring() || cur_story_ != keep) return;

  Fire(STORY_START);
  RemoveEndCurtain();
  if (Scene* scene = ScenePlaying()) {
    scene->GetMainRole().StopMove();
    scene->GetMainRole().ClearAction();
  }
  ViewManager::Instance().CloseAllView();
  ViewDef("MainUi").Close();
  // Runs after the first show has started, so actors already listed in new_born_list_ are spared.
  SetOtherSceneObjsVisible(false);
  // Hiding covers the objects present now; this binding catches those that arrive while the story
  // plays.
  obj_create_bind_ = Bind(ObjectEventType::OBJ_CREATE, [this](SceneObj& obj) { OnObjCreate(obj); });
  story_modal_->Open();
}

void StoryCtrl::EndStory() {
  // Makes a call harmless when nothing plays, as when StartStory calls it with no story running.
  if (!is_storing_) return;
  // Read first, because GetIsStoring turns false once the fields are cleared below.
  const bool large = GetIsStoring();
  actor_cache_list_.clear();
  camera_ = {};
  // The shake offsets the root of the whole scene, so one that is cut off must put it back at the
  // origin.
  if (shake_.shaking) HandleRenderUnit().GetCoreScene().setPosition(Vec2());
  shake_ = {};
  // A timer left running would call OnOneShowEnd after this story is over, and could cut short a
  // show of the next one.
  delay_next_timer_.Cancel();
  show_waits_signal_ = false;
  StopShowAudio();
  story_modal_->Close();
  dialog_view_->Close();
  // This empties new_born_list_, so SetOtherSceneObjsVisible below passes over nothing but the
  // main role.
  RemoveAllActor();
  // The fades are dropped before PlayEndCurtain, which adds the closing curtain's own fade to the
  // list.
  fadein_list_.clear();
  fadeout_list_.clear();

  if (large) {
    SetOtherSceneObjsVisible(true);
    if (Scene* scene = ScenePlaying()) {
      scene->CheckClientObj();
      MainRole& role = scene->GetMainRole();
      HandleGameMapHandler().setViewCenterPoint(role.GetRealPos() + Vec2(0, COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));
      // Stopping the role clears auto-play, which a story may have switched on for what follows it.
      const GuajiType guaji = GuajiCache.guaji_type;
      role.ClearAction();
      role.StopMove();
      GuajiCtrl::SetGuajiType(guaji);
      role.GetModel().SetAllVisible(true);
      role.UpdateModelColor();
    }
  }
  // A small story that showed another map gives the real one back too.
  RestoreRealMap();
  if (large) PlayEndCurtain();

  // The id is saved for the event, since cur_story_ is released before it fires.
  const int story_id = cur_story_ ? cur_story_->id : 0;
  is_storing_ = false;
  cur_story_ = nullptr;
  cur_show_ = nullptr;
  ViewDef("MainUi").Open();
  obj_create_bind_.Cancel();
  // Fired last, with the state already cleared, so a listener finds no story playing and may start
  // one.
  Fire(OtherEventType::STORY_END, story_id);
}

void StoryCtrl::RestoreRealMap() {
  // Taking the value out first makes a second call do nothing and lets ShowsOtherMap answer false
  // from here on.
  const std::optional<int> real = std::exchange(real_scene_info_, std::nullopt);
  if (!real) return;
  GameMapHelper& map_helper = HandleGameMapHandler();
  // The map is changed before the world size is read from it, and the view is centred on the main
  // role after that.
  map_helper.ChangeScene(*real);
  if (const GameMap* map = map_helper.GetGameMap())
    HandleRenderUnit().UpdateWorldSize(map->getLogicWidth(), map->getLogicHeight());
  map_helper.OnLoadingSceneQuit();
  if (Scene* scene = ScenePlaying()) {
    const MainRole& role = scene->GetMainRole();
    map_helper.setViewCenterPoint(role.GetRealPos() + Vec2(0, COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));
    scene->CheckClientObj();
  }
}

void StoryCtrl::StartShow(const StoryShow* show) {
  if (!show) return EndStory();
  cur_show_ = show;
  DoShow(*show);
}

// Duration decides how the show ends. A value of 2.5 sets a timer for 2.5 seconds, 0 moves on as
// soon as the actions and the audio have been started, and no value waits for SignalShowEnd.
void StoryCtrl::DoShow(const StoryShow& show) {
  // Clears what the previous show was waiting for, so its timer or signal can't end this one.
  delay_next_timer_.Cancel();
  show_waits_signal_ = false;
  const int prof = RoleData::Find() ? RoleData::Instance().GetProf() : 0;
  const std::vector<StoryCue> cues = show.Cues(prof);
  const std::optional<double> next_time = show.Duration(prof);
  if (!next_time) {
    // An empty next_time, or one with a "<prof" tag, is not reported. Either way a show without a
    // duration waits for a signal.
    if (!show.next_time.empty() && !Contains(show.next_time, "<prof"))
      Log("[Story] show {} of story {} has a next_time that is no number: {}", show.show_id,
          cur_story_ ? cur_story_->id : 0, show.next_time);
    // Set before the actions run, so a signal raised during one of them is not lost.
    show_waits_signal_ = true;
  } else if (*next_time > 0) {
    delay_next_timer_ = AddDelayTimer([this] { OnOneShowEnd(); }, *next_time);
  }
  // The show and cur_show_ point into this story's own list. The extra reference keeps them valid
  // when an action ends the story and cur_story_ is dropped.
  const auto story = cur_story_;
  for (const StoryCue& cue : cues) {
    // An action may have ended the story, or moved on to another show; what is left still acts.
    if (!is_storing_ || cur_story_ != story) return;
    DoAct(cue);
  }
  if (!is_storing_ || cur_story_ != story) return;
  if (!show.audio.empty()) {
    const std::string path = "res/" + show.audio;
    if (AudioManager* audio = AudioManager::Find()) audio->PlayEffect(path);
    // Remembered because a sound may outlast its show; EndStory stops whatever is listed.
    audio_path_list_.push_back(path);
  }
  // The second test matters when an action has already moved on: without it the show now playing
  // would be skipped. A show that waits for a signal has no value here, which never equals 0.0.
  if (next_time == 0.0 && cur_show_ == &show) OnOneShowEnd();
}

void StoryCtrl::OnOneShowEnd() {
  if (dialog_view_->IsOpen()) dialog_view_->Close();
  NextShow();
}

void StoryCtrl::SignalShowEnd() {
  // Ignored in a timed show: a camera move that finishes after 1 second does not shorten a show of
  // 3 seconds.
  if (show_waits_signal_) OnOneShowEnd();
}

void StoryCtrl::NextShow() {
  if (!cur_show_ || !cur_story_) return;
  // A next_show equal to the show's own id counts as none. Show 4 with next_show 7 goes to 7; with
  // 4 or nothing it goes to 5.
  int candidate = cur_show_->next_show && *cur_show_->next_show != cur_show_->show_id ? *cur_show_->next_show
                                                                                      : cur_show_->show_id + 1;
  while (true) {
    const StoryShow* show = GetShow(candidate);
    if (!show) return EndStory();
    // Shows marked unuseful are passed over in order, so if 5 is marked, 6 is tried. Running past
    // the last show ends the story.
    if (!show->unuseful) return StartShow(show);
    ++candidate;
  }
}

void StoryCtrl::StopShowAudio() {
  if (AudioManager* audio = AudioManager::Find()) {
    for (const std::string& path : audio_path_list_) audio->StopEffect(path);
  }
  audio_path_list_.clear();
}

// --- Every frame.

void StoryCtrl::Update(double now, double elapsed) {
  // At most one shake step is taken per frame, so a low frame rate stretches the shake, while the
  // camera and the fades scale with elapsed time.
  if (shake_.shaking && now - shake_.prve_shake_time > kShakeFrequency) {
    shake_.prve_shake_time = now;
    ShakeStep();
  }
  if (camera_.moving) CameraStep(elapsed);
  if (!fadein_list_.empty() || !fadeout_list_.empty()) FadeStep(elapsed);
}

void StoryCtrl::ActShake(int strength) {
  StoryCtrl* story = Find();
  if (!story || SettingData::GetOneSysSetting(SETTING_TYPE::SHIELD_SHAKE) || story->shake_.shaking) return;
  // prve_shake_time is carried over, so the first step still keeps its distance from the last step
  // of an earlier shake.
  story->shake_ = Shake{.shaking = true,
                        .cur_shake_step = 1,
                        .cur_shake_strength = strength,
                        .shake_strength = strength,
                        .cur_shake_dir = -1,
                        .prve_shake_time = story->shake_.prve_shake_time,
                        .shake_center = HandleRenderUnit().GetCoreScene().getPosition()};
}

void StoryCtrl::ShakeStep() {
  GameScene& root = HandleRenderUnit().GetCoreScene();
  // The step count starts at 1, so 20 offsets are applied and the next call finishes. A strength
  // of 0 or less finishes on the first call. shaking is cleared before the signal, because the
  // show that follows may start a new shake.
  if (shake_.cur_shake_step > kShakeSteps || shake_.cur_shake_strength <= 0) {
    shake_.shaking = false;
    shake_.cur_shake_step = 1;
    root.setPosition(Vec2());
    return SignalShowEnd();
  }
  // The scene jumps along the diagonal and changes sides with each step: strength 5 gives -5, then
  // +5, as long as the strength holds.
  const float offset = static_cast<float>(shake_.cur_shake_strength * shake_.cur_shake_dir);
  root.setPosition(shake_.shake_center + Vec2(offset, offset));
  ++shake_.cur_shake_step;
  // Four slots of ten lower the strength.
  if (Random::Int(1, 10) > 6) --shake_.cur_shake_strength;
  shake_.cur_shake_dir = -shake_.cur_shake_dir;
}

void StoryCtrl::MoveCamera(Vec2 target, std::optional<double> speed, bool is_back) {
  // A way back starts from the position stored by the previous move, if there is one, instead of
  // the current view centre.
  const Vec2 from = is_back && camera_.pos ? *camera_.pos : HandleGameMapHandler().GetViewCenterPoint();
  const Vec2 way = target - from;
  const double length = std::hypot(way.x, way.y);
  // Replaces a move in progress. From (0, 0) to (300, 400) the length is 500 and the direction
  // (0.6, 0.8), which takes one second at the default speed. A length of 0 keeps a zero direction,
  // avoiding a division by zero, and the next CameraStep finishes the move.
  camera_ = CameraMove{.moving = true,
                       .speed = speed.value_or(kDefaultCameraSpeed),
                       .pos = from,
                       .end = target,
                       .pass_distance = 0,
                       .total_distance = length,
                       .move_dir = length > 0 ? way / static_cast<float>(length) : Vec2()};
}

void StoryCtrl::CameraStep(double elapsed) {
  const double step = elapsed * camera_.speed;
  camera_.pass_distance += step;
  GameMapHelper& map = HandleGameMapHandler();
  // Arrival is judged by the distance covered, and the view is then set to the exact target, so a
  // long frame can't overshoot it.
  if (camera_.pass_distance >= camera_.total_distance) {
    // Cleared before the signal, which may start a show with a camera move of its own.
    camera_.moving = false;
    map.setViewCenterPoint(camera_.end);
    if (Scene* scene = ScenePlaying()) scene->CheckClientObj();
    return SignalShowEnd();
  }
  camera_.pos = camera_.pos.value_or(Vec2()) + camera_.move_dir * static_cast<float>(step);
  map.setViewCenterPoint(*camera_.pos);
  if (Scene* scene = ScenePlaying()) scene->CheckClientObj();
}

// --- Fades, opacity and visibility.

SceneObj* StoryCtrl::GetSceneObj(const ActorRef& actor) const {
  Scene* scene = Scene::Find();
  return actor.obj_id != 0 && scene ? scene->GetObjectByObjId(actor.obj_id) : nullptr;
}

void StoryCtrl::SetActorOpacity(const ActorRef& actor, double opacity) {
  // Values outside 0 to 255 are clamped and fractions cut off: 300 becomes 255, and 127.5 becomes
  // 127.
  const int value = static_cast<int>(std::clamp(opacity, 0.0, 255.0));
  if (SceneObj* obj = GetSceneObj(actor)) return obj->SetOpacity(value);
  const NodePtr node = actor.node.lock();
  if (!node) return;
  // A curtain's black is the panel's background colour, which has an opacity of its own.
  // GetActorOpacity must read the same property, because FadeStep continues from what it returns.
  if (const auto panel = std::dynamic_pointer_cast<XLayout>(node); panel && actor.type == ActorType::Curtain) {
    panel->setBackGroundColorOpacity(value);
  } else {
    node->setOpacity(value);
  }
}

double StoryCtrl::GetActorOpacity(const ActorRef& actor) const {
  if (const SceneObj* obj = GetSceneObj(actor)) return obj->GetModel().GetOpacity();
  const NodePtr node = actor.node.lock();
  if (!node) return 0;
  if (const auto panel = std::dynamic_pointer_cast<XLayout>(node); panel && actor.type == ActorType::Curtain)
    return panel->getBackGroundColorOpacity();
  return node->getOpacity();
}

void StoryCtrl::SetActorVisible(const ActorRef& actor, bool visible) {
  if (SceneObj* obj = GetSceneObj(actor)) return obj->GetModel().SetAllVisible(visible);
  if (const NodePtr node = actor.node.lock()) node->setVisible(visible);
}

void StoryCtrl::RemoveFromFadeInOut(const ActorRef& actor) {
  // Nodes are compared by ownership, which also works after a node has been destroyed. Two scene
  // objects, both without a node, differ by obj_id alone.
  const auto same = [&](const Fade& fade) {
    return fade.actor.obj_id == actor.obj_id && !fade.actor.node.owner_before(actor.node) &&
           !actor.node.owner_before(fade.actor.node);
  };
  std::erase_if(fadein_list_, same);
  std::erase_if(fadeout_list_, same);
}

void StoryCtrl::FadeIn(const ActorRef& actor, double duration) {
  // A duration of 0 or less becomes one second here, whereas FadeOut turns it into a speed so high
  // that the next step with any elapsed time finishes it.
  if (duration <= 0) duration = 1;
  SetActorOpacity(actor, 0);
  SetActorVisible(actor, true);
  // Taken out of both lists first, so an actor never has two fades pulling against each other.
  RemoveFromFadeInOut(actor);
  // The speed covers the full range in the given time: 0.5 seconds makes 510 units a second.
  fadein_list_.push_back({actor, 255 / duration});
}

void StoryCtrl::FadeOut(const ActorRef& actor, double duration) {
  SetActorOpacity(actor, 255);
  SetActorVisible(actor, true);
  RemoveFromFadeInOut(actor);
  fadeout_list_.push_back({actor, duration > 0 ? 255 / duration : 1e9});
}

void StoryCtrl::FadeStep(double elapsed) {
  // The predicate does the work as well: it advances each fade once and returns true for those to
  // drop. Progress is kept in the actor's own opacity, not in the list.
  std::erase_if(fadein_list_, [&](const Fade& fade) {
    const double opacity = GetActorOpacity(fade.actor) + fade.speed * elapsed;
    SetActorOpacity(fade.actor, std::min(opacity, 255.0));
    return opacity >= 255;
  });
  std::erase_if(fadeout_list_, [&](const Fade& fade) {
    const double opacity = GetActorOpacity(fade.actor) - fade.speed * elapsed;
    SetActorOpacity(fade.actor, std::max(opacity, 0.0));
    if (opacity > 0) return false;
    // A faded-out actor is hidden as well as transparent; FadeIn makes it visible again.
    SetActorVisible(fade.actor, false);
    return true;
  });
}

// --- The world of a large story.

void StoryCtrl::SetOtherSceneObjsVisible(bool visible) {
  Scene* scene = ScenePlaying();
  if (!scene) return;
  for (SceneObj* obj : scene->GetObjList()) {
    if (obj->IsMainRole() || new_born_list_.contains(obj->GetObjId())) continue;
    obj->GetModel().SetAllVisible(visible);
  }
  if (!visible) return;
  // Showing the models above takes no account of the shield, so it is applied again role by role.
  for (Role* role : scene->GetRoleList()) scene->Shield().RefreshPingBiRoleOne(*role);
}

void StoryCtrl::OnObjCreate(SceneObj& obj) {
  // The scene announces an object before the action that made it has listed it.
  AddDelayTimer(
      [this, obj_id = obj.GetObjId()] {
        // The object is looked up again by id, since it may be gone when the timer fires. The
        // story may have ended by then too, and hiding the object would then leave it invisible.
        Scene* scene = Scene::Find();
        if (!GetIsStoring() || new_born_list_.contains(obj_id) || !scene) return;
        if (SceneObj* found = scene->GetObjectByObjId(obj_id)) found->GetModel().SetAllVisible(false);
      },
      0);
}

// Nothing here records the curtain, so the caller must keep hold of it to remove it later.
StoryCtrl::NodePtr StoryCtrl::ActBornCurtain(std::optional<double> x, std::optional<double> y,
                                             std::optional<double> width, std::optional<double> height,
                                             std::optional<double> opacity) {
  const Size screen = HandleRenderUnit().GetSize();
  const Vec2 at(static_cast<float>(StoryScreenPosition(x.value_or(0), screen.width)),
                static_cast<float>(StoryScreenPosition(y.value_or(0), screen.height)));
  const Size size(static_cast<float>(StoryScreenSize(width.value_or(screen.width), screen.width)),
                  static_cast<float>(StoryScreenSize(height.value_or(screen.height), screen.height)));
  auto curtain = XUI::CreateLayout(at, size);
  curtain->setAnchorPoint(Vec2(0, 0));
  curtain->setPosition(at);
  curtain->setBackGroundColor(Color3B{0, 0, 0});
  curtain->setBackGroundColorOpacity(static_cast<int>(std::clamp(opacity.value_or(255), 0.0, 255.0)));
  HandleRenderUnit().AddUi(curtain, COMMON_CONSTS::ZORDER_CURTAIN);
  return curtain;
}

void StoryCtrl::PlayEndCurtain() {
  // An earlier ending's curtain may still be fading, and replacing the pointer would leave it on
  // the screen.
  RemoveEndCurtain();
  end_curtain_ = ActBornCurtain();
  FadeOut(ActorRef{.node = end_curtain_, .type = ActorType::Curtain}, kEndCurtainSeconds);
  // The fade and the removal share the same 2 seconds, so the opacity drops by 127.5 a second and
  // the node goes when it is about clear.
  delay_remove_end_curtain_ = AddDelayTimer([this] { RemoveEndCurtain(); }, kEndCurtainSeconds);
}

void StoryCtrl::RemoveEndCurtain() {
  // Cancelled even without a curtain, so an old timer can't remove a newer one too early.
  delay_remove_end_curtain_.Cancel();
  if (!end_curtain_) return;
  RemoveFromFadeInOut(ActorRef{.node = end_curtain_, .type = ActorType::Curtain});
  end_curtain_->removeFromParent();
  end_curtain_ = nullptr;
}

void StoryCtrl::RemoveAllActor() {
  Scene* scene = Scene::Find();
  // The list is emptied before anything is deleted, so the loop runs over its own copy, untouched
  // by changes to the member. A node that has already gone is skipped.
  for (const auto& [id, actor] : std::exchange(new_born_list_, {})) {
    if (actor.obj_id != 0) {
      if (scene) scene->DeleteObj(actor.obj_id);
    } else if (const NodePtr node = actor.node.lock()) {
      node->removeFromParent();
    }
  }
}

}  // namespace tavo
