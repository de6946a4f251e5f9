// The developer files of the desktop tool: statistics of the boss kill log and of a list of item ids, an export of the
// cutscenes with a parser for the edited export, and the test cutscenes. All of them are data, read and never run.
#include <map>

#include "base/format.h"
#include "base/log.h"
#include "base/table_reader.h"
#include "base/text.h"
#include "base/value.h"
#include "config/story_script.h"
#include "game/clientcmd/client_cmd_strings.h"
#include "game/clientcmd/reload_script_manager.h"
#include "game/item/item_data.h"
#include "game/story/story_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "host/util_ex.h"

namespace tavo {
namespace {

// Appended by DesktopFile, so the base names passed to it carry no extension of their own. The
// JSON stories in LoadTestStoryCfg build their path without it.
constexpr char kExt[] = ".txt";

std::string DesktopFile(std::string_view base) { return DesktopPath() + std::string(base) + kExt; }

void Hint(std::string_view text) { SysMsgCtrl::ErrorRemind(text, true); }

// Drops only the one empty entry left by a closing line break: "a\n\nb\n" gives "a", "" and "b". A
// blank line in the middle stays and counts as a line in the statistics.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines = Split(text, "\n");
  if (!lines.empty() && lines.back().empty()) lines.pop_back();  // after the final line break
  return lines;
}

// One test cutscene and what triggers it. A null cfg_filename marks an entry that LoadTestStoryCfg
// passes over; otherwise it is the bare file name, without folder or extension.
struct TestStoryRecord {
  int id;
  const char* cfg_filename;
  StoryType story_type;
  FuncGuideTriggerType trigger_type;
  int trigger_param;
};

}  // namespace

// Counts equal lines, one boss name per line. For the lines "A", "B", "A" the header gets 3 and
// the body lists A with 2, then B with 1, as the map keeps names sorted. A missing input ends with
// a hint, a failed write ends silently.
void ReloadScriptManager::ParseBossByBossNameFile() {
  const std::string path = DesktopFile("vemb_kill_boss");
  const auto text = UtilEx::readText(path);
  if (!text) return Hint(path + Language::ClientCmd::NotFound);
  const std::vector<std::string> lines = Lines(*text);
  std::map<std::string, int> counts;
  for (const std::string& line : lines) ++counts[line];
  std::string out = Format(Language::ClientCmd::BossHeader, lines.size(), 0);
  for (const auto& [name, count] : counts) out += Format(Language::ClientCmd::BossLine, name, count) + "\n";
  if (!UtilEx::writeText(DesktopFile("vemb_boss_statistics"), out)) return;
  Hint(Language::ClientCmd::BossDone);
}

// Works in two steps: it asks ItemData for the config of each id now, and leaves the counting to
// WirteItemsInfo, which runs from a delay timer and reads the levels then.
void ReloadScriptManager::ParseItemByitemIdFile() {
  const std::string path = DesktopFile("vemb_guaji_items");
  const auto text = UtilEx::readText(path);
  if (!text) return Hint(path + Language::ClientCmd::NotFound);
  std::vector<int> ids;
  for (const std::string& line : Lines(*text)) {
    const auto id = ToInt(Trim(line));
    // A line that is no number is kept as id 0, so the total in the header still equals the number
    // of lines. No config is asked for in that case.
    ids.push_back(id.value_or(0));
    if (id) ItemData::GetItemConfig(*id);
  }
  Hint(Language::ClientCmd::ItemStart);
  // The ids are captured by copy because the local vector is gone by the time the timer fires.
  AddDelayTimer([this, ids] { WirteItemsInfo(ids); }, 5);
}

// Groups the items by circle and level and writes one line per group.
void ReloadScriptManager::WirteItemsInfo(const std::vector<int>& item_ids) {
  std::map<std::pair<int, int>, int> counts;
  for (const int id : item_ids) {
    const auto [level, circle] = ItemData::GetItemLevel(id);
    // The key puts circle before level, the reverse of what GetItemLevel returns, so the map sorts
    // by circle first: circle 0 level 80 is listed before circle 1 level 10.
    ++counts[{circle, level}];
  }
  std::string out = Format(Language::ClientCmd::ItemHeader, item_ids.size(), 0);
  for (const auto& [key, count] : counts) {
    out += Format(Language::ClientCmd::ItemLine, key.first, key.second, count) + "\n";
  }
  if (!UtilEx::writeText(DesktopFile("vemb_items_statistics"), out)) return Hint(Language::ClientCmd::ItemFailed);
  Hint(Language::ClientCmd::ItemDone);
}

// Writes each story as a named [[ ]] block whose shows have the form time::actor:action::,
// separated by commas. ParseStoryText relies on exactly these separators, so a change here needs
// the same change there.
void ReloadScriptManager::CreateTestStoryRealCfg() {
  StoryCtrl* story = StoryCtrl::Find();
  if (!story) return;
  std::string out;
  std::vector<std::string> names;
  for (const StoryCfg& cfg : story->GetStoryList()) {
    const std::string name = "story_" + std::to_string(cfg.id);
    out += name + " = \n[[\n";
    for (size_t i = 0; i < cfg.show_list.size(); ++i) {
      const StoryShow& show = cfg.show_list[i];
      if (i > 0) out += ",";
      // A real line break inside a show becomes the two characters \n, which keeps each show on a
      // single line of the export.
      out += ReplaceAll(show.next_time + "::" + show.actor + ":" + show.action + "::", "\n", "\\n");
    }
    out += "\n]]\n\n";
    names.push_back(name);
  }
  if (!UtilEx::writeText(DesktopFile("story_list"), out)) return;
  // The names are reported only after the write has succeeded, so a hint means that the story is
  // in the file.
  for (const std::string& name : names) Hint(Language::ClientCmd::StoryExported + name);
}

