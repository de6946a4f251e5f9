/*
 * Turns the text columns of a cutscene into actors, commands and effect sequences. Loading keeps
 * the actor, action and next_time texts as written, because their meaning depends on the viewer's
 * profession; Cues and Duration parse them on request. "||" separates actors, "&&" the commands of
 * one actor and "##" the fields of a command, while "#" and ";" divide the argument of a sequence.
 */
#include "config/story_script.h"

#include <cmath>

#include "base/lookup.h"
#include "base/text.h"
#include "base/xml_util.h"

namespace tavo {
namespace {

constexpr std::pair<std::string_view, ActorType> kActorTypes[] = {
    {"main_role", ActorType::MainRole},
    {"clone_main_role", ActorType::CloneMainRole},
    {"role", ActorType::Role},
    {"monster", ActorType::Monster},
    {"npc", ActorType::Npc},
    {"fall_item", ActorType::FallItem},
    {"camera", ActorType::Camera},
    {"curtain", ActorType::Curtain},
    {"patting", ActorType::Patting},
    {"subtitle", ActorType::Subtitle},
    {"effect", ActorType::Effect},
};

constexpr std::pair<std::string_view, ActorAction> kVerbs[] = {
    {"", ActorAction::NextShow},
    {"born", ActorAction::Born},
    {"appear", ActorAction::Appear},
    {"disappear", ActorAction::Disappear},
    {"move", ActorAction::Move},
    {"moveback", ActorAction::MoveBack},
    {"fly", ActorAction::Fly},
    {"flyback", ActorAction::FlyBack},
    {"dialog", ActorAction::Dialog},
    {"do_attack", ActorAction::DoAttack},
    {"change_obj_attr", ActorAction::ChangeObjAttr},
    {"run_action", ActorAction::RunAction},
    {"shake", ActorAction::Shake},
    {"create_scene", ActorAction::CreateScene},
    {"auto_fight", ActorAction::AutoFight},
    {"req_server_start_play", ActorAction::ServerStartPlay},
    {"donothing", ActorAction::DoNothing},
};

// A text may hold one tagged variant for each profession.
std::string FilterContent(const std::string& text, int prof) {
  // Text without a tag is the same for every profession. Tagged text that lacks this profession's
  // variant becomes empty, which as a command means NextShow.
  if (!Contains(text, "<prof")) return text;
  return XmlUtil::GetTagContent(text, Format("prof%d", prof)).value_or("");
}

StoryActor ParseActor(std::string_view text) {
  auto fields = Split(text, "##");
  // Missing fields become empty and extra ones are dropped: "999##main_role" gives id 999,
  // MainRole and no portrait.
  fields.resize(3);
  return {ToInt(fields[0]), ValueOf(kActorTypes, fields[1]).value_or(ActorType::Unknown), fields[2]};
}

StoryCommand ParseCommand(std::string_view text) {
  const auto fields = Split(text, "##");
  return {ValueOf(kVerbs, fields[0]).value_or(ActorAction::Unknown), {fields.begin() + 1, fields.end()}};
}

}  // namespace

std::optional<double> StoryCommand::Number(int position) const { return ToNumber(Text(position)); }

std::string StoryCommand::Text(int position) const {
  const std::string* text = FindAt(args, position);
  return text ? *text : "";
}

StorySequence StorySequence::Parse(std::string_view text) {
  StorySequence sequence;
  for (const std::string& part : Split(text, "#")) {
    auto fields = Split(part, ";");
    fields.resize(5);
    // A parameter that is left out takes the fallback, so "Shake;5;3" has strength 5, count 3 and
    // time 1.
    const auto number = [&](int i, double fallback = 0) { return ToNumber(fields[i]).value_or(fallback); };
    if (fields[0] == "ScaleFadeIn") sequence.scale_fade_in = {number(1), number(2), number(3)};
    if (fields[0] == "Shake") sequence.shake = {number(1), ToInt(fields[2]).value_or(0), number(3, 1)};
    if (fields[0] == "FadeOut") sequence.fade_out = {number(1), number(2), number(3), number(4)};
  }
  return sequence;
}

std::vector<StoryCue> StoryShow::Cues(int prof) const {
  const auto groups = Split(action, "||");
  std::vector<StoryCue> cues;
  for (const std::string& entry : Split(actor, "||")) {
    // Actors and command groups pair up by position, so the index must be taken before the new cue
    // is added. An actor beyond the last group keeps its cue with no commands.
    const std::string* group = FindAt(groups, std::ssize(cues));
    StoryCue& cue = cues.emplace_back(StoryCue{ParseActor(entry)});
    if (!group) continue;
    // The variant is chosen after the split, so a profession tag has to open and close within one
    // command.
    for (const std::string& text : Split(*group, "&&")) cue.commands.push_back(ParseCommand(FilterContent(text, prof)));
  }
  return cues;
}

std::optional<double> StoryShow::Duration(int prof) const { return ToNumber(FilterContent(next_time, prof)); }

void StoryShow::Fields(TableReader& r) {
  r("show_id", show_id)("actor", actor)("action", action).Opt("audio", audio);
  // These columns hold a number or a text, and "" when they are not used.
  next_time = r.value()["next_time"].AsString();
  next_show = ToInt(r.value()["next_show"].AsString());
  unuseful = r.value()["unuseful"].AsInt() == 1;
}

const StoryShow* StoryCfg::ShowAfter(int show_id) const {
  for (const StoryShow& show : show_list) {
    // The first match is the nearest one only because the ids ascend, which Fields checks on
    // loading. With show 3 unuseful, 2 leads to 4.
    if (show.show_id > show_id && !show.unuseful) return &show;
  }
  return nullptr;
}

void StoryCfg::Fields(TableReader& r) {
  r("id", id)("story_type", story_type)("trigger_type", trigger_type)("trigger_param", trigger_param);
  r("show_list", show_list);
  for (int position = 0; const StoryShow& show : show_list) {
    if (show.show_id != ++position) r.Fail("has a show_id that is not the show's position");
  }
}

double StoryScreenPosition(double value, double screen_extent) {
  // On an extent of 1280, 0.5 gives 640 and -0.5 gives -640, while 300 is kept as pixels. Values
  // up to 2 either way count as fractions, so a place just off the screen can be named.
  return std::abs(value) <= 2 ? std::floor(value * screen_extent) : value;
}

// The fraction range is narrower than for positions: 1 is the full extent, but 1.5, 0 and negative
// values pass through unchanged.
double StoryScreenSize(double value, double screen_extent) {
  return value > 0 && value <= 1 ? std::floor(value * screen_extent) : value;
}

}  // namespace tavo
