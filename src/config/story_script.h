// The cutscenes, and the little language in which their steps are written. docs/tables.md describes it.
#pragma once

#include "config/guide_cfg.h"

namespace tavo {

enum class StoryType {
  Large = 1,  // Closes the views, hides the scene's objects and covers the screen.
  Samll = 2,  // Plays in the running game.
};

namespace ActorId {
inline constexpr int MainRole = 999;
}

enum class ActorType {
  Unknown,
  MainRole,
  CloneMainRole,
  Role,
  Monster,
  Npc,
  FallItem,
  Camera,
  Curtain,
  Patting,  // A picture.
  Subtitle,
  Effect,
};

enum class ActorAction {
  Unknown,   // Does nothing.
  NextShow,  // The empty command.
  Born,
  Appear,
  Disappear,
  Move,
  MoveBack,
  Fly,
  FlyBack,
  Dialog,
  DoAttack,
  ChangeObjAttr,
  RunAction,
  Shake,
  CreateScene,
  AutoFight,
  ServerStartPlay,
  DoNothing,
};

struct StoryActor {
  std::optional<int> id;  // An actor without one is not remembered.
  ActorType type{};
  std::string portrait;
};

struct StoryCommand {
  ActorAction verb{};
  std::vector<std::string> args;

  // By position after the verb, from 0. Nothing, or "", for an argument that is left out.
  std::optional<double> Number(int position) const;
  std::string Text(int position) const;
};

// What one actor does in a show.
struct StoryCue {
  StoryActor actor;
  std::vector<StoryCommand> commands;
};

// The argument of "run_action". The parts that are present run in this order.
struct StorySequence {
  struct ScaleFadeIn {
    double from, to, time;
  };
  struct Shake {
    double strength;
    int count;
    double time;
  };
  struct FadeOut {
    double dx, dy, move_time, fade_time;
  };

  static StorySequence Parse(std::string_view text);

  std::optional<ScaleFadeIn> scale_fade_in;
  std::optional<Shake> shake;
  std::optional<FadeOut> fade_out;
};

// One step of a story.
struct StoryShow {
  int show_id = 0;  // Its position, from 1.
  std::string actor;
  std::string action;
  std::string next_time;
  std::optional<int> next_show;
  std::string audio;      // A sound below "res/", or empty.
  bool unuseful = false;  // Skipped.

  // As a role of that profession sees the show.
  std::vector<StoryCue> Cues(int prof) const;
  // Seconds until it ends; nothing when it waits for one of its commands to finish.
  std::optional<double> Duration(int prof) const;

  void Fields(TableReader& r);
};

struct StoryCfg {
  int id = 0;
  StoryType story_type{};
  FuncGuideTriggerType trigger_type{};
  int trigger_param = 0;
  std::vector<StoryShow> show_list;

  // The first show that is not skipped after the one with that id (0 to begin); null when the story is over.
  const StoryShow* ShowAfter(int show_id) const;

  void Fields(TableReader& r);
};

struct StoryAuto {
  std::vector<StoryCfg> story_list;

  void Fields(TableReader& r) { r("story_list", story_list); }
};
inline constexpr AutoTable<StoryAuto> kStoryAuto{"story_auto"};

// Pixels from a script's screen coordinate or size; a small one is a fraction of the screen's width or height.
double StoryScreenPosition(double value, double screen_extent);
double StoryScreenSize(double value, double screen_extent);

}  // namespace tavo