// Cuts the text at commas and finds three separators in each piece. For "1::npc:say::" they lie at
// 1, 6 and 10, which gives time "1", actor "npc" and action "say". A piece that lacks one of them
// is skipped without a message.
std::vector<TestStoryShow> ReloadScriptManager::ParseStoryText(const std::string& text) {
  std::vector<TestStoryShow> shows;
  for (const std::string& piece : Split(text, ",")) {
    const size_t first = piece.find("::");
    if (first == piece.npos) continue;
    // Starts past both colons of the first separator; from first + 1 it would find the second of
    // them and yield an empty actor.
    const size_t colon = piece.find(':', first + 2);
    if (colon == piece.npos) continue;
    // Only a double colon ends the action, so the action may hold single colons.
    const size_t last = piece.find("::", colon + 1);
    if (last == piece.npos) continue;
    shows.push_back({piece.substr(0, first), piece.substr(first + 2, colon - first - 2),
                     piece.substr(colon + 1, last - colon - 1)});
  }
  return shows;
}

void ReloadScriptManager::ParseStoryRealCfg() {
  const auto text = UtilEx::readText(DesktopFile("story_list"));
  if (!text) {
    return Hint(Format(Language::ClientCmd::StoryParseWhere, DesktopPath(), std::string("story_list") + kExt));
  }
  // The developer edits the times (the first of each story carries its header), so they are written as they stand.
  const auto quoted = [](const std::string& text) { return ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\""); };
  std::string out = "return {";
  for (const TestStoryShow& show : ParseStoryText(*text)) {
    // The quoted helper doubles backslashes before it escapes quotes. In the other order the
    // backslash just added before a quote would itself be doubled and the quote would end the
    // string early.
    out += Format("\n\t{next_time = %s, actor = \"%s\", action = \"%s\"},", show.next_time, quoted(show.actor),
                  quoted(show.action));
  }
  out += "\n}";
  if (!UtilEx::writeText(DesktopFile("parse_story_cfg"), out)) return;
  Hint(Language::ClientCmd::StoryParsed);
}

// Reads the test cutscenes from JSON files and hands those that loaded to StoryCtrl in one call. A
// file that fails gives a hint and does not stop the others.
void ReloadScriptManager::LoadTestStoryCfg() {
  static constexpr TestStoryRecord kTestStories[] = {
      {1, "story_2", StoryType{1}, FuncGuideTriggerType{1}, 9999},
      {2, nullptr, StoryType{2}, FuncGuideTriggerType{7}, 1},
      {3, nullptr, StoryType{2}, FuncGuideTriggerType{7}, 2},
  };
  std::vector<StoryCfg> loaded;
  for (const TestStoryRecord& record : kTestStories) {
    if (!record.cfg_filename) continue;
    const std::string path = DesktopPath() + "test_story_cfgs/" + record.cfg_filename + ".json";
    const auto text = UtilEx::readText(path);
    std::optional<Value> json = text ? Value::ParseJson(*text) : std::nullopt;
    std::optional<std::vector<StoryShow>> shows;
    // A missing file, broken JSON, a top level that is not an array and a failed table read all
    // leave shows empty, so they share the one hint below.
    if (json && json->IsArray()) shows = ReadTable<std::vector<StoryShow>>(*json, path);
    if (!shows) {
      Hint(std::string(Language::ClientCmd::StoryMissing) + record.cfg_filename);
      continue;
    }
    StoryCfg cfg{.id = record.id,
                 .story_type = record.story_type,
                 .trigger_type = record.trigger_type,
                 .trigger_param = record.trigger_param};
    for (size_t i = 0; i < shows->size(); ++i) {
      StoryShow show = (*shows)[i];
      // Shows are numbered by their place in the file, starting at 1. This and the next three
      // lines override whatever the file gave for these fields.
      show.show_id = static_cast<int>(i) + 1;
      show.unuseful = false;
      show.audio.clear();
      show.next_show.reset();
      cfg.show_list.push_back(std::move(show));
    }
    loaded.push_back(std::move(cfg));
    Hint(std::string(Language::ClientCmd::StoryLoaded) + record.cfg_filename);
  }
  // With nothing loaded StoryCtrl is left untouched, so its present list is not replaced by an
  // empty one.
  if (StoryCtrl* story = StoryCtrl::Find(); story && !loaded.empty()) story->LoadTestStories(std::move(loaded));
}

void ReloadScriptManager::StartTestStory() {
  StoryCtrl* story = StoryCtrl::Find();
  if (!story) return;
  story->LoadTestStories(story->GetStoryList());
  // 9999 is the trigger_param of the first record in LoadTestStoryCfg; the two numbers have to
  // stay equal for this task event to match that story.
  story->OnOneTaskDataChange("add", 9999);
  Hint(Language::ClientCmd::StoryStart);
}

}  // namespace tavo
